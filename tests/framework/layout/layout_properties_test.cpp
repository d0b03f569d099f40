/*
 * Checks the property lists made from a scope's variables and the lists and properties built by
 * hand. A variable's type follows from whether it has an integer value, a text or both, so the
 * first test parses one assignment for each case. The others cover numbering, walking, joining,
 * refused arguments and the rule that a value is read and written according to its type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/layout/expression_scope.h"
#include "framework/layout/layout_properties.h"

namespace Tarvo {
namespace {

TEST(LayoutProperties, AScopesVariablesBecomeTypedProperties) {
  CExpressionScope scope;
  const char* text = "a = 1; b = 'x'; c = 'abcd'; d = 2147483648; e = 4294967297; f = ''; g = d;";
  // Each call moves the text pointer past one assignment, so the loop needs no body and ends at
  // the terminator or at the first refusal.
  while (*text != '\0' && scope.ParseAssignment(text)) {
  }
  CExpressionScope child(&scope);
  child.DefineInt("own", 3);
  EXPECT_EQ(COraVariablePropertyList(child).Size(), 1u);  // a scope's own variables only

  const COraVariablePropertyList list(scope);
  ASSERT_EQ(list.Size(), 7u);
  const COraVariableProperty* a = list.Find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(*a->GetType(), kPropertyType_Integer);
  EXPECT_EQ(*a->GetInteger(), 1);
  EXPECT_EQ(a->GetDescription(), "");
  EXPECT_EQ(a->GetFirstFlag(), nullptr);
  const COraVariableProperty* b = list.Find("b");
  EXPECT_EQ(*b->GetType(), kPropertyType_Text);
  EXPECT_STREQ(b->GetText(), "x");
  EXPECT_EQ(*list.Find("c")->GetType(), kPropertyType_None);  // both a code and a text
  EXPECT_EQ(*list.Find("d")->GetType(), kPropertyType_None);  // unset, and a number has no text
  // 4294967297 is 2 to the power of 32 plus 1, which leaves 1 in the low half.
  EXPECT_EQ(*list.Find("e")->GetInteger(), 1);                // the low 32 bits
  EXPECT_EQ(*list.Find("f")->GetType(), kPropertyType_Text);  // unset with a text, even an empty one
  EXPECT_STREQ(list.Find("f")->GetText(), "");
  EXPECT_EQ(*list.Find("g")->GetType(), kPropertyType_None);  // a copy keeps having no text
  EXPECT_EQ(list.Find("h"), nullptr);
}

TEST(LayoutProperties, AListNumbersWhatItHoldsAndWalksInOrder) {
  COraVariablePropertyList list;
  list.Add("first");
  list.AddText("second", kPropertyType_Text, "the text", "two", true);
  list.AddInteger("third", kPropertyType_Integer2, "", 3, false, true);
  ASSERT_EQ(list.Size(), 3u);
  std::string walked;
  // Null asks for the first property and comes back after the last one.
  for (const COraVariableProperty* p = list.Walk(nullptr); p != nullptr; p = list.Walk(p)) {
    walked += std::to_string(p->GetId()) + p->GetName() + " ";
  }
  EXPECT_EQ(walked, "0first 1second 2third ");
  EXPECT_EQ(list.Next(&list.At(2)), nullptr);
  EXPECT_EQ(*list.At(1).GetFirstFlag(), true);
  EXPECT_EQ(list.At(1).GetSecondFlag(), nullptr);
  EXPECT_EQ(*list.At(2).GetSecondFlag(), true);
  // The index equal to the size, here 3, raises a different exception from indexes further
  // outside, such as -1 and 4.
  EXPECT_THROW(list.At(3), std::out_of_range);
  EXPECT_THROW(list.At(-1), std::invalid_argument);
  EXPECT_THROW(list.At(4), std::invalid_argument);
  EXPECT_THROW(list.AddInteger("bad", kPropertyType_Text, "", 1), std::invalid_argument);
  EXPECT_THROW(list.AddMany(nullptr, 1), std::invalid_argument);

  COraVariablePropertyList joined;
  joined.Rebuild(list, list);
  // Twice three entries, which also shows that the refused additions above left nothing in the
  // list.
  EXPECT_EQ(joined.Size(), 6u);
  // Index 4 is the second entry of the second copy, 3 + 1, and its id is the new position instead
  // of the 1 it had in the source list.
  EXPECT_EQ(joined.At(4).GetId(), 4);
  EXPECT_STREQ(joined.At(4).GetName(), "second");
  joined.Clear();
  EXPECT_EQ(joined.First(), nullptr);
}

TEST(LayoutProperties, ValuesBelongToTheirTypes) {
  COraVariableProperty integer("n", kPropertyType_Integer, "", 5, std::nullopt, std::nullopt);
  EXPECT_THROW(integer.GetText(), std::invalid_argument);
  EXPECT_THROW(integer.SetText("x"), std::invalid_argument);
  integer.SetInteger(6);
  EXPECT_EQ(*integer.GetInteger(), 6);
  COraVariableProperty untyped("u");
  EXPECT_EQ(untyped.GetType(), nullptr);
  // A property without a type takes a text, but an integer can be neither set nor read.
  untyped.SetText("allowed");
  EXPECT_THROW(untyped.SetInteger(1), std::invalid_argument);
  EXPECT_THROW(untyped.GetInteger(), std::invalid_argument);

  COraVariableProperty copy;
  // The old description and flag are set first so that the copy has something to overwrite.
  copy.SetDescription("old");
  copy.SetFirstFlag(true);
  copy.CopyFrom(integer);
  EXPECT_STREQ(copy.GetName(), "n");
  EXPECT_EQ(*copy.GetInteger(), 6);
  EXPECT_EQ(copy.GetDescription(), "");
  EXPECT_EQ(copy.GetFirstFlag(), nullptr);  // cleared: the other has none
  // A cleared name reads as null, while a name set from null reads as an empty string.
  copy.ClearName();
  EXPECT_EQ(copy.GetName(), nullptr);
  copy.SetName(nullptr);
  EXPECT_STREQ(copy.GetName(), "");
}

}  // namespace
}  // namespace Tarvo
