// The arithmetic that number fields accept in place of a plain number: the four operators, powers, parentheses,
// signs, percent and times of a current value, six trigonometric functions and three constants. EvaluateArithmetic
// turns a text into one value or into a precise error with the place where it arose; it never throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

enum class ArithmeticOperatorId : std::int32_t {
  kNone = 0,
  kAdd = 1,
  kCos = 2,
  kCsc = 3,
  kCot = 4,
  kDiv = 5,
  kE = 6,
  kExp = 7,
  kMul = 8,
  kOpen = 9,
  kClose = 10,
  kPercent = 11,
  kPi = 12,
  kSec = 13,
  kSin = 14,
  kSub = 15,
  kTan = 16,
  kTau = 17,
  kTimes = 18,
  kNeg = 19,
  kPos = 20,
};

enum class ArithmeticAssociativity : std::int32_t { kNone = 0, kLeft = 1, kRight = 2 };

struct CArithmeticOperator {
  ArithmeticOperatorId id = ArithmeticOperatorId::kNone;
  ArithmeticAssociativity associativity = ArithmeticAssociativity::kNone;
  std::int32_t precedence = 0;
  std::int32_t operandCount = 0;
  std::string_view name;
};

// The row of an id; an all-zero row for an id without one.
const CArithmeticOperator& FindArithmeticOperator(ArithmeticOperatorId id);

enum class ArithmeticStatus : std::int32_t { kSuccess = 0, kSyntaxError = 1, kEvaluationError = 2 };

enum class ArithmeticSyntaxCode : std::int32_t {
  kNone = 0,
  kNoValue = 1,
  kUnbalancedParenthesis = 2,
  kUnexpectedText = 3,  // also: a token out of turn, or more than one value left
};

enum class ArithmeticEvaluationCode : std::int32_t {
  kNone = 0,
  kDivisionByZero = 1,
  kNoCurrentValue = 2,
  kMissingOperand = 3,
  kNegativeBaseFractionalExponent = 4,
  kNoSuchOperator = 5,
};

struct CArithmeticResult {
  ArithmeticStatus status = ArithmeticStatus::kSuccess;
  double value = 0;
  // The normalised text on failure; empty on success.
  std::string expression;
  ArithmeticSyntaxCode syntaxCode = ArithmeticSyntaxCode::kNone;
  ArithmeticEvaluationCode evaluationCode = ArithmeticEvaluationCode::kNone;
  // Byte offset and length, in the normalised text, of the offending token or stretch; -1 on success, 0 where no
  // place is known.
  std::int64_t position = -1;
  std::int64_t length = 0;
};

// Applies one operator to the value stack: a constant pushes its value, the others pop their operands and push the
// result. The parentheses and ids without a row are no operators.
ArithmeticEvaluationCode ApplyArithmeticOperator(const CArithmeticOperator& row, std::vector<double>& values,
                                                 bool degrees, double current);

// Degrees makes the trigonometric functions take degrees. The current value is what "%" and "x" refer to; not a
// number when there is none.
CArithmeticResult EvaluateArithmetic(std::string_view text, bool degrees, double current);

}  // namespace Tarvo
