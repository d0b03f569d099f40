#include <gtest/gtest.h>

#include "fake_views.h"
#include "framework/layout/expression_scope.h"
#include "framework/layout/generator.h"
#include "framework/layout/layout_loader.h"

namespace Tarvo {
namespace {

CRectL Frame(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return {left, top, left + width, top + height};
}

TEST(LayoutSolver, TheWorkedColumnSolvesToItsWindow) {
  const FakeOperationsScope operations;
  CBuildContext context;
  std::unique_ptr<CWindow> window =
      AdoptWindow(BuildFromLayoutText(context,
                                      "CWindow(margin: 10, spacing: 8) {"
                                      "  CPane(width: 100, height: 16);"
                                      "  CPane(width: 200, height: 22, horizontal: align_fill);"
                                      "}"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size, (CPointL{220, 66}));
  ASSERT_EQ(window->children.size(), 2u);
  EXPECT_EQ(window->children[0]->frame, Frame(10, 10, 100, 16));
  EXPECT_EQ(window->children[1]->frame, Frame(10, 34, 200, 22));
}

TEST(LayoutSolver, TheWorkedRowPlacesItsChildren) {
  TestBuild build;
  build.Run(
      "CPane(placement: place_row, width: 300, spacing: 4) {"
      "  CPane(width: 50, height: 20);"
      "  CPane(width: 60, height: 30, horizontal: align_fill);"
      "  CPane(width: 40, height: 10, horizontal: align_right);"
      "}");
  EXPECT_EQ(build.Pane({}).frame, Frame(0, 0, 300, 30));
  EXPECT_EQ(build.Pane({0}).frame, Frame(0, 5, 50, 20));
  EXPECT_EQ(build.Pane({1}).frame, Frame(54, 0, 202, 30));
  EXPECT_EQ(build.Pane({2}).frame, Frame(260, 10, 40, 10));
}

struct Solved {
  const char* text;
  std::initializer_list<CRectL> children;
  CRectL parent;
};

// Each text's top pane and its children, from the numbers the solver's rules give.
TEST(LayoutSolver, PlacementRulesGiveTheirFrames) {
  const Solved cases[] = {
      // The heights and gaps of a column: 5 + 20 + 4 + 30 + 4 + 10 + 5.
      {"CPane(spacing: 4, margin: 5) { CPane(width: 9, height: 20); CPane(width: 9, height: 30);"
       " CPane(width: 9, height: 10); }",
       {Frame(5, 5, 9, 20), Frame(5, 29, 9, 30), Frame(5, 63, 9, 10)},
       Frame(0, 0, 19, 78)},
      // Two filling children share the row's spare space.
      {"CPane(placement: place_row, width: 200) { CPane(width: 50, height: 5, horizontal: align_fill);"
       " CPane(width: 50, height: 5, horizontal: align_fill); }",
       {Frame(0, 0, 100, 5), Frame(100, 0, 100, 5)},
       Frame(0, 0, 200, 5)},
      // Three centred children, slack 10: each gets 10 / 3 = 3 and sits 3 / 2 = 1 into its slot.
      {"CPane(placement: place_row, width: 100) { CPane(width: 30, height: 5, horizontal: align_center);"
       " CPane(width: 30, height: 5, horizontal: align_center);"
       " CPane(width: 30, height: 5, horizontal: align_center); }",
       {Frame(1, 0, 30, 5), Frame(34, 0, 30, 5), Frame(67, 0, 30, 5)},
       Frame(0, 0, 100, 5)},
      // Right-aligned children at the end of a row go from the right edge, inside the right margin; one that a
      // left-aligned child follows goes from the left.
      {"CPane(placement: place_row, width: 100, margin_right: 3, spacing: 2) {"
       " CPane(width: 10, height: 5, horizontal: align_right); CPane(width: 10, height: 5);"
       " CPane(width: 10, height: 5, horizontal: align_right);"
       " CPane(width: 20, height: 5, horizontal: align_right); }",
       {Frame(0, 0, 10, 5), Frame(12, 0, 10, 5), Frame(65, 0, 10, 5), Frame(77, 0, 20, 5)},
       Frame(0, 0, 100, 5)},
      // Reversed: the last child written comes first.
      {"CPane(reverse: true) { CPane(width: 5, height: 10); CPane(width: 6, height: 20); }",
       {Frame(0, 0, 6, 20), Frame(0, 20, 5, 10)},
       Frame(0, 0, 6, 30)},
      {"CPane(reverse: true) { CPane(width: 5, height: 10); }", {Frame(0, 0, 5, 10)}, Frame(0, 0, 5, 10)},
      // max_height limits the column; 0 sets no limit.
      {"CPane(max_height: 40) { CPane(width: 5, height: 30); CPane(width: 5, height: 30); }",
       {Frame(0, 0, 5, 30), Frame(0, 30, 5, 30)},
       Frame(0, 0, 5, 40)},
      {"CPane(max_height: 0) { CPane(width: 5, height: 30); CPane(width: 5, height: 30); }",
       {Frame(0, 0, 5, 30), Frame(0, 30, 5, 30)},
       Frame(0, 0, 5, 60)},
      // The children of an offscreen view are stacked and fill its inner width unless they say otherwise.
      {"CPane(placement: place_offscreen, margin: 2) { CPane(width: 10, height: 8);"
       " CPane(width: 30, height: 4, horizontal: align_left); }",
       {Frame(2, 2, 30, 8), Frame(2, 2, 30, 8)},
       Frame(0, 0, 34, 12)},
      // Offsets move a child after placement and leave its siblings where they were.
      {"CPane() { CPane(width: 5, height: 10, left_offset: 3, top_offset: -2); CPane(width: 5, height: 10); }",
       {Frame(3, -2, 5, 10), Frame(0, 10, 5, 10)},
       Frame(0, 0, 5, 20)},
      // A proportional child takes the share of the spare space that matches its place in the column.
      {"CPane(height: 100) { CPane(width: 5, height: 10, vertical: align_proportional);"
       " CPane(width: 5, height: 10, vertical: align_proportional); }",
       {Frame(0, 0, 5, 10), Frame(0, 90, 5, 10)},
       Frame(0, 0, 5, 100)},
      // A filling child of a column takes all the slack (100 - 8 - 4 - 30); a bottom-aligned one goes to the bottom.
      {"CPane(height: 100, margin: 4, spacing: 2) { CPane(width: 5, height: 10, vertical: align_fill);"
       " CPane(width: 5, height: 10, vertical: align_top);"
       " CPane(width: 5, height: 10, vertical: align_bottom); }",
       {Frame(4, 4, 5, 68), Frame(4, 74, 5, 10), Frame(4, 86, 5, 10)},
       Frame(0, 0, 13, 100)},
      // Labelled children of a column share one label column: the first grows by 20 to match the second.
      {"CPane(margin: 5) { CPane(width: 100, height: 5, label_width: 30);"
       " CPane(width: 80, height: 5, label_width: 50); }",
       {Frame(5, 5, 120, 5), Frame(5, 10, 80, 5)},
       Frame(0, 0, 130, 20)},
      // A row whose first child has a label shares the column's label column too: the row and its first child
      // grow by 50 - 30.
      {"CPane() { CPane(placement: place_row) { CPane(width: 100, height: 5, label_width: 30); }"
       " CPane(width: 80, height: 5, label_width: 50); }",
       {Frame(0, 0, 120, 5), Frame(0, 5, 80, 5)},
       Frame(0, 0, 120, 10)},
      // A right-aligned child of a column keeps to the left margin.
      {"CPane(width: 100, margin_left: 10, margin_right: 2) { CPane(width: 20, height: 5, horizontal: align_right); }",
       {Frame(70, 0, 20, 5)},
       Frame(0, 0, 100, 5)},
      // Row children line up on their top insets, like baselines.
      {"CPane(placement: place_row) { CPane(width: 10, height: 20, top_inset: 12, vertical: align_top);"
       " CPane(width: 10, height: 10, top_inset: 2, vertical: align_top); }",
       {Frame(0, 0, 10, 20), Frame(10, 10, 10, 10)},
       Frame(0, 0, 20, 20)},
  };
  for (const Solved& c : cases) {
    TestBuild build;
    build.Run(c.text);
    ASSERT_EQ(build.root.children.size(), 1u) << c.text;
    EXPECT_EQ(build.Pane({}).frame, c.parent) << c.text;
    ASSERT_EQ(build.Pane({}).children.size(), c.children.size()) << c.text;
    std::size_t index = 0;
    for (const CRectL& expected : c.children) {
      EXPECT_EQ(build.Pane({index}).frame, expected) << c.text << " child " << index;
      ++index;
    }
  }
}

TEST(LayoutSolver, ARowsFirstChildTakesTheSharedLabelColumn) {
  TestBuild build;
  build.Run(
      "CPane() { CPane(placement: place_row) { CPane(width: 100, height: 5, label_width: 30); CPane(width: 9, height: "
      "5); }"
      " CPane(width: 80, height: 5, label_width: 50); }");
  EXPECT_EQ(build.Pane({0, 0}).frame, Frame(0, 0, 120, 5));
  EXPECT_EQ(build.Pane({0, 1}).frame, Frame(120, 0, 9, 5));
}

TEST(LayoutSolver, SpacingOnTheViewWinsOverGSpaceAndAnInnerGSpaceOverAnOuterOne) {
  TestBuild build;
  build.Run(
      "gSpace = 6;"
      "CPane() {"
      "  CPane() { CPane(width: 5, height: 10); CPane(width: 5, height: 10); }"
      "  CPane(spacing: 1) { CPane(width: 5, height: 10); CPane(width: 5, height: 10); }"
      "  CPane() { gSpace = 2; CPane() { CPane(width: 5, height: 10); CPane(width: 5, height: 10); } }"
      "}");
  EXPECT_EQ(build.Pane({0, 1}).frame.top, 16);
  EXPECT_EQ(build.Pane({1, 1}).frame.top, 11);
  EXPECT_EQ(build.Pane({2, 0, 1}).frame.top, 12);
}

CViewProxy ReadProxy(const char* parameters) {
  CExpressionScope node;
  const char* cursor = parameters;
  EXPECT_TRUE(node.ParseParameterList(cursor)) << parameters;
  CViewProxy proxy;
  CGenerator::ReadNodeAttributes(proxy, node, nullptr);
  return proxy;
}

// Margins fall back side, then axis, then all; a side outset replaces the general one; an offscreen view's
// children fill unless it says otherwise.
TEST(LayoutSolver, AttributesFallBackFromSideToAxisToAll) {
  const CViewProxy margins = ReadProxy("margin: 4, margin_width: 6, margin_top: 1");
  EXPECT_EQ(
      (std::vector<std::int32_t>{margins.marginLeft, margins.marginTop, margins.marginRight, margins.marginBottom}),
      (std::vector<std::int32_t>{6, 1, 6, 4}));
  const CViewProxy axis = ReadProxy("margin_height: 2, margin_right: 9");
  EXPECT_EQ((std::vector<std::int32_t>{axis.marginLeft, axis.marginTop, axis.marginRight, axis.marginBottom}),
            (std::vector<std::int32_t>{0, 2, 9, 2}));
  const CViewProxy outsets = ReadProxy("outset: 3, left_outset: 1");
  EXPECT_EQ(
      (std::vector<std::int32_t>{outsets.leftOutset, outsets.topOutset, outsets.rightOutset, outsets.bottomOutset}),
      (std::vector<std::int32_t>{1, 3, 3, 3}));
  EXPECT_EQ(ReadProxy("placement: 2").childHorizontal, kAlign_Fill);
  EXPECT_EQ(ReadProxy("placement: 2, child_horizontal: 4").childHorizontal, kAlign_Start);
  EXPECT_EQ(ReadProxy("placement: 1").childHorizontal, kAlign_NotGiven);
  EXPECT_TRUE(ReadProxy("label_width: 0").hasLabel);
  EXPECT_FALSE(ReadProxy("width: 1").hasLabel);
}

}  // namespace
}  // namespace Tarvo
