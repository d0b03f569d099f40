/*
 * Raises the layout's logic errors and keeps one nesting count per thread, shared by that thread's
 * live guards.
 */
#include "framework/layout/layout_error.h"

#include <stdexcept>
#include <string>

namespace Tarvo {

namespace {

thread_local int gNesting = 0;

}  // namespace

void ThrowLayoutError(const char* condition) { throw std::logic_error(std::string("Warning! (") + condition + ")"); }

CNestingGuard::CNestingGuard() {
  // Tested before counting, because a constructor that throws gets no destructor call to take the
  // level back.
  if (gNesting >= kMaxNesting) ThrowLayoutError("nesting < kMaxNesting");
  ++gNesting;
}

CNestingGuard::~CNestingGuard() { --gNesting; }

}  // namespace Tarvo
