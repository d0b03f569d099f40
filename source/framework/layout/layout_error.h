// Failures of the layout code: the standard logic-error exception whose text names the condition that failed,
// as in "Warning! (*definition == 0)".
#pragma once

namespace Tarvo {

[[noreturn]] void ThrowLayoutError(const char* condition);

// Counts the nesting of parentheses, unary operators and children blocks while a text is read, and refuses a
// text nested deeper than kMaxNesting, so that no text can exhaust the stack.
class CNestingGuard {
 public:
  static constexpr int kMaxNesting = 128;

  CNestingGuard();
  ~CNestingGuard();
  CNestingGuard(const CNestingGuard&) = delete;
  CNestingGuard& operator=(const CNestingGuard&) = delete;
};

}  // namespace Tarvo
