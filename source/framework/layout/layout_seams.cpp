/*
 * Holds the installed view and window operations as two independent pointers. The getters hand
 * them out by reference and raise while the one asked for is null, so callers need no null test.
 */
#include "framework/layout/layout_seams.h"

#include "framework/layout/layout_error.h"

namespace Tarvo {

namespace {

LayoutViewOperations* gViewOperations = nullptr;
LayoutWindowOperations* gWindowOperations = nullptr;

}  // namespace

// The new pointer replaces the old one, which is neither deleted nor handed back.
void SetLayoutViewOperations(LayoutViewOperations* operations) { gViewOperations = operations; }

void SetLayoutWindowOperations(LayoutWindowOperations* operations) { gWindowOperations = operations; }

LayoutViewOperations& GetLayoutViewOperations() {
  if (gViewOperations == nullptr) ThrowLayoutError("view operations installed");
  return *gViewOperations;
}

LayoutWindowOperations& GetLayoutWindowOperations() {
  if (gWindowOperations == nullptr) ThrowLayoutError("window operations installed");
  return *gWindowOperations;
}

}  // namespace Tarvo
