// The grammar of the language's lower layer, one routine per rule. Each routine works on a copy of the cursor and
// writes it back only on success, so a failing rule consumes nothing. The rules evaluate as they read.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "framework/layout/expression_scope.h"
#include "framework/layout/layout_arithmetic.h"
#include "framework/layout/layout_error.h"

namespace Tarvo {

namespace {

namespace Arith = LayoutArithmetic;

constexpr std::size_t kMaxAlignedSizes = 100;

// Fixed ranges are used instead of the C library's tests, so the locale has no effect and bytes
// from 0x80 up belong to no class.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Stops at the terminating NUL, which is not white space; the rules rely on the text ending in
// one.
const char* SkipSpace(const char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

// Past the white space and the characters, or null.
const char* Token(const char* p, std::string_view token) {
  p = SkipSpace(p);
  // Only the characters are compared, with no check for the end of a word: "min" also matches the
  // start of "minimum", and it is the "(" asked for next that turns such a name away.
  if (std::strncmp(p, token.data(), token.size()) != 0) return nullptr;
  return p + token.size();
}

// Points into the source text, where no NUL follows the name, so the length must always go with
// it.
struct Identifier {
  const char* name = nullptr;
  std::size_t length = 0;
};

const char* ReadIdentifier(const char* p, Identifier& identifier) {
  p = SkipSpace(p);
  if (!IsLetter(*p)) return nullptr;
  const char* start = p;
  while (IsLetter(*p) || IsDigit(*p)) ++p;
  identifier = {start, static_cast<std::size_t>(p - start)};
  return p;
}

// An unset side makes every comparison 0, even unset == unset and unset != 3.
std::int64_t Compare(std::int64_t a, std::int64_t b, bool result) {
  if (Arith::IsUnset(a) || Arith::IsUnset(b)) return 0;
  return result ? 1 : 0;
}

// Precedence from loosest to tightest is Or, And, Relational, Equality, Additive, Term, Unary,
// Primary. Equality binds tighter than Relational, unlike in C: (0 < 5 == 5) is 0 < 1, which gives
// 1. Values and arguments start at Additive, so comparisons and logic need parentheses: "x = (a <
// b);" is an assignment, "x = a < b;" is not.
class Parser {
 public:
  explicit Parser(CExpressionScope& scope) : scope_(scope) {}

  // Groups from the left by folding each term into result: 10 - 3 - 2 becomes 7, then 5.
  bool Additive(const char*& cursor, std::int64_t& value) {
    const char* p = cursor;
    std::int64_t result = 0;
    if (!Term(p, result)) return false;
    for (;;) {
      const char* q = SkipSpace(p);
      const char op = *q;
      if (op != '+' && op != '-') break;
      ++q;
      std::int64_t right = 0;
      // An operator without a right operand is left unread: "5 + ;" gives 5 and the cursor stays
      // before the plus, for the caller to accept or refuse.
      if (!Term(q, right)) break;
      // One unset operand makes the whole sum unset.
      if (Arith::IsUnset(result) || Arith::IsUnset(right)) {
        result = kUnsetValue;
      } else {
        result = op == '+' ? Arith::Add(result, right) : Arith::Subtract(result, right);
      }
      p = q;
    }
    cursor = p;
    value = result;
    return true;
  }

  // A failed Step leaves the cursor where it was, so AlignCenters starts at the same place. Both
  // set variables only after reading their closing ");".
  bool Statement(const char*& cursor) { return Step(cursor) || AlignCenters(cursor); }

  bool Assignment(const char*& cursor) {
    Identifier name;
    const char* p = ReadIdentifier(cursor, name);
    if (p == nullptr || (p = Token(p, "=")) == nullptr) return false;
    CLayoutValue value;
    // The semicolon is required before the variable is set, so an incomplete assignment changes no
    // variable.
    if (!Value(p, ";", value) || (p = Token(p, ";")) == nullptr) return false;
    scope_.SetVariable(name.name, name.length, value.integer, value.text);
    cursor = p;
    return true;
  }

  // The "," or ")" after the value is left for the caller. What follows an expression is not
  // checked here.
  bool Parameter(const char*& cursor) {
    Identifier name;
    const char* p = ReadIdentifier(cursor, name);
    if (p == nullptr || (p = Token(p, ":")) == nullptr) return false;
    CLayoutValue value;
    if (!Value(p, ",)", value)) return false;
    scope_.SetVariable(name.name, name.length, value.integer, value.text);
    cursor = p;
    return true;
  }

  bool ParameterList(const char*& cursor) {
    const char* p = cursor;
    if (!Parameter(p)) return false;
    for (;;) {
      const char* q = Token(p, ",");
      // A comma with no parameter behind it stays unread. Parameters read before that point remain
      // set.
      if (q == nullptr || !Parameter(q)) break;
      p = q;
    }
    cursor = p;
    return true;
  }

  // Tries a lone name, then a quoted text, then an expression. The order matters because only the
  // first two can yield a text; an expression works on integers alone.
  bool Value(const char*& cursor, const char* terminators, CLayoutValue& value) {
    Identifier name;
    if (const char* p = ReadIdentifier(cursor, name)) {
      const char next = *SkipSpace(p);
      // std::strchr also finds the NUL that ends terminators, so without the first test the end of
      // the text would count as a terminator.
      if (next != '\0' && std::strchr(terminators, next) != nullptr) {
        const CScopeVariable* variable = scope_.FindVariable(name.name, name.length);
        // A lone name must be defined. Inside an expression, as in "name + 1", an undefined name
        // is merely unset; see Primary.
        if (variable == nullptr) ThrowLayoutError("variable != NULL");
        value = {variable->integer, variable->hasText ? variable->text : nullptr};
        cursor = p;
        return true;
      }
    }
    if (QuotedText(cursor, value)) return true;
    const char* p = cursor;
    std::int64_t integer = 0;
    if (!Additive(p, integer)) return false;
    value = {integer, nullptr};
    cursor = p;
    return true;
  }

 private:
  // There are no escapes: the next quote ends the text, and without one the rule fails.
  bool QuotedText(const char*& cursor, CLayoutValue& value) {
    const char* p = SkipSpace(cursor);
    if (*p != '\'') return false;
    const char* start = p + 1;
    const char* end = std::strchr(start, '\'');
    if (end == nullptr) return false;
    const auto length = static_cast<std::size_t>(end - start);
    value.text = scope_.GetPool().Store(start, length);
    value.integer = kUnsetValue;
    // A text of four ASCII characters also carries a number, first character highest: 'ABCD' gives
    // 0x41424344. Any other text gets the unset integer.
    if (length == 4 && IsAscii(start, 4)) {
      std::uint32_t code = 0;
      for (std::size_t i = 0; i < 4; ++i) code = (code << 8) | static_cast<unsigned char>(start[i]);
      value.integer = code;
    }
    cursor = end + 1;
    return true;
  }

  static bool IsAscii(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
      // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
      // cast.
      if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
  }

  // Works as Additive does, one level tighter: 12 / 4 * 3 becomes 3, then 9, and an unset operand
  // makes the product unset.
  bool Term(const char*& cursor, std::int64_t& value) {
    const char* p = cursor;
    std::int64_t result = 0;
    if (!Unary(p, result)) return false;
    for (;;) {
      const char* q = SkipSpace(p);
      const char op = *q;
      if (op != '*' && op != '/' && op != '%') break;
      ++q;
      std::int64_t right = 0;
      if (!Unary(q, right)) break;
      if (Arith::IsUnset(result) || Arith::IsUnset(right)) {
        result = kUnsetValue;
      } else if (op == '*') {
        result = Arith::Multiply(result, right);
      } else if (op == '/') {
        result = Arith::Divide(result, right);
      } else {
        result = Arith::Remainder(result, right);
      }
      p = q;
    }
    cursor = p;
    value = result;
    return true;
  }

  // Prefix operators apply from the innermost outwards: -!0 is first 1, then -1.
  bool Unary(const char*& cursor, std::int64_t& value) {
    const char* p = SkipSpace(cursor);
    const char op = *p;
    if (op == '!' || op == '+' || op == '-') {
      // Each way for the grammar to recurse passes through a guard: here, in the three functions
      // and in Parenthesised. A new rule that can reach itself needs one as well.
      const CNestingGuard guard;
      const char* q = p + 1;
      std::int64_t operand = 0;
      if (!Unary(q, operand)) return false;
      // The unset value takes part as a number here: -unset is -2147483648 and !unset is 0.
      if (op == '!') value = operand == 0 ? 1 : 0;
      if (op == '+') value = operand;
      if (op == '-') value = Arith::Negate(operand);
      cursor = q;
      return true;
    }
    return Primary(cursor, value);
  }

  bool Primary(const char*& cursor, std::int64_t& value) {
    const char* p = SkipSpace(cursor);
    if (IsDigit(*p)) {
      std::uint64_t number = 0;
      while (IsDigit(*p)) number = number * 10 + static_cast<std::uint64_t>(*p++ - '0');
      // The digits are gathered in an unsigned type, so a very long number wraps modulo 2 to the
      // 64th instead of overflowing a signed one.
      value = Arith::Wrap(number);
      cursor = p;
      return true;
    }
    // Functions come before variables, or "min(" would be read as a variable named min with the
    // bracket left over. When the call form does not fit, as in "min + 1", the name is still tried
    // as a variable.
    if (MinMax(cursor, value) || Dim(cursor, value) || In(cursor, value)) return true;
    Identifier name;
    if (const char* q = ReadIdentifier(p, name)) {
      const CScopeVariable* variable = scope_.FindVariable(name.name, name.length);
      // An undefined name is not an error here; its unset value passes through the arithmetic
      // around it.
      value = variable != nullptr ? variable->integer : kUnsetValue;
      cursor = q;
      return true;
    }
    return Parenthesised(cursor, value);
  }

  // additive { "," additive }, then ")"; at least `minimum` arguments.
  bool Arguments(const char*& cursor, std::vector<std::int64_t>& arguments, std::size_t minimum) {
    const char* p = cursor;
    std::int64_t argument = 0;
    if (!Additive(p, argument)) return false;
    arguments.push_back(argument);
    for (;;) {
      const char* q = Token(p, ",");
      if (q == nullptr || !Additive(q, argument)) break;
      arguments.push_back(argument);
      p = q;
    }
    // Arguments already appended stay in the vector on failure, so callers pass a fresh one and
    // discard it.
    if (arguments.size() < minimum || (p = Token(p, ")")) == nullptr) return false;
    cursor = p;
    return true;
  }

  bool MinMax(const char*& cursor, std::int64_t& value) {
    const char* p = Token(cursor, "min");
    const bool isMin = p != nullptr;
    if (p == nullptr) p = Token(cursor, "max");
    if (p == nullptr || (p = Token(p, "(")) == nullptr) return false;
    const CNestingGuard guard;
    std::vector<std::int64_t> arguments;
    if (!Arguments(p, arguments, 2)) return false;
    std::int64_t result = arguments.front();
    for (const std::int64_t argument : arguments) {
      // There is no unset test, so an unset argument competes as the number that represents it.
      // max(3, 7, 5) goes from 3 to 7 and stays there.
      result = isMin ? std::min(result, argument) : std::max(result, argument);
    }
    value = result;
    cursor = p;
    return true;
  }

  bool Dim(const char*& cursor, std::int64_t& value) {
    const char* p = Token(cursor, "dim");
    if (p == nullptr || (p = Token(p, "(")) == nullptr) return false;
    const CNestingGuard guard;
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (!Additive(p, a) || (p = Token(p, ",")) == nullptr || !Additive(p, b) || (p = Token(p, ")")) == nullptr) {
      return false;
    }
    // The difference, but never below zero: dim(7, 3) is 4 and dim(3, 7) is 0.
    value = b < a ? Arith::Subtract(a, b) : 0;
    cursor = p;
    return true;
  }

  bool In(const char*& cursor, std::int64_t& value) {
    const char* p = Token(cursor, "in");
    if (p == nullptr || (p = Token(p, "(")) == nullptr) return false;
    const CNestingGuard guard;
    std::vector<std::int64_t> arguments;
    if (!Arguments(p, arguments, 1)) return false;
    const std::int64_t x = arguments.front();
    // The set is a 32-bit mask, so only 0 to 31 can be members. in(3, 1, 3) sets bits 1 and 3 and
    // gives 1; in(40, 40) gives 0, and so does a call with no members.
    std::uint32_t members = 0;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (arguments[i] >= 0 && arguments[i] <= 31) members |= 1u << arguments[i];
    }
    value = (x >= 0 && x <= 31 && (members & (1u << x)) != 0) ? 1 : 0;
    cursor = p;
    return true;
  }

  bool Parenthesised(const char*& cursor, std::int64_t& value) {
    const char* p = Token(cursor, "(");
    if (p == nullptr) return false;
    const CNestingGuard guard;
    std::int64_t result = 0;
    // Starts again at the loosest rule; this is the one place where logic and comparisons enter an
    // expression.
    if (!Or(p, result) || (p = Token(p, ")")) == nullptr) return false;
    value = result;
    cursor = p;
    return true;
  }

  // Reads operand { op operand } and folds from the left. Every operand is read and evaluated,
  // with no short cut. A single operand passes through unchanged, so (5) is 5 and not 1.
  template <typename Operand, typename Combine>
  bool Chain(const char*& cursor, std::int64_t& value, std::string_view op, Operand operand, Combine combine) {
    const char* p = cursor;
    std::int64_t result = 0;
    if (!(this->*operand)(p, result)) return false;
    for (;;) {
      const char* q = Token(p, op);
      std::int64_t right = 0;
      if (q == nullptr || !(this->*operand)(q, right)) break;
      // An unset side makes this step 0, not unset, and the chain goes on from there: 1 || unset
      // is 0, but 1 || unset || 1 is 1.
      result = (Arith::IsUnset(result) || Arith::IsUnset(right)) ? 0 : combine(result, right);
      p = q;
    }
    cursor = p;
    value = result;
    return true;
  }

  bool Or(const char*& cursor, std::int64_t& value) {
    return Chain(cursor, value, "||", &Parser::And, [](std::int64_t a, std::int64_t b) { return a != 0 || b != 0; });
  }

  bool And(const char*& cursor, std::int64_t& value) {
    return Chain(cursor, value, "&&", &Parser::Relational,
                 [](std::int64_t a, std::int64_t b) { return a != 0 && b != 0; });
  }

  // At most one comparison: a second one is left unconsumed.
  bool Relational(const char*& cursor, std::int64_t& value) {
    const char* p = cursor;
    std::int64_t left = 0;
    if (!Equality(p, left)) return false;
    // The longer operators come first, because "<" would also match the start of "<=" and leave
    // the "=" behind.
    static constexpr std::string_view kOperators[] = {"<=", ">=", "<", ">"};
    for (const std::string_view op : kOperators) {
      const char* q = Token(p, op);
      std::int64_t right = 0;
      if (q == nullptr) continue;
      if (Equality(q, right)) {
        const bool holds = op == "<="   ? left <= right
                           : op == ">=" ? left >= right
                           : op == "<"  ? left < right
                                        : left > right;
        left = Compare(left, right, holds);
        p = q;
      }
      // Once an operator has matched, no other is tried, even if its right operand could not be
      // read. The operator is then left unread.
      break;
    }
    cursor = p;
    value = left;
    return true;
  }

  // Takes at most one comparison, like Relational: in a == b == c the second operator is left for
  // the caller.
  bool Equality(const char*& cursor, std::int64_t& value) {
    const char* p = cursor;
    std::int64_t left = 0;
    if (!Additive(p, left)) return false;
    for (const std::string_view op : {std::string_view("=="), std::string_view("!=")}) {
      const char* q = Token(p, op);
      std::int64_t right = 0;
      if (q == nullptr) continue;
      if (Additive(q, right)) {
        left = Compare(left, right, op == "==" ? left == right : left != right);
        p = q;
      }
      break;
    }
    cursor = p;
    value = left;
    return true;
  }

  // step ( start , increment , &a { , &b } ) ;
  bool Step(const char*& cursor) {
    const char* p = Token(cursor, "step");
    if (p == nullptr || (p = Token(p, "(")) == nullptr) return false;
    std::int64_t start = 0;
    std::int64_t increment = 0;
    if (!Additive(p, start) || (p = Token(p, ",")) == nullptr || !Additive(p, increment)) return false;
    std::vector<Identifier> names;
    // References succeeds even when it finds nothing, so the empty list is refused here.
    if (!References(p, names, SIZE_MAX) || names.empty() || !Close(p)) return false;
    std::int64_t value = start;
    // step(10, 5, &a, &b); sets a to 10 and b to 15. Start and increment were evaluated before any
    // name is set, so an old value of a may appear in them.
    for (const Identifier& name : names) {
      scope_.SetVariable(name.name, name.length, value, nullptr);
      value = Arith::Add(value, increment);
    }
    cursor = p;
    return true;
  }

  // align_centers ( base , size { , size } , &v { , &v } ) ; with one reference for each size.
  bool AlignCenters(const char*& cursor) {
    const char* p = Token(cursor, "align_centers");
    if (p == nullptr || (p = Token(p, "(")) == nullptr) return false;
    std::int64_t base = 0;
    std::vector<std::int64_t> sizes(1);
    if (!Additive(p, base) || (p = Token(p, ",")) == nullptr || !Additive(p, sizes[0])) return false;
    for (;;) {
      const char* q = Token(p, ",");
      std::int64_t size = 0;
      // An expression cannot begin with "&", so the sizes end at the first reference. After 100
      // sizes the loop stops too, and a further size makes the rule fail, since a reference must
      // follow.
      if (q == nullptr || sizes.size() == kMaxAlignedSizes || !Additive(q, size)) break;
      sizes.push_back(size);
      p = q;
    }
    std::vector<Identifier> names;
    // The limit stops reading at one name for each size; a surplus reference then makes Close
    // fail, and too few fail the count.
    if (!References(p, names, sizes.size()) || names.size() != sizes.size() || !Close(p)) return false;
    std::int64_t largest = 0;
    for (const std::int64_t size : sizes) largest = std::max(largest, size);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      // Each item is shifted by half of what it lacks to the largest, rounded down:
      // align_centers(100, 20, 10, &a, &b); sets a to 100 and b to 105. As largest starts at 0,
      // negative sizes are centred against 0.
      const std::int64_t centred = Arith::Add(base, Arith::Subtract(largest, sizes[i]) / 2);
      scope_.SetVariable(names[i].name, names[i].length, centred, nullptr);
    }
    cursor = p;
    return true;
  }

  // { , & identifier }, at most `limit` of them.
  static bool References(const char*& cursor, std::vector<Identifier>& names, std::size_t limit) {
    const char* p = cursor;
    while (names.size() < limit) {
      const char* q = Token(p, ",");
      Identifier name;
      if (q == nullptr || (q = Token(q, "&")) == nullptr || (q = ReadIdentifier(q, name)) == nullptr) break;
      names.push_back(name);
      p = q;
    }
    cursor = p;
    return true;
  }

  static bool Close(const char*& cursor) {
    const char* p = Token(cursor, ")");
    if (p == nullptr || (p = Token(p, ";")) == nullptr) return false;
    cursor = p;
    return true;
  }

  CExpressionScope& scope_;
};

}  // namespace

// Each call makes its own Parser. What carries over from one call to the next is the caller's
// cursor and the variables in this scope.
bool CExpressionScope::ParseStatement(const char*& cursor) { return Parser(*this).Statement(cursor); }

bool CExpressionScope::ParseAssignment(const char*& cursor) { return Parser(*this).Assignment(cursor); }

bool CExpressionScope::ParseValue(const char*& cursor, const char* terminators, CLayoutValue& value) {
  return Parser(*this).Value(cursor, terminators, value);
}

bool CExpressionScope::ParseParameter(const char*& cursor) { return Parser(*this).Parameter(cursor); }

bool CExpressionScope::ParseParameterList(const char*& cursor) { return Parser(*this).ParameterList(cursor); }

}  // namespace Tarvo
