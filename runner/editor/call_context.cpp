/*
 * Holds one process-wide call context; nested scopes replace it and restore the earlier copy.
 */
#include "editor/call_context.h"

namespace standin {

CallContext& CurrentCall() {
  static CallContext current;
  return current;
}

CallScope::CallScope(const CallContext& context) : saved_(CurrentCall()) { CurrentCall() = context; }

CallScope::~CallScope() { CurrentCall() = saved_; }

}  // namespace standin
