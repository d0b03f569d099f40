/*
 * Feeds short texts to CExpressionScope and checks the values, the errors and how far the cursor
 * moves. A variable has an integer and a text side, which IntegerOf and TextOf read back after
 * Assign or ParseStatement has defined it. Two kinds of failure are kept apart: a malformed text
 * is refused with a false answer, while an undefined name as a whole value, a null out argument or
 * too deep nesting throws a logic error. Table-driven tests make a fresh scope for each case, so
 * no result can come from an earlier one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/layout/expression_scope.h"

namespace Tarvo {
namespace {

// Reads one assignment in the scope; answers whether the whole text was taken.
bool Assign(CExpressionScope& scope, const std::string& text) {
  // The cursor points into the caller's string, which outlives the parse.
  const char* cursor = text.c_str();
  // A parsed assignment with text left over also answers false, although its variable is defined
  // by then.
  return scope.ParseAssignment(cursor) && *cursor == '\0';
}

// Reads the full 64-bit value, where GetInt gives 32 bits. A missing name gives -1, which a
// variable may also hold, so callers that expect -1 need another check that the name exists.
std::int64_t IntegerOf(const CExpressionScope& scope, const char* name) {
  const CScopeVariable* variable = scope.FindVariable(name, std::char_traits<char>::length(name));
  return variable != nullptr ? variable->integer : -1;
}

// The marker keeps a missing name apart from a variable whose text is empty, as it is for plain
// numbers.
std::string TextOf(const CExpressionScope& scope, const char* name) {
  const char* text = nullptr;
  return scope.GetString(name, &text) ? text : "<undefined>";
}

// An empty answer means only that nothing was thrown: the text may have been taken or refused, as
// the result of Assign is dropped.
std::string ErrorOf(CExpressionScope& scope, const std::string& text) {
  try {
    Assign(scope, text);
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

struct Case {
  const char* text;
  std::int64_t expected;
};

TEST(ExpressionLanguage, AssignmentsEvaluateAsTheLanguageSays) {
  // Subtraction groups from the left, so 10 - 4 - 3 is 3 and not 9, and division drops the
  // fraction towards zero, so -7 / 2 is -3. The literal 2147483648 is the unset value: it spreads
  // through arithmetic but makes comparisons and logic answer 0. Dividing by zero, or the smallest
  // 64-bit number by -1, gives the unset value instead of a fault. The in() function finds 3 among
  // 1, 3 and 40, yet in(40, 40) is 0.
  const Case cases[] = {
      {"x = 10 - 4 - 3;", 3},
      {"x = 7 % 3;", 1},
      {"x = -7 / 2;", -3},
      {"x = -7 % 2;", -1},
      {"x = 2 + 3 * 4;", 14},
      {"x = (2 + 3) * 4;", 20},
      {"x = - - 5;", 5},
      {"x = !0 + !7;", 1},
      {"x = (1 < 2);", 1},
      {"x = (1 < 2 == 1);", 0},  // 1 < (2 == 1)
      {"x = (2 >= 2 && 3 != 4);", 1},
      {"x = (0 || 0);", 0},
      {"x = (0 <= -1 || 5 > 4);", 1},
      {"x = 2147483648 + 1;", kUnsetValue},
      {"x = 2147483648 * 0;", kUnsetValue},
      {"x = -2147483648;", -2147483648LL},  // the unset value negated is a number
      {"x = !2147483648;", 0},
      {"x = (2147483648 == 2147483648);", 0},
      {"x = undefinedName + 0;", kUnsetValue},
      {"x = (undefinedName || 1);", 0},
      {"x = in(3, 1, 3, 40);", 1},
      {"x = in(40, 40);", 0},
      {"x = in(-1, 0);", 0},
      {"x = in(2147483648, 0, 31);", 0},
      {"x = in(5);", 0},
      {"x = dim(3, 5);", 0},
      {"x = dim(5, 3);", 2},
      {"x = max(2, 9, 4);", 9},
      {"x = min(2, 9, -4);", -4},
      {"x = max(2147483648, 5);", kUnsetValue},  // as a number, the unset value is large
      {"x = min(2147483648, 5);", 5},
      {"x = 9223372036854775807 + 1;", INT64_MIN},
      {"x = 18446744073709551617;", 1},  // the digits wrap while they are read
      {"x = 5 / 0;", kUnsetValue},
      {"x = 5 % 0;", kUnsetValue},
      {"x = (0 - 9223372036854775807 - 1) / -1;", kUnsetValue},
      {"x = stepper + maxWidth + inset;", 6},
      {"x\n=\t( 1\r<\f2 )\v;", 1},
  };
  for (const Case& c : cases) {
    CExpressionScope scope;
    // These names start with step, max and in, so the case that adds them up to 6 fails if a
    // keyword is matched without looking at the rest of the name.
    scope.DefineInt("stepper", 1);
    scope.DefineInt("maxWidth", 2);
    scope.DefineInt("inset", 3);
    ASSERT_TRUE(Assign(scope, c.text)) << c.text;
    EXPECT_EQ(IntegerOf(scope, "x"), c.expected) << c.text;
    // A number has an empty text. This also catches an undefined x in the case that expects -1,
    // where IntegerOf alone could not tell.
    EXPECT_EQ(TextOf(scope, "x"), "") << c.text;
  }
}

TEST(ExpressionLanguage, MalformedTextsAreNotTakenAndChangeNothing) {
  const char* texts[] = {
      "x = 1 < 2;",        // comparisons stand in parentheses
      "x = (1 < 2 < 3);",  // and do not chain
      "x = min(7);",       // two arguments at least
      "x = dim(1);",      "x = (1;", "x = 1 +;", "x = 'unclosed;", "x = 1", "x == 1;", "x = a b;",
      "x = ( 1 = = 1 );",  // two-character operators are written without space
      "x = 1 & & 1;",     "x = ;",
  };
  for (const char* text : texts) {
    CExpressionScope scope;
    // Both names are defined so that "x = a b;" is refused for its form and not for an unknown
    // name.
    scope.DefineInt("a", 1);
    scope.DefineInt("b", 2);
    EXPECT_FALSE(Assign(scope, text)) << text;
    EXPECT_FALSE(scope.IsDefined("x")) << text;
  }
  // A failing rule consumes nothing.
  CExpressionScope scope;
  const char* text = "x = 1 < 2;";
  const char* cursor = text;
  EXPECT_FALSE(scope.ParseAssignment(cursor));
  // An untouched cursor lets a caller try another rule from the same place.
  EXPECT_EQ(cursor, text);
}

TEST(ExpressionLanguage, QuotedTextsAndCopies) {
  CExpressionScope scope;
  ASSERT_TRUE(Assign(scope, "code = 'abcd';"));
  EXPECT_EQ(TextOf(scope, "code"), "abcd");
  // The first character goes into the highest byte: a, b, c, d are 0x61 to 0x64. Shorter texts
  // have no such code and leave the integer unset.
  EXPECT_EQ(IntegerOf(scope, "code"), 0x61626364);
  ASSERT_TRUE(Assign(scope, "three = 'abc';"));
  EXPECT_EQ(TextOf(scope, "three"), "abc");
  EXPECT_EQ(IntegerOf(scope, "three"), kUnsetValue);
  ASSERT_TRUE(Assign(scope, "empty = '';"));
  EXPECT_EQ(TextOf(scope, "empty"), "");
  EXPECT_EQ(IntegerOf(scope, "empty"), kUnsetValue);
  ASSERT_TRUE(Assign(scope, "lines = 'one\ntwo; (x)';"));
  // Between the quotes, line breaks, semicolons and parentheses are plain text and do not end the
  // statement.
  EXPECT_EQ(TextOf(scope, "lines"), "one\ntwo; (x)");
  // Four bytes that are not all ASCII give no four-character code.
  ASSERT_TRUE(Assign(scope, "accented = '\xc3\xa9t\xc3';"));
  EXPECT_EQ(IntegerOf(scope, "accented"), kUnsetValue);
  // Copying a bare name takes over both sides of the variable, the text as well as the integer.
  ASSERT_TRUE(Assign(scope, "copy = code;"));
  EXPECT_EQ(TextOf(scope, "copy"), "abcd");
  EXPECT_EQ(IntegerOf(scope, "copy"), 0x61626364);
}

TEST(ExpressionLanguage, AnUndefinedNameAsAWholeValueIsAnErrorAndTheTargetKeepsItsValue) {
  CExpressionScope scope;
  scope.DefineInt("x", 5);
  // As a whole value an undefined name throws, whereas within a larger expression it counts as the
  // unset value. The error comes before the assignment, so x keeps its 5.
  EXPECT_EQ(ErrorOf(scope, "x = undefinedName;"), "Warning! (variable != NULL)");
  EXPECT_EQ(IntegerOf(scope, "x"), 5);
}

TEST(ExpressionLanguage, StepAndAlignCentersDefineTheirVariables) {
  CExpressionScope scope;
  const char* text =
      "step(5, 10, &a, &b, &c); align_centers(0, 20, 14, &p, &q); align_centers(10, 20, 14, &v1, &v2);"
      "align_centers(3, -4, &n);";
  const char* cursor = text;
  // The loop ends at the first statement that is refused as well as at the end of the text, so the
  // check for the terminator below is what proves that all four were taken.
  while (scope.ParseStatement(cursor)) {
  }
  EXPECT_EQ(*cursor, '\0');
  // Each variable of step is the one before it plus 10, starting at 5.
  EXPECT_EQ(IntegerOf(scope, "a"), 5);
  EXPECT_EQ(IntegerOf(scope, "b"), 15);
  EXPECT_EQ(IntegerOf(scope, "c"), 25);
  // Each result is the start plus half of what the size lacks to the largest one: (20 - 20) / 2 is
  // 0 and (20 - 14) / 2 is 3. Starting at 10, the same sizes give 10 and 13.
  EXPECT_EQ(IntegerOf(scope, "p"), 0);
  EXPECT_EQ(IntegerOf(scope, "q"), 3);
  EXPECT_EQ(IntegerOf(scope, "v1"), 10);
  EXPECT_EQ(IntegerOf(scope, "v2"), 13);
  EXPECT_EQ(IntegerOf(scope, "n"), 5);  // the largest size is at least 0: 3 + (0 + 4) / 2
}

TEST(ExpressionLanguage, StatementsNeedTheirWholeForm) {
  const char* texts[] = {
      "step(1, 2);",                    // one variable at least
      "step(1, 2, &a)",                 // the semicolon
      "step(1, 2, a);",                 // the ampersand
      "align_centers(0, 20, 14, &p);",  // one variable for each size
      "align_centers(0, 20, &p, &q);",
      "align_centers(0, &p);",
  };
  for (const char* text : texts) {
    CExpressionScope scope;
    const char* cursor = text;
    EXPECT_FALSE(scope.ParseStatement(cursor)) << text;
    EXPECT_EQ(cursor, text) << text;
    // Variables may be defined only once the whole form is read: "step(1, 2, &a)" names a
    // correctly but lacks the semicolon, so a stays undefined.
    EXPECT_FALSE(scope.IsDefined("a") || scope.IsDefined("p")) << text;
  }
  // A hundred sizes are read; a hundred and first is refused.
  std::string sizes;
  std::string names;
  // Builds sizes 0 to 100 with one variable each, which is one pair over the limit.
  for (int i = 0; i < 101; ++i) {
    sizes += ", " + std::to_string(i);
    names += ", &v" + std::to_string(i);
  }
  CExpressionScope scope;
  std::string many = "align_centers(0" + sizes + names + ");";
  const char* cursor = many.c_str();
  EXPECT_FALSE(scope.ParseStatement(cursor));
  // Cutting both lists at their last comma drops size 100 and v100, so the counts still match and
  // 99 is the largest size.
  many = "align_centers(0" + sizes.substr(0, sizes.rfind(',')) + names.substr(0, names.rfind(',')) + ");";
  // The cursor has to be taken again, since assigning to the string may move its characters.
  cursor = many.c_str();
  EXPECT_TRUE(scope.ParseStatement(cursor));
  EXPECT_EQ(IntegerOf(scope, "v0"), 49);  // (99 - 0) / 2
}

TEST(ExpressionLanguage, NamesThatBeginLikeKeywordsAreOrdinaryVariables) {
  CExpressionScope scope;
  ASSERT_TRUE(Assign(scope, "stepper = 2;"));
  ASSERT_TRUE(Assign(scope, "maxWidth = stepper * 3;"));
  ASSERT_TRUE(Assign(scope, "inset = maxWidth + stepper;"));
  // With inset 8 and maxWidth 6 this is 6 + 1 = 7, mixing real calls with names that begin like
  // them.
  ASSERT_TRUE(Assign(scope, "dimmer = min(inset, maxWidth) + in(1, 1);"));
  ASSERT_TRUE(Assign(scope, "align_centers_x = dimmer;"));
  const char* cursor = "stepper = 9;";
  // ParseStatement takes the step and align_centers forms; an assignment is refused here even
  // though its name starts with step.
  EXPECT_FALSE(scope.ParseStatement(cursor));
  EXPECT_EQ(IntegerOf(scope, "inset"), 8);
  EXPECT_EQ(IntegerOf(scope, "align_centers_x"), 7);
}

TEST(ExpressionLanguage, ScopesDefineReplaceAndShadow) {
  CExpressionScope parent;
  parent.DefineInt("width", 10);
  parent.DefineString("title", "Twirl");
  CExpressionScope child(&parent);
  // Only the scope's own variables count here, while the lookups below go on to the parent.
  EXPECT_FALSE(child.HasVariables());
  std::int32_t value = 0;
  ASSERT_TRUE(child.GetInt("width", &value));
  EXPECT_EQ(value, 10);
  child.DefineInt("width", 20);
  child.DefineInt("width", 30);
  ASSERT_TRUE(child.GetInt("width", &value));
  // The second definition replaces the first within the child, and the parent's 10 is merely
  // hidden, not changed.
  EXPECT_EQ(value, 30);
  ASSERT_TRUE(parent.GetInt("width", &value));
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(child.GetInt("Width", &value));  // case matters
  EXPECT_EQ(TextOf(child, "title"), "Twirl");
  bool flag = false;
  ASSERT_TRUE(parent.GetBool("width", &flag));
  EXPECT_TRUE(flag);
  // Both forms of the unset value read as the build context's pattern.
  parent.DefineInt("unset", kUnsetValue);
  parent.DefineInt("negative", INT32_MIN);
  ASSERT_TRUE(parent.GetInt("unset", &value));
  // Cut to 32 bits, 2147483648 and -2147483648 are the same pattern, so GetInt cannot tell them
  // apart.
  EXPECT_EQ(value, INT32_MIN);
  ASSERT_TRUE(parent.GetInt("negative", &value));
  EXPECT_EQ(value, INT32_MIN);
}

TEST(ExpressionLanguage, ANullOutArgumentIsALogicError) {
  CExpressionScope scope;
  // With x defined, the error can only come from the null pointer and not from a missing name.
  scope.DefineInt("x", 1);
  for (int which = 0; which < 3; ++which) {
    try {
      if (which == 0) scope.GetBool("x", nullptr);
      if (which == 1) scope.GetInt("x", nullptr);
      if (which == 2) scope.GetString("x", nullptr);
      // Reached only if the call did not throw; it records the failure and lets the loop go on
      // with the other getters.
      ADD_FAILURE() << which;
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "Warning! (value != NULL)");
    }
  }
}

TEST(ExpressionLanguage, NamesChainByTheirHash) {
  // h = h * 63 + code, where 0-9, A-Z, a-z and _ count 0-61 and 62; the chain is h mod 127.
  EXPECT_EQ(CExpressionScope::ChainOf("", 0), 0u);
  EXPECT_EQ(CExpressionScope::ChainOf("a", 1), 36u);
  EXPECT_EQ(CExpressionScope::ChainOf("ab", 2), (36u * 63 + 37) % 127);
  EXPECT_EQ(CExpressionScope::ChainOf("Z_", 2), (35u * 63 + 62) % 127);
  // A character outside the alphabet counts 0, just like the digit 0, so "x-y" and "x0y" share a
  // chain and the chain alone does not identify a name.
  EXPECT_EQ(CExpressionScope::ChainOf("x-y", 3), ((59u * 63 + 0) * 63 + 60) % 127);
}

TEST(ExpressionLanguage, PooledTextsStayPutAsThePoolGrows) {
  CNamePool pool;
  const char* first = pool.Store("first");
  // With its terminator this text needs 5001 bytes, more than an ordinary block of 3900 holds.
  const std::string big(5000, 'b');
  const char* large = pool.Store(big.c_str());
  const char* after = pool.Store("after");
  // Read only after two further blocks were added: pointers handed out earlier must survive the
  // growth.
  EXPECT_STREQ(first, "first");
  EXPECT_EQ(std::string(large), big);
  EXPECT_STREQ(after, "after");
  // One block of 3900, one of exactly the large text, and a third because the second was full.
  EXPECT_EQ(pool.CountBlocks(), 3u);
}

TEST(ExpressionLanguage, DeepNestingIsRefusedAndLongTextsAreRead) {
  CExpressionScope scope;
  // Parentheses and signs both count as nesting, so either kind must end in an error before the
  // recursion uses up the stack.
  const std::string deep = "x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + ";";
  EXPECT_EQ(ErrorOf(scope, deep), "Warning! (nesting < kMaxNesting)");
  const std::string signs = "x = " + std::string(100000, '-') + "1;";
  EXPECT_EQ(ErrorOf(scope, signs), "Warning! (nesting < kMaxNesting)");
  std::string shallow = "x = " + std::string(100, '(') + "1" + std::string(100, ')') + ";";
  EXPECT_TRUE(Assign(scope, shallow));
  std::string sum = "x = 0";
  // A long sum is no nesting: its terms are on one level, so their number does not run into the
  // limit.
  for (int i = 0; i < 200000; ++i) sum += " + 1";
  EXPECT_TRUE(Assign(scope, sum + ";"));
  EXPECT_EQ(IntegerOf(scope, "x"), 200000);
}

// The value is the full 64-bit result and low is what GetInt must give for it.
struct ModelCase {
  std::int64_t value;
  std::int32_t low;
  const char* text;
};

constexpr ModelCase kModelCases[] = {
#include "expression_cases.inc"
};

TEST(ExpressionLanguage, RandomExpressionsEvaluateAsTheOutsideModelSays) {
  int failures = 0;
  for (const ModelCase& c : kModelCases) {
    // Cases that use one of these names depend on the value given here, so changing a definition
    // means changing the expected results too. The values include negative ones, the 32-bit
    // maximum and numbers beyond 32 bits, and several names begin like keywords.
    CExpressionScope scope;
    scope.DefineInt("a", 7);
    scope.DefineInt("b", -3);
    scope.DefineInt("minimum", 3);
    scope.DefineInt("inset", -7);
    scope.DefineInt("maxWidth", 2147483647);
    scope.DefineInt("dimmer", 100000);
    scope.DefineInt("stepper", std::int64_t{1} << 40);
    scope.DefineInt("huge", INT64_MIN);
    std::int32_t low = 0;
    // The order matters: Assign has to define x before it is read, and GetInt has to fill low
    // before the comparison.
    if (!Assign(scope, c.text) || IntegerOf(scope, "x") != c.value || !scope.GetInt("x", &low) || low != c.low) {
      ADD_FAILURE() << c.text << "\n  expected " << c.value << ", got " << IntegerOf(scope, "x");
      // Stops after ten failures, so that one broken rule does not flood the output.
      if (++failures == 10) break;
    }
  }
  // Guards against a cut or empty table, with which the loop would pass without checking enough.
  EXPECT_EQ(sizeof(kModelCases) / sizeof(kModelCases[0]), 2000u);
}

}  // namespace
}  // namespace Tarvo
