// Evaluates the input as a number field's arithmetic, in both angle modes, with and without a current value, and
// checks what every result must satisfy: a success carries no error and no place, a failure one code of its own
// kind and a place inside the normalised text; only a text with a function depends on the angle mode, only one
// with "%" or "x" on the current value; and a successful text keeps its value in parentheses and changes its sign
// after a minus.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "framework/controls/number_arithmetic.h"

namespace {

using Tarvo::ArithmeticEvaluationCode;
using Tarvo::ArithmeticStatus;
using Tarvo::ArithmeticSyntaxCode;
using Tarvo::CArithmeticResult;

constexpr double kNoCurrent = std::numeric_limits<double>::quiet_NaN();

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool Same(const CArithmeticResult& a, const CArithmeticResult& b) {
  const bool sameValue = (std::isnan(a.value) && std::isnan(b.value)) || a.value == b.value;
  return a.status == b.status && sameValue && a.expression == b.expression && a.syntaxCode == b.syntaxCode &&
         a.evaluationCode == b.evaluationCode && a.position == b.position && a.length == b.length;
}

void CheckShape(const CArithmeticResult& result, std::size_t size) {
  if (result.status == ArithmeticStatus::kSuccess) {
    Require(result.position == -1 && result.length == 0 && result.expression.empty());
    Require(result.syntaxCode == ArithmeticSyntaxCode::kNone &&
            result.evaluationCode == ArithmeticEvaluationCode::kNone);
    return;
  }
  Require(result.value == 0);
  // Normalising only shortens the text, and every place lies inside the normalised text.
  Require(result.expression.size() <= size);
  Require(result.position >= 0 && result.length >= 0);
  Require(result.position + result.length <= static_cast<std::int64_t>(result.expression.size()));
  if (result.status == ArithmeticStatus::kSyntaxError) {
    const auto code = static_cast<std::int32_t>(result.syntaxCode);
    Require(code >= 1 && code <= 3 && result.evaluationCode == ArithmeticEvaluationCode::kNone);
  } else {
    Require(result.status == ArithmeticStatus::kEvaluationError);
    // The parentheses are never applied, so "no such operator" cannot come from a text.
    const auto code = static_cast<std::int32_t>(result.evaluationCode);
    Require(code >= 1 && code <= 4 && result.syntaxCode == ArithmeticSyntaxCode::kNone);
  }
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CArithmeticResult results[2][2];
  for (int mode = 0; mode < 2; ++mode) {
    for (int withCurrent = 0; withCurrent < 2; ++withCurrent) {
      results[mode][withCurrent] = Tarvo::EvaluateArithmetic(text, mode == 1, withCurrent == 1 ? 200.0 : kNoCurrent);
      CheckShape(results[mode][withCurrent], size);
    }
  }
  // Lower case is all that the functions and postfix operators need to be found in the text.
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  const bool hasFunction = Contains(lower, "sin") || Contains(lower, "cos") || Contains(lower, "tan") ||
                           Contains(lower, "cot") || Contains(lower, "csc") || Contains(lower, "sec");
  const bool hasPostfix = Contains(lower, "%") || Contains(lower, "x");
  for (int withCurrent = 0; withCurrent < 2; ++withCurrent) {
    if (!hasFunction) Require(Same(results[0][withCurrent], results[1][withCurrent]));
  }
  for (int mode = 0; mode < 2; ++mode) {
    if (!hasPostfix) Require(Same(results[mode][0], results[mode][1]));
  }

  const CArithmeticResult& result = results[1][1];
  if (result.status == ArithmeticStatus::kSuccess) {
    const std::string inner(text);
    const CArithmeticResult wrapped = Tarvo::EvaluateArithmetic("(" + inner + ")", true, 200.0);
    Require(wrapped.status == ArithmeticStatus::kSuccess);
    Require((std::isnan(result.value) && std::isnan(wrapped.value)) || wrapped.value == result.value);
    const CArithmeticResult negated = Tarvo::EvaluateArithmetic("-(" + inner + ")", true, 200.0);
    Require(negated.status == ArithmeticStatus::kSuccess);
    Require((std::isnan(result.value) && std::isnan(negated.value)) || negated.value == -result.value);
  }
  return 0;
}
