/*
 * Checks the arithmetic evaluator for number fields: values, angle functions, error codes with
 * their positions, and literals at the limits of a double. Most tests are tables of texts run
 * through EvaluateArithmetic and compared with the complete result. One test works on the operator
 * table and applies single operators to a stack of values. The last test runs a separate Python
 * model, which prints random texts with its own answers, and compares each line with the
 * evaluator.
 */
#include "framework/controls/number_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "os/numbers.h"

namespace Tarvo {
namespace {

// NaN stands for "no current value"; the postfix forms such as "50 %" and "1.5x" then end in
// kNoCurrentValue.
constexpr double kNoCurrent = std::numeric_limits<double>::quiet_NaN();

using Status = ArithmeticStatus;
using Syntax = ArithmeticSyntaxCode;
using Evaluation = ArithmeticEvaluationCode;

TEST(NumberArithmetic, ValuesFollowThePrecedenceAndAssociativityOfTheTable) {
  struct Case {
    const char* text;
    double value;
    double current = kNoCurrent;
  };
  // Postfix forms scale the current value: with 200, "50 %" is 100 and "1.5x" is 300. Powers group
  // from the right, so "2 ^ 3 ^ 2" is 2 ^ 9 = 512, while minus and division group from the left.
  // The letter e is an exponent inside "2E3" but a constant when it stands alone.
  const Case cases[] = {
      {"12 * 3 + 4", 40},
      {"(10 + 2) / 3", 4},
      {"2 ^ 10", 1024},
      {"- 2 ^ 2", 4},  // a sign binds tighter than "^"
      {"2 ^ 3 ^ 2", 512},
      {"2 ^ - 1", 0.5},
      {"2 * - 3", -6},
      {"- - 2", 2},
      {"+ 7 - + 2", 5},
      {"10 - 4 - 3", 3},
      {"64 / 4 / 2", 8},
      {"(- 8) ^ 2", 64},
      {"50 %", 100, 200},
      {"1.5x", 300, 200},
      {"50 % - 10", 90, 200},  // after a postfix operator a minus is binary
      {"pi - 1", 3.141592653589793 - 1},
      {"PI * 2", 6.283185307179586},
      {"tau", 6.283185307179586},
      {"e", 2.718281828459045},
      {"2E3", 2000},
      {"2e-2", 0.02},
      {".5", 0.5},
      {"5.", 5},
      {"  3\t+\n4 ", 7},
  };
  for (const Case& c : cases) {
    const CArithmeticResult result = EvaluateArithmetic(c.text, true, c.current);
    EXPECT_EQ(result.status, Status::kSuccess) << c.text;
    EXPECT_DOUBLE_EQ(result.value, c.value) << c.text;
    // Success is marked by position -1 and an empty expression; these two are filled in for
    // failures.
    EXPECT_EQ(result.position, -1) << c.text;
    EXPECT_TRUE(result.expression.empty()) << c.text;
  }
}

TEST(NumberArithmetic, FunctionsTakeDegreesThroughASinglePrecisionFactor) {
  EXPECT_EQ(EvaluateArithmetic("sin 30", true, kNoCurrent).value, 0.4999999964874112);
  EXPECT_EQ(EvaluateArithmetic("cos 90", true, kNoCurrent).value, 1.2167964475066282e-8);
  // This is pi / 180 rounded to a float and widened again. It is slightly too small, which is why
  // "sin 30" is not exactly 0.5. The tests compare exactly, so a factor in double precision would
  // fail them.
  const double k = 0.01745329238474369;
  // A function binds looser than "^" but tighter than "+": this is the cosine of 4, whereas "cos
  // 60 + 1" adds 1 afterwards.
  EXPECT_EQ(EvaluateArithmetic("cos 2 ^ 2", true, kNoCurrent).value, std::cos(4 * k));
  EXPECT_EQ(EvaluateArithmetic("cos 60 + 1", true, kNoCurrent).value, std::cos(60 * k) + 1);
  EXPECT_EQ(EvaluateArithmetic("tan 45", true, kNoCurrent).value, std::tan(45 * k));
  EXPECT_EQ(EvaluateArithmetic("cot 45", true, kNoCurrent).value, 1 / std::tan(45 * k));
  EXPECT_EQ(EvaluateArithmetic("csc 30", true, kNoCurrent).value, 1 / std::sin(30 * k));
  EXPECT_EQ(EvaluateArithmetic("sec 60", true, kNoCurrent).value, 1 / std::cos(60 * k));
  // With the flag false the operand is taken as radians and no factor is applied.
  EXPECT_EQ(EvaluateArithmetic("sin 2", false, kNoCurrent).value, std::sin(2.0));
  // A pole of a function gives infinity and not the division error that "1 / 0" gives.
  EXPECT_TRUE(std::isinf(EvaluateArithmetic("cot 0", true, kNoCurrent).value));
}

TEST(NumberArithmetic, ASignOrFunctionWaitsForItsOperand) {
  // Applying the waiting sign when the function arrived would leave it without an operand.
  EXPECT_EQ(EvaluateArithmetic("- sin 30", true, kNoCurrent).value, -0.4999999964874112);
  // Three operators wait here. The sine is applied first, then the sign, then the addition.
  EXPECT_EQ(EvaluateArithmetic("1 + - sin 30", true, kNoCurrent).value, 1 - 0.4999999964874112);
  EXPECT_EQ(EvaluateArithmetic("2 * - cos 0", false, kNoCurrent).value, -2);
}

TEST(NumberArithmetic, EveryFailureSaysWhatAndWhere) {
  struct Case {
    // The code is a plain integer because it holds a value of either enumeration; the status says
    // which one.
    const char* text;
    Status status;
    std::int32_t code;
    std::int64_t position;
    std::int64_t length;
    double current = kNoCurrent;
  };
  const auto syntax = [](Syntax code) { return static_cast<std::int32_t>(code); };
  const auto evaluation = [](Evaluation code) { return static_cast<std::int32_t>(code); };
  // Positions count from 0. An evaluation error is placed at the token that caused the operator to
  // be applied: in "(1 / 0)" that is the closing parenthesis at 6, and in "1.5x + 1" the plus at
  // 5. When the end of the text causes it, the operator itself is named, as in "1 / 0" at 2. A run
  // of foreign characters such as "$$" counts as one token of length 2.
  const Case cases[] = {
      {"", Status::kSyntaxError, syntax(Syntax::kNoValue), 0, 0},
      {"   ", Status::kSyntaxError, syntax(Syntax::kNoValue), 0, 0},
      {"()", Status::kSyntaxError, syntax(Syntax::kNoValue), 0, 0},
      {"2a", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 1, 1},
      {"1 + $$ 2", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 4, 2},
      // Operands and operators alternate; the first token out of turn is the place.
      {"1e", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 1, 1},
      {"2 3", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 2, 1},
      {"2pi", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 1, 2},
      {"2(3)", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 1, 1},
      {"2(3)+", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 1, 1},
      {"(8)(2)/", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 3, 1},
      {"30 sin", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 3, 3},
      {"2 3 +", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 2, 1},
      {"pi tau", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 3, 3},
      {"* 3 + 1", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 0, 1},
      {"% 5", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 0, 1, 200},
      {"2 * % 3", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 4, 1, 200},
      {"2 ^ ^ 3", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 4, 1},
      {"1 / 0 3", Status::kSyntaxError, syntax(Syntax::kUnexpectedText), 6, 1},  // before anything is divided
      {"(1 + 2", Status::kSyntaxError, syntax(Syntax::kUnbalancedParenthesis), 0, 0},
      {"1+2)", Status::kSyntaxError, syntax(Syntax::kUnbalancedParenthesis), 3, 0},
      {")", Status::kSyntaxError, syntax(Syntax::kUnbalancedParenthesis), 0, 0},
      {"2 +", Status::kEvaluationError, evaluation(Evaluation::kMissingOperand), 2, 1},
      {"1 / 0", Status::kEvaluationError, evaluation(Evaluation::kDivisionByZero), 2, 1},
      {"(1 / 0)", Status::kEvaluationError, evaluation(Evaluation::kDivisionByZero), 6, 1},
      {"(- 8) ^ (1 / 3)", Status::kEvaluationError, evaluation(Evaluation::kNegativeBaseFractionalExponent), 6, 1},
      {"(- 8) ^ - 0.5", Status::kEvaluationError, evaluation(Evaluation::kNegativeBaseFractionalExponent), 6, 1},
      {"50 %", Status::kEvaluationError, evaluation(Evaluation::kNoCurrentValue), 3, 1},
      {"1.5x + 1", Status::kEvaluationError, evaluation(Evaluation::kNoCurrentValue), 5, 1},
  };
  for (const Case& c : cases) {
    const CArithmeticResult result = EvaluateArithmetic(c.text, true, c.current);
    EXPECT_EQ(result.status, c.status) << c.text;
    const std::int32_t code = c.status == Status::kSyntaxError ? static_cast<std::int32_t>(result.syntaxCode)
                                                               : static_cast<std::int32_t>(result.evaluationCode);
    EXPECT_EQ(code, c.code) << c.text;
    EXPECT_EQ(result.position, c.position) << c.text;
    EXPECT_EQ(result.length, c.length) << c.text;
    // A failed evaluation yields 0, so the status must be read before the value.
    EXPECT_EQ(result.value, 0) << c.text;
  }
  EXPECT_EQ(EvaluateArithmetic("2 A", true, kNoCurrent).expression, "2 a");  // normalised
}

TEST(NumberArithmetic, OverflowAndNotANumberAreValues) {
  const CArithmeticResult huge = EvaluateArithmetic("1e999", true, kNoCurrent);
  EXPECT_EQ(huge.status, Status::kSuccess);
  EXPECT_TRUE(std::isinf(huge.value));
  EXPECT_EQ(EvaluateArithmetic("1e-999", true, kNoCurrent).value, 0);
  // A zero base with a negative exponent is a success with an infinite value, unlike a division by
  // zero, which is an error.
  const CArithmeticResult pole = EvaluateArithmetic("0 ^ - 1", true, kNoCurrent);
  EXPECT_EQ(pole.status, Status::kSuccess);
  EXPECT_TRUE(std::isinf(pole.value));
  // The minus after "1e999" is an operator and not part of the literal, so this is infinity minus
  // infinity.
  const CArithmeticResult none = EvaluateArithmetic("1e999-1e999", true, kNoCurrent);
  EXPECT_EQ(none.status, Status::kSuccess);
  EXPECT_TRUE(std::isnan(none.value));
}

// A literal outside a double's range is what the conversion makes of its digits, whatever letters it holds.
TEST(NumberArithmetic, LiteralsOutsideTheRangeOfADoubleAreZeroOrInfinite) {
  // The first text is 1e-401 written without an exponent. The second is 1e310 with "e-1", thus
  // 1e309, which is still too large despite its negative exponent.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const std::string large = "1" + std::string(310, '0') + "e-1";
  EXPECT_EQ(EvaluateArithmetic(tiny, true, kNoCurrent).value, 0);
  EXPECT_EQ(EvaluateArithmetic("-" + tiny, true, kNoCurrent).value, 0);
  EXPECT_EQ(EvaluateArithmetic(large, true, kNoCurrent).value, std::numeric_limits<double>::infinity());
  // The first literal becomes 0 before the multiplication, so the answer is 0 and not 1e-200.
  EXPECT_EQ(EvaluateArithmetic("1e-400 * 1e200", true, kNoCurrent).value, 0);
  EXPECT_EQ(EvaluateArithmetic(std::string(310, '9') + "e-1", true, kNoCurrent).value,
            std::numeric_limits<double>::infinity());
  // The smallest subnormal and the largest double are inside the range.
  EXPECT_EQ(EvaluateArithmetic("4.9e-324", true, kNoCurrent).value, std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(EvaluateArithmetic("1.7976931348623157e308", true, kNoCurrent).value, std::numeric_limits<double>::max());
}

TEST(NumberArithmetic, TheOperatorTableAndRowsWithoutAnId) {
  const CArithmeticOperator& power = FindArithmeticOperator(ArithmeticOperatorId::kExp);
  EXPECT_EQ(power.name, "exp");
  EXPECT_EQ(power.precedence, 90);
  EXPECT_EQ(power.associativity, ArithmeticAssociativity::kRight);
  EXPECT_EQ(power.operandCount, 2);
  EXPECT_EQ(FindArithmeticOperator(ArithmeticOperatorId::kPercent).operandCount, 1);
  EXPECT_EQ(FindArithmeticOperator(ArithmeticOperatorId::kTau).precedence, 200);
  // No row has the id 44; the lookup then returns an empty row instead of failing.
  const CArithmeticOperator& none = FindArithmeticOperator(static_cast<ArithmeticOperatorId>(44));
  EXPECT_EQ(none.id, ArithmeticOperatorId::kNone);
  EXPECT_EQ(none.precedence, 0);
  EXPECT_EQ(none.operandCount, 0);
  // Parentheses and rows without an id are never applied.
  std::vector<double> values{1, 2};
  for (const CArithmeticOperator* row : {&none, &FindArithmeticOperator(ArithmeticOperatorId::kOpen),
                                         &FindArithmeticOperator(ArithmeticOperatorId::kClose)}) {
    EXPECT_EQ(ApplyArithmeticOperator(*row, values, true, kNoCurrent), Evaluation::kNoSuchOperator);
  }
  // A refused operator must leave the values as they were.
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(ApplyArithmeticOperator(FindArithmeticOperator(ArithmeticOperatorId::kSub), values, true, kNoCurrent),
            Evaluation::kNone);
  // Both operands are replaced by one result, and the last value is the right operand: 1 - 2 = -1.
  EXPECT_EQ(values, std::vector<double>{-1});
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

// Turns pairs of hex digits into bytes. The model sends texts in this form, so a tab or line break
// within one cannot be mistaken for a separator. A single digit left over at the end is ignored.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

// Two NaNs count as equal, and 0 and -0 as different; a plain == would get both cases the other
// way round.
bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Splits at tabs and keeps empty fields, so an empty text or expression still takes its place and
// the field count stays fixed.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The model reads the same rules independently: well-formed and broken texts, postfix forms, foreign characters
// and literals outside a double's range, in both angle modes, with and without a current value. The whole result
// must agree, value to the last bit.
TEST(NumberArithmetic, RandomTextsAgreeWithAnIndependentModel) {
  const std::string command =
      std::string("/usr/bin/python3 ") + LUMENVALE_SOURCE_DIR + "/tests/framework/controls/arithmetic-model 6000 7";
  // The command runs through a shell, so a pipe can be opened even if the model cannot start; the
  // exit status and the line count checked at the end reveal that.
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  int compared = 0;
  int failures = 0;
  int counts[3] = {};
  std::string line;
  // Reading byte by byte sets no limit on line length. The int keeps EOF apart from a byte of
  // 0xFF. A line is compared once its line break arrives.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    // In order: text in hex, degrees flag, current value, status, value, expression in hex, syntax
    // code, evaluation code, position, length.
    const std::vector<std::string> f = Fields(line);
    line.clear();
    // Stops the test before a malformed line could be indexed past its end.
    ASSERT_EQ(f.size(), 10u);
    const std::string text = FromHex(f[0]);
    const bool degrees = f[1] == "1";
    const double current = os::ParseDouble(f[2]);
    const CArithmeticResult result = EvaluateArithmetic(text, degrees, current);
    const int status = std::stoi(f[3]);
    ++compared;
    // Clamping keeps the index inside the three counters even if the model prints another status.
    ++counts[std::clamp(status, 0, 2)];
    const bool same = static_cast<int>(result.status) == status && SameDouble(result.value, os::ParseDouble(f[4])) &&
                      result.expression == FromHex(f[5]) && static_cast<int>(result.syntaxCode) == std::stoi(f[6]) &&
                      static_cast<int>(result.evaluationCode) == std::stoi(f[7]) &&
                      result.position == std::stoll(f[8]) && result.length == std::stoll(f[9]);
    // The counter grows only on a mismatch. The first ten are printed in detail, and the rest are
    // still counted for the check below.
    if (!same && ++failures <= 10) {
      // Texts may hold hundreds of digits, so the message shows at most 120 characters.
      ADD_FAILURE() << "\"" << text.substr(0, 120) << "\" (degrees " << degrees << ", current " << current
                    << ") gives status " << static_cast<int>(result.status) << " value " << result.value << " codes "
                    << static_cast<int>(result.syntaxCode) << "/" << static_cast<int>(result.evaluationCode) << " at "
                    << result.position << "+" << result.length << "; the model: " << f[3] << " " << f[4] << " " << f[6]
                    << "/" << f[7] << " at " << f[8] << "+" << f[9];
    }
  }
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(failures, 0);
  // With no output at all there would be no failures either, so the number of compared lines is
  // checked too.
  EXPECT_GT(compared, 6000);
  // Each kind of answer is well represented.
  EXPECT_GT(counts[0], 1000);
  EXPECT_GT(counts[1], 1000);
  EXPECT_GT(counts[2], 500);
}

}  // namespace
}  // namespace Tarvo
