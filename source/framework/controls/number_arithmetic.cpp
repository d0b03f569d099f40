/*
 * Evaluates a typed arithmetic expression and reports failures as results with a position.
 * EvaluateArithmetic runs the stages in a fixed order: normalise the text, reject what no token
 * covers, cut tokens, check that operands and operators alternate, then evaluate with a stack of
 * values and a stack of waiting operators. Later stages rely on earlier ones: Tokenise takes
 * anything that is not a token for a blank. Positions count in the normalised text, which each
 * failure carries, and not in the text as typed.
 */
#include "framework/controls/number_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "os/numbers.h"

namespace Tarvo {

namespace {

using Id = ArithmeticOperatorId;
using Assoc = ArithmeticAssociativity;

// After the associativity come the precedence, higher binding tighter, and the operand count.
// Signs stand above "^", so -2^2 is (-2)^2 = 4, while functions stand below it, so sin 2^2 is sin
// 4. The constants are operators without operands; their 200 makes the next operator settle them
// before itself.
constexpr CArithmeticOperator kOperators[] = {
    {Id::kOpen, Assoc::kNone, 0, 0, "("},     {Id::kClose, Assoc::kNone, 0, 0, ")"},
    {Id::kAdd, Assoc::kLeft, 10, 2, "add"},   {Id::kSub, Assoc::kLeft, 10, 2, "sub"},
    {Id::kDiv, Assoc::kLeft, 20, 2, "div"},   {Id::kMul, Assoc::kLeft, 20, 2, "mul"},
    {Id::kPercent, Assoc::kLeft, 30, 1, "%"}, {Id::kTimes, Assoc::kLeft, 30, 1, "x"},
    {Id::kCsc, Assoc::kRight, 40, 1, "csc"},  {Id::kCos, Assoc::kRight, 40, 1, "cos"},
    {Id::kCot, Assoc::kRight, 40, 1, "cot"},  {Id::kSec, Assoc::kRight, 40, 1, "sec"},
    {Id::kSin, Assoc::kRight, 40, 1, "sin"},  {Id::kTan, Assoc::kRight, 40, 1, "tan"},
    {Id::kExp, Assoc::kRight, 90, 2, "exp"},  {Id::kNeg, Assoc::kRight, 100, 1, "neg"},
    {Id::kPos, Assoc::kRight, 100, 1, "pos"}, {Id::kE, Assoc::kLeft, 200, 0, "e"},
    {Id::kPi, Assoc::kLeft, 200, 0, "pi"},    {Id::kTau, Assoc::kLeft, 200, 0, "tau"},
};

constexpr double kE = 2.718281828459045;
constexpr double kPi = 3.141592653589793;
constexpr double kTau = 6.283185307179586;
// Degrees to radians, rounded to single precision and widened.
constexpr double kDegree = static_cast<double>(static_cast<float>(kPi / 180));

// The token pattern, matched by hand with the ordered alternation of
//   (?:\d+[.]\d+)(?:e[+\-]?\d+)?|(?:[.]\d+)(?:e[+\-]?\d+)?|(?:\d+[.])(?:e[+\-]?\d+)?|(?:\d+)(?:e[+\-]?\d+)?
//   |(?:[()+\-*\/^%x])|(?:(?:cos)|(?:sin)|(?:tan))|(?:cot)|(?:csc)|(?:sec)|e|(?:pi)|(?:tau)
// The first alternative that matches wins, not the longest; a matcher by hand keeps long texts off the stack that a
// backtracking engine would use.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Spelled out by hand, so the locale plays no part.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A start at the end of the text gives 0, so callers may ask there without a check.
std::size_t Digits(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// An optional exponent: "e", an optional sign, digits.
std::size_t Exponent(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != 'e') return 0;
  std::size_t next = at + 1;
  if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
  const std::size_t digits = Digits(text, next);
  // Without digits there is no exponent at all: in "2e3" it is 2 long, but in "2e" the number ends
  // at 2 and "e" is left to be cut as the constant.
  return digits == 0 ? 0 : next + digits - at;
}

// "1.5", ".5", "5." and "5" are all numbers, and a lone "." is none. For "1.5e3" the whole part,
// the point and the fraction make 3, and the exponent adds 2.
std::size_t NumberAt(std::string_view text, std::size_t at) {
  const std::size_t whole = Digits(text, at);
  const bool point = at + whole < text.size() && text[at + whole] == '.';
  const std::size_t fraction = point ? Digits(text, at + whole + 1) : 0;
  std::size_t length = 0;
  if (whole > 0 && point && fraction > 0) {
    length = whole + 1 + fraction;
  } else if (whole == 0 && point && fraction > 0) {
    length = 1 + fraction;
  } else if (whole > 0 && point) {
    length = whole + 1;
  } else if (whole > 0) {
    length = whole;
  } else {
    return 0;
  }
  return length + Exponent(text, at + length);
}

// The length of the token that starts at `at`, or 0.
std::size_t TokenAt(std::string_view text, std::size_t at) {
  // The start must lie inside the text, since its character is read below without a check.
  if (const std::size_t number = NumberAt(text, at)) return number;
  if (std::string_view("()+-*/^%x").find(text[at]) != std::string_view::npos) return 1;
  for (std::string_view name : {"cos", "sin", "tan", "cot", "csc", "sec", "e", "pi", "tau"}) {
    // substr stops at the end of the text, so a name cut short there does not match.
    if (text.substr(at, name.size()) == name) return name.size();
  }
  return 0;
}

std::size_t BlanksAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsBlank(text[end])) ++end;
  return end - at;
}

// Built once at first use. The pointers stay valid because the table they point into lives as long
// as the program.
const std::unordered_map<std::int32_t, const CArithmeticOperator*>& OperatorsById() {
  static const auto map = [] {
    std::unordered_map<std::int32_t, const CArithmeticOperator*> byId;
    for (const CArithmeticOperator& row : kOperators) byId[static_cast<std::int32_t>(row.id)] = &row;
    return byId;
  }();
  return map;
}

// The operator of a token text, with "+" and "-" as binary operators; none for a number.
std::optional<Id> FindArithmeticTokenKind(const std::string& text) {
  static const std::unordered_map<std::string, Id> names = {
      {"+", Id::kAdd},     {"-", Id::kSub},   {"*", Id::kMul},   {"/", Id::kDiv},   {"^", Id::kExp},
      {"%", Id::kPercent}, {"x", Id::kTimes}, {"(", Id::kOpen},  {")", Id::kClose}, {"cos", Id::kCos},
      {"sin", Id::kSin},   {"tan", Id::kTan}, {"cot", Id::kCot}, {"csc", Id::kCsc}, {"sec", Id::kSec},
      {"e", Id::kE},       {"pi", Id::kPi},   {"tau", Id::kTau},
  };
  const auto found = names.find(text);
  // Tokenise takes a miss for a number, so each symbol and name that TokenAt accepts needs an
  // entry here.
  if (found == names.end()) return std::nullopt;
  return found->second;
}

bool IsFunction(Id id) {
  return id == Id::kCos || id == Id::kSin || id == Id::kTan || id == Id::kCot || id == Id::kCsc || id == Id::kSec;
}
bool IsSign(Id id) { return id == Id::kNeg || id == Id::kPos; }
bool IsConstant(Id id) { return id == Id::kE || id == Id::kPi || id == Id::kTau; }
bool IsPostfix(Id id) { return id == Id::kPercent || id == Id::kTimes; }

// One piece of the normalised text. A number has a value and a null row, an operator has a row and
// a NaN value, so isNumber must be tested before the row is used.
struct CArithmeticToken {
  std::string text;
  std::int64_t position = 0;
  std::int64_t length = 0;
  bool isNumber = false;
  const CArithmeticOperator* row = nullptr;
  double value = std::numeric_limits<double>::quiet_NaN();
};

// A decimal literal as the tokenizer cut it, converted as the C library does: one too large for a double is
// infinite, one too small is 0.
double LiteralValue(const std::string& text) { return os::ParseDouble(text); }

// Every run of blanks becomes one blank, and every letter lower case, so that PI, Cos and 2E3 are accepted.
std::string Normalise(std::string_view text) {
  // "2  +  PI" becomes "2 + pi". Collapsing blanks shortens the text, which is why positions do
  // not carry over to the input.
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t blanks = BlanksAt(text, at)) {
      out.push_back(' ');
      at += blanks;
      continue;
    }
    const char c = text[at++];
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

CArithmeticResult SyntaxError(const std::string& expression, ArithmeticSyntaxCode code, std::int64_t position,
                              std::int64_t length) {
  CArithmeticResult result;
  result.status = ArithmeticStatus::kSyntaxError;
  result.expression = expression;
  result.syntaxCode = code;
  result.position = position;
  result.length = length;
  return result;
}

CArithmeticResult EvaluationError(const std::string& expression, ArithmeticEvaluationCode code,
                                  const CArithmeticToken& token) {
  CArithmeticResult result;
  result.status = ArithmeticStatus::kEvaluationError;
  result.expression = expression;
  result.evaluationCode = code;
  result.position = token.position;
  result.length = token.length;
  return result;
}

// The first stretch that no token or blank covers, as (position, length).
std::optional<std::pair<std::int64_t, std::int64_t>> FirstUncovered(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // No token starts with a blank, so at most one of the two lengths is above 0.
    const std::size_t covered = std::max(TokenAt(text, at), BlanksAt(text, at));
    if (covered > 0) {
      at += covered;
      continue;
    }
    // The stretch grows until a token or a blank could start, so an unknown word is reported
    // whole: "foo+1" gives position 0 and length 3.
    std::size_t next = at + 1;
    while (next < text.size() && TokenAt(text, next) == 0 && BlanksAt(text, next) == 0) ++next;
    return std::pair{static_cast<std::int64_t>(at), static_cast<std::int64_t>(next - at)};
  }
  return std::nullopt;
}

std::vector<CArithmeticToken> Tokenise(const std::string& text) {
  std::vector<CArithmeticToken> tokens;
  // True wherever an operand is due, where "+" and "-" are signs. "2--3" becomes 2, sub, neg, 3
  // and evaluates to 5.
  bool signExpected = true;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = TokenAt(text, at);
    if (length == 0) {
      ++at;  // a blank; the check before has made sure there is nothing else
      continue;
    }
    CArithmeticToken token;
    token.text = text.substr(at, length);
    token.position = static_cast<std::int64_t>(at);
    token.length = static_cast<std::int64_t>(length);
    at += length;
    const std::optional<Id> kind = FindArithmeticTokenKind(token.text);
    if (!kind) {
      token.isNumber = true;
      token.value = LiteralValue(token.text);
      signExpected = false;
    } else {
      Id id = *kind;
      if (signExpected && id == Id::kAdd) id = Id::kPos;
      if (signExpected && id == Id::kSub) id = Id::kNeg;
      // The address may be kept, because the reference is to a static row and not to a temporary.
      token.row = &FindArithmeticOperator(id);
      // After a constant or a postfix operator, as after a number or ")", a "+" or "-" is binary.
      signExpected = !(id == Id::kClose || IsConstant(id) || IsPostfix(id));
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Operands and operators alternate: a number, a constant, "(", a sign or a function begins an operand, and may not
// follow a complete one; an operator or a postfix "%" or "x" needs one before it. The first token out of turn is
// the answer. A ")" or the end of the text where an operand is due are left to the evaluation, which says what is
// missing there.
const CArithmeticToken* FirstTokenOutOfTurn(const std::vector<CArithmeticToken>& tokens) {
  bool operandDue = true;
  for (const CArithmeticToken& token : tokens) {
    // A number has no row, so it gets an identifier of its own here instead of a null access.
    const Id id = token.isNumber ? Id::kNone : token.row->id;
    const bool beginsOperand = token.isNumber || IsConstant(id) || id == Id::kOpen || IsSign(id) || IsFunction(id);
    // There is no implied multiplication: "2 pi" fails at "pi", and "2x3" fails at "3" because "x"
    // is a postfix operator. A ")" passes at any point.
    if (beginsOperand != operandDue && id != Id::kClose) return &token;
    if (token.isNumber || IsConstant(id) || id == Id::kClose) {
      operandDue = false;
    } else if (!beginsOperand && !IsPostfix(id)) {
      // Only a binary operator gets here. After "(", a sign or a function the operand is still
      // due, and after a postfix operator the operand is still complete, so those change nothing.
      operandDue = true;
    }
  }
  return nullptr;
}

// Tells whether the waiting operator is applied before the incoming one is stacked. At equal
// precedence left associativity applies it, so 8/4/2 is (8/4)/2 = 1, and right associativity
// leaves it, so 2^3^2 is 2^9 = 512.
bool PopsBefore(const CArithmeticOperator& top, const CArithmeticOperator& incoming) {
  // An open parenthesis shields what lies beneath it until its ")" comes.
  if (top.id == Id::kOpen) return false;
  switch (incoming.associativity) {
    case Assoc::kLeft:
      return top.precedence >= incoming.precedence;
    case Assoc::kRight:
      return top.precedence > incoming.precedence;
    case Assoc::kNone:
      return false;
  }
  return false;
}

// The shunting-yard run over the tokens of one normalised text.
class Evaluation {
 public:
  // The expression is held by reference and must outlive the object.
  Evaluation(const std::string& expression, bool degrees, double current)
      : expression_(expression), degrees_(degrees), current_(current) {}

  CArithmeticResult Run(const std::vector<CArithmeticToken>& tokens) {
    for (const CArithmeticToken& token : tokens) {
      if (token.isNumber) {
        values_.push_back(token.value);
        continue;
      }
      if (auto failure = HandleOperator(token)) return *failure;
    }
    // At the end the waiting operators are applied from the top down, so the tighter ones go
    // first: in 1+2*3 the product is taken before the sum.
    while (!operators_.empty()) {
      const CArithmeticToken* top = operators_.back();
      operators_.pop_back();
      // A "(" still waiting here never met its ")".
      if (top->row->id == Id::kOpen) {
        return SyntaxError(expression_, ArithmeticSyntaxCode::kUnbalancedParenthesis, 0, 0);
      }
      // No later token is left to blame, so a failure is placed at the operator itself.
      if (auto failure = Apply(*top, *top)) return *failure;
    }
    // Empty text, blanks alone and "()" end here.
    if (values_.empty()) return SyntaxError(expression_, ArithmeticSyntaxCode::kNoValue, 0, 0);
    if (values_.size() > 1) return SyntaxError(expression_, ArithmeticSyntaxCode::kUnexpectedText, 0, 0);
    CArithmeticResult result;
    result.value = values_.back();
    return result;
  }

 private:
  // Returns a failure, or nothing when the run may go on.
  std::optional<CArithmeticResult> HandleOperator(const CArithmeticToken& token) {
    const CArithmeticOperator& row = *token.row;
    if (row.id == Id::kOpen) {
      operators_.push_back(&token);
      return std::nullopt;
    }
    if (row.id == Id::kClose) {
      // Applies everything back to the matching "(" and drops both parentheses. In "(2+)" the sum
      // lacks an operand, and the failure is placed at the ")", position 3.
      for (;;) {
        if (operators_.empty()) {
          return SyntaxError(expression_, ArithmeticSyntaxCode::kUnbalancedParenthesis, token.position, 0);
        }
        const CArithmeticToken* top = operators_.back();
        operators_.pop_back();
        // A function in front of the parenthesis stays on the stack and is applied later to the
        // value left by the contents.
        if (top->row->id == Id::kOpen) return std::nullopt;
        if (auto failure = Apply(*top, token)) return failure;
      }
    }
    // A sign or a function has no operand yet: it waits on the stack without applying what is there.
    if (!IsSign(row.id) && !IsFunction(row.id)) {
      while (!operators_.empty() && PopsBefore(*operators_.back()->row, row)) {
        const CArithmeticToken* top = operators_.back();
        operators_.pop_back();
        // The incoming token is blamed, not the applied one: "1/0+2" fails at the "+", position 3,
        // whereas "1/0" alone fails at the "/", position 1.
        if (auto failure = Apply(*top, token)) return failure;
      }
    }
    operators_.push_back(&token);
    return std::nullopt;
  }

  // Applies the operator of `applied`; a failure is placed at `blamed`.
  std::optional<CArithmeticResult> Apply(const CArithmeticToken& applied, const CArithmeticToken& blamed) {
    const ArithmeticEvaluationCode code = ApplyArithmeticOperator(*applied.row, values_, degrees_, current_);
    if (code == ArithmeticEvaluationCode::kNone) return std::nullopt;
    return EvaluationError(expression_, code, blamed);
  }

  const std::string& expression_;
  bool degrees_;
  double current_;
  std::vector<double> values_;
  // Points into the vector given to Run, which must not change or go away during the run.
  std::vector<const CArithmeticToken*> operators_;
};

}  // namespace

// An unknown identifier gets a shared default row, so callers always have a valid reference.
const CArithmeticOperator& FindArithmeticOperator(ArithmeticOperatorId id) {
  static const CArithmeticOperator kNoRow{};
  const auto& map = OperatorsById();
  const auto found = map.find(static_cast<std::int32_t>(id));
  return found == map.end() ? kNoRow : *found->second;
}

// Takes the operands off the back of the values and puts the result in their place. After a
// failure the values may already be short of their operands, so they should not be used further.
ArithmeticEvaluationCode ApplyArithmeticOperator(const CArithmeticOperator& row, std::vector<double>& values,
                                                 bool degrees, double current) {
  // Checked before anything is popped, because back() and pop_back() on an empty vector are
  // undefined.
  if (static_cast<std::int32_t>(values.size()) < row.operandCount) return ArithmeticEvaluationCode::kMissingOperand;
  auto pop = [&] {
    const double top = values.back();
    values.pop_back();
    return top;
  };
  // Multiplies every angle below; in radians it is 1. The degree factor has single precision, so
  // sin 30 differs from 0.5 by a few billionths.
  const double angleUnit = degrees ? kDegree : 1.0;
  switch (row.id) {
    case Id::kE:
      values.push_back(kE);
      return ArithmeticEvaluationCode::kNone;
    case Id::kPi:
      values.push_back(kPi);
      return ArithmeticEvaluationCode::kNone;
    case Id::kTau:
      values.push_back(kTau);
      return ArithmeticEvaluationCode::kNone;
    case Id::kAdd:
    case Id::kSub:
    case Id::kMul:
    case Id::kDiv:
    case Id::kExp: {
      // The right operand lies on top: 7-2 leaves 7 and 2 on the stack, so b is 2, a is 7 and the
      // result 5.
      const double b = pop();
      const double a = pop();
      if (row.id == Id::kDiv && b == 0) return ArithmeticEvaluationCode::kDivisionByZero;
      // std::pow would give NaN here. (-8)^0.5 is refused, while (-8)^2 has a whole exponent and
      // gives 64.
      if (row.id == Id::kExp && a < 0 && b != std::floor(b)) {
        return ArithmeticEvaluationCode::kNegativeBaseFractionalExponent;
      }
      const double result = row.id == Id::kAdd   ? a + b
                            : row.id == Id::kSub ? a - b
                            : row.id == Id::kMul ? a * b
                            : row.id == Id::kDiv ? a / b
                                                 : std::pow(a, b);
      values.push_back(result);
      return ArithmeticEvaluationCode::kNone;
    }
    case Id::kNeg:
      values.push_back(-pop());
      return ArithmeticEvaluationCode::kNone;
    case Id::kPos:
      // The value already on the stack is the result; only its presence had to be checked.
      return ArithmeticEvaluationCode::kNone;
    case Id::kPercent:
    case Id::kTimes: {
      // NaN stands for having no current value. With 200 as the current value, 50% gives 50 * 200
      // / 100 = 100 and 2x gives 400.
      if (std::isnan(current)) return ArithmeticEvaluationCode::kNoCurrentValue;
      const double a = pop();
      values.push_back(row.id == Id::kPercent ? a * current / 100 : a * current);
      return ArithmeticEvaluationCode::kNone;
    }
    case Id::kCos:
      values.push_back(std::cos(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    case Id::kSin:
      values.push_back(std::sin(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    case Id::kTan:
      values.push_back(std::tan(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    case Id::kCot:
      values.push_back(1 / std::tan(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    case Id::kCsc:
      values.push_back(1 / std::sin(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    case Id::kSec:
      values.push_back(1 / std::cos(pop() * angleUnit));
      return ArithmeticEvaluationCode::kNone;
    default:
      // Parentheses end here as well, since they have rows but no arithmetic; Evaluation deals
      // with them before it would apply them.
      return ArithmeticEvaluationCode::kNoSuchOperator;
  }
}

// With 200 as the current value, "50% + 1" is cut into 50, %, add and 1; the add applies the
// waiting % first, which gives 100, and the result is 101.
CArithmeticResult EvaluateArithmetic(std::string_view text, bool degrees, double current) {
  const std::string expression = Normalise(text);
  if (const auto stretch = FirstUncovered(expression)) {
    return SyntaxError(expression, ArithmeticSyntaxCode::kUnexpectedText, stretch->first, stretch->second);
  }
  const std::vector<CArithmeticToken> tokens = Tokenise(expression);
  if (const CArithmeticToken* token = FirstTokenOutOfTurn(tokens)) {
    return SyntaxError(expression, ArithmeticSyntaxCode::kUnexpectedText, token->position, token->length);
  }
  // The expression and the tokens are locals that live until Run returns, as Evaluation only
  // refers to them.
  return Evaluation(expression, degrees, current).Run(tokens);
}

}  // namespace Tarvo
