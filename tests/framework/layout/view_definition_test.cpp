/*
 * Checks how a layout text is parsed into one view tree and which names each part of it can see.
 * Errors surface as std::logic_error whose message quotes the failed condition, so the tests
 * compare whole messages. Scopes form a chain: a root that may carry the built-in constants, then
 * one scope per block, each reaching its generator through the scope above.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fake_views.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/glancepath_scope.h"
#include "framework/layout/ora_generator.h"
#include "framework/layout/view_definition.h"

namespace Tarvo {
namespace {

// An empty result means the text built without error. Exceptions of other types are not caught
// here and fail the calling test.
std::string BuildError(const char* text) {
  TestBuild build;
  try {
    build.Run(text);
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

// Two conditions are told apart: the number of top-level views must be one, and parsing must reach
// the end of the text. In "CPane(); x" the view count is right, but x is left over.
TEST(ViewDefinition, ATextIsExactlyOneViewTree) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "Warning! (viewProxyList->size() == 1)"},
      {"a = 1; b = 2;", "Warning! (viewProxyList->size() == 1)"},
      {"CPane(); CPane();", "Warning! (viewProxyList->size() == 1)"},
      {"CPane(); x", "Warning! (*definition == 0)"},
      {"CPane()", "Warning! (*definition == 0)"},
      {"CPane(a: 1, );", "Warning! (*definition == 0)"},
      {"CPane() { CPane(); ", "Warning! (*definition == 0)"},
      {"CPane() { CPane() }", "Warning! (*definition == 0)"},
      {"CPane(a: 1 < 2);", "Warning! (*definition == 0)"},
      {"CPane(a: missing);", "Warning! (variable != NULL)"},
      {"CPane();", ""},
      {"CPane(a: 1, b: 'two');", ""},
      {"\n  step(1, 2, &a); CPane(width: a) { b = a; CPane(height: b); }\n\t \r\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildError(c.text), c.error) << c.text;
}

TEST(ViewDefinition, ChildrenSeeTheBlockButNotTheirParentsParameters) {
  TestBuild build;
  RecordingBuilder probe("CStaticText");
  std::int32_t w = 0;
  // Starts as true, and w as 0, so that a callback that never runs fails both checks below.
  bool sawParameter = true;
  probe.onCreate = [&](CBuildContext& context) {
    w = context.width;
    std::int32_t tag = 0;
    sawParameter = FindIntAttribute(context, "tag", tag);
  };
  build.Run("CPane(width: 300, tag: 7) { w = 10; CStaticText(width: w, height: 1); }");
  EXPECT_EQ(w, 10);
  EXPECT_FALSE(sawParameter);
}

TEST(ViewDefinition, ChildrenTakeTheirParentsChildAlignmentsUnlessTheyGiveTheirOwn) {
  TestBuild build;
  build.Run(
      "CPane(width: 50, child_horizontal: align_fill) {"
      "  CPane(width: 10, height: 1);"
      "  CPane(width: 10, height: 1, horizontal: align_right);"
      "  CPane() { horizontal = align_center; CPane(width: 10, height: 1); }"
      "}");
  EXPECT_EQ(build.Pane({0}).frame, (CRectL{0, 0, 50, 1}));
  // Right-aligned in a width of 50, the child starts at 50 - 10 = 40. Its top is 1 because the
  // first child is 1 high.
  EXPECT_EQ(build.Pane({1}).frame, (CRectL{40, 1, 50, 2}));
  // The block's assignment stands above the grandchild's own parameters and is copied in before them.
  EXPECT_EQ(build.Pane({2, 0}).frame, (CRectL{20, 0, 30, 1}));
  // A horizontal assigned in the block above a child is its own, so the parent's child alignment does not reach it.
  TestBuild block;
  block.Run(
      "CPane(width: 50, child_horizontal: align_fill) { CPane(width: 10, height: 1);"
      " horizontal = align_center; CPane(width: 10, height: 1); }");
  // The assignment counts from where it stands: the child before it is still stretched to 50, the
  // one after it is centred at (50 - 10) / 2 = 20.
  EXPECT_EQ(block.Pane({0}).frame, (CRectL{0, 0, 50, 1}));
  EXPECT_EQ(block.Pane({1}).frame, (CRectL{20, 1, 30, 2}));
}

TEST(ViewDefinition, TheRootScopeCarriesTheBuiltInConstants) {
  COraGenerator* none = nullptr;
  auto root = CGlancepathScope::MakeRoot(none, true);
  const struct {
    const char* name;
    std::int32_t value;
  } builtIns[] = {
      {"true", 1},         {"false", 0},        {"align_fill", 1},         {"align_left", 4},
      {"align_right", 5},  {"align_center", 2}, {"align_proportional", 3}, {"align_top", 4},
      {"align_bottom", 5}, {"frame_none", 0},   {"frame_bevel", 1},        {"frame_rectangle", 2},
      {"place_column", 0}, {"place_row", 1},    {"place_offscreen", 2},
  };
  for (const auto& builtIn : builtIns) {
    std::int32_t value = -1;
    EXPECT_TRUE(root->GetInt(builtIn.name, &value)) << builtIn.name;
    EXPECT_EQ(value, builtIn.value) << builtIn.name;
  }
  // Without the flag the root starts empty, so none of the names above would resolve.
  EXPECT_FALSE(CGlancepathScope::MakeRoot(none, false)->HasVariables());
}

TEST(ViewDefinition, ABlockScopeNeedsAGeneratorAbove) {
  // A plain expression scope is no block or root, so the search for a parent view scope fails
  // first. The root below passes that check but was made with a null generator, which trips the
  // second one.
  CExpressionScope plain;
  try {
    CGlancepathScope block(&plain, nullptr);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Warning! (viewParentScope)");
  }
  auto root = CGlancepathScope::MakeRoot(nullptr, false);
  try {
    CGlancepathScope block(root.get(), nullptr);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Warning! (fGenerator)");
  }
}

TEST(ViewDefinition, DeepBlocksAreRefused) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "CPane() {";
  text += std::string(1000, '}');
  // The braces balance, so depth alone is what stops this text.
  EXPECT_EQ(BuildError(text.c_str()), "Warning! (nesting < kMaxNesting)");
}

}  // namespace
}  // namespace Tarvo
