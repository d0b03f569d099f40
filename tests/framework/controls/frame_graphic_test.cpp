/*
 * Checks how a frame kind, a plain integer, decides insets, background need, pen and painted
 * sides, and how borders and grids turn such insets into geometry. Drawing tests paint into an
 * ImageContext and read single pixels back. Grid tests build a view tree from layout text through
 * the GridBuild fixture, then compare the frames of the grid and its children. Rectangles are
 * written left, top, right, bottom, with right and bottom just outside the area.
 */
#include "framework/controls/frame_graphic.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/controls/frame_border.h"
#include "framework/controls/grid_pane.h"
#include "framework/controls/tool_grid.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_look.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// The three channels differ, so no pure grey such as a divider colour can equal it; a pixel that
// still holds it was left unpainted.
constexpr std::uint32_t kPaper = 0x123456;

TEST(FrameGraphic, InsetsFollowTheKindTable) {
  struct Case {
    std::int32_t kind;
    CRectL insets;
  };
  // Group, ring and placard kinds are checked against GetFrameBorderInset, so the two functions
  // must stay in step. The bare numbers 14, 49, 56 and 64 must give zero on each side.
  const Case cases[] = {
      {kFrameEmpty, {}},
      {kFramePrimaryGroup, GetFrameBorderInset(6)},
      {kFrameSecondaryGroup, GetFrameBorderInset(7)},
      {kFrameTargetRing, GetFrameBorderInset(1)},
      {kFramePlacard, GetFrameBorderInset(4)},
      {kFrameSolidDark, {1, 1, 1, 1}},
      {kFrameEtched, {1, 1, 1, 1}},
      {kDividerLeft, {1, 0, 0, 0}},
      {kDividerBottom, {0, 0, 0, 1}},
      {kDividerLeftRight, {1, 0, 1, 0}},
      {kDividerTopBottom, {0, 1, 0, 1}},
      {kDividerRightUIB, {0, 0, 1, 0}},
      {14, {}},
      {49, {}},
      {56, {}},
      {64, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GetFrameInsets(c.kind), c.insets) << "kind " << c.kind;
}

TEST(FrameGraphic, InteriorAndOuterRectanglesUndoEachOther) {
  // The insets are {1, 0, 1, 0}: the interior moves left from 10 to 11 and right from 50 to 49,
  // and the outer rectangle reverses exactly that.
  const CFrameGraphic graphic({10, 20, 50, 60}, kDividerLeftRight);
  EXPECT_EQ(graphic.GetInteriorRect(), (CRectL{11, 20, 49, 60}));
  EXPECT_EQ(graphic.GetOuterRect({11, 20, 49, 60}), (CRectL{10, 20, 50, 60}));
}

TEST(FrameGraphic, OnlyTheThemeKindsNeedABackground) {
  for (std::int32_t kind = 0; kind <= 64; ++kind) {
    const bool themed = kind == 1 || kind == 2 || kind == 12 || kind == 13;
    EXPECT_EQ(CFrameGraphic({}, kind).NeedsBackground(), themed) << "kind " << kind;
  }
}

TEST(FrameGraphic, DividerGreyDependsOnTheInterfaceLightness) {
  // The product is truncated, not rounded: 112.2 becomes 112 = 0x70, and 193.8 becomes 193 = 0xC1
  // where rounding would give 0xC2.
  EXPECT_EQ(DividerGrey(0.2), 0x707070u);  // (0.2 + 0.24) * 255 = 112.2
  EXPECT_EQ(DividerGrey(1.0), 0xC1C1C1u);  // (1.0 - 0.24) * 255 = 193.8
  CBrush brush(kCopyTransfer);
  ASSERT_TRUE(GetFramePen(kDividerTopUIB, brush));
  // This is the grey computed above for lightness 1.0, so the test depends on the running process
  // reporting that lightness.
  EXPECT_EQ(brush.GetColour(), 0xC1C1C1u);
  EXPECT_TRUE(GetFramePen(kFrameSecondaryGroup, brush));
  EXPECT_TRUE(GetFramePen(kFramePlacard, brush));
  // False does not mean that nothing is drawn: both kinds below paint their lines in the next
  // test.
  EXPECT_FALSE(GetFramePen(kFrameSolidDark, brush));
  EXPECT_FALSE(GetFramePen(kDividerTop, brush));
}

TEST(FrameGraphic, OnePixelKindsPaintOnlyTheirSides) {
  struct Case {
    std::int32_t kind;
    bool left, top, right, bottom;
  };
  const Case cases[] = {
      {kFrameSolidDark, true, true, true, true},
      {kDividerTop, false, true, false, false},
      {kDividerLeftRight, true, false, true, false},
      {kDividerBottomUIB, false, false, false, true},
      {40, false, false, false, false},
  };
  for (const Case& c : cases) {
    // A new context per case keeps the lines of one kind from counting as painted for the next.
    ImageContext root(40, 30);
    root.Clear(kPaper);
    CFrameGraphic({5, 5, 25, 20}, c.kind).Draw(root);
    const auto painted = [&](std::int32_t x, std::int32_t y) { return root.Pixel(x, y) != kPaper; };
    // The rectangle is {5, 5, 25, 20}, so its last column is 24 and its last row 19. The points at
    // (4, 4) and (25, 20) lie just outside and must stay untouched.
    EXPECT_EQ(painted(5, 12), c.left) << "kind " << c.kind;
    EXPECT_EQ(painted(15, 5), c.top) << "kind " << c.kind;
    EXPECT_EQ(painted(24, 12), c.right) << "kind " << c.kind;
    EXPECT_EQ(painted(15, 19), c.bottom) << "kind " << c.kind;
    EXPECT_FALSE(painted(15, 12)) << "kind " << c.kind;
    EXPECT_FALSE(painted(4, 4)) << "kind " << c.kind;
    EXPECT_FALSE(painted(25, 20)) << "kind " << c.kind;
  }
}

TEST(FrameGraphic, SolidFramesUseTheLookBrushesAndDividersTheLightnessGrey) {
  ImageContext root(40, 30);
  root.Clear(kPaper);
  CFrameGraphic({0, 0, 10, 10}, kFrameSolidLight).Draw(root);
  CFrameGraphic({20, 0, 30, 10}, kDividerTopUIB).Draw(root);
  // The mask drops the brush colour's top byte, leaving the 24 bits that Pixel is compared with.
  EXPECT_EQ(root.Pixel(0, 5), GetDrawTools()->GetBrush01()->GetColour() & 0xFFFFFF);
  EXPECT_EQ(root.Pixel(25, 0), 0xC1C1C1u);
}

TEST(FrameBorder, RegionsGrowTheBoundsByTheInsets) {
  const CFrameBorder border(kDividerLeft);
  const CRectL bounds{10, 10, 30, 20};
  CRegion frame;
  CRegion content;
  CRegion ring;
  border.GetFrameRegion(frame, bounds);
  border.GetContentRegion(content, bounds);
  border.GetBorderRegion(ring, bounds);
  // The left inset of 1 moves the frame's edge from 10 to 9. The border region is the frame
  // without the content, here the single column from 9 to 10.
  EXPECT_EQ(frame.GetBounds(), (CRectL{9, 10, 30, 20}));
  EXPECT_EQ(content.GetBounds(), bounds);
  EXPECT_EQ(ring.GetBounds(), (CRectL{9, 10, 10, 20}));
}

TEST(FrameBorder, TheTargetRingIsAFrameOfTheFocusRingWidth) {
  LinkControlBuilders();
  std::unique_ptr<CBorder> ring(MakeTargetRing());
  auto* frame = dynamic_cast<CFrameBorder*>(ring.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetKind(), kFrameTargetRing);
  CRegion outer;
  frame->GetFrameRegion(outer, {10, 10, 30, 20});
  // One side's width is used for all four, so the test also requires the ring to be equally wide
  // all round.
  const std::int32_t width = GetFrameBorderInset(1).left;
  EXPECT_EQ(outer.GetBounds(), (CRectL{10 - width, 10 - width, 30 + width, 20 + width}));
}

// Builds views from layout text under a 300 by 200 root, which serves as both the default and the
// current parent. Both link calls run before any text is built.
class GridBuild : public ::testing::Test {
 protected:
  GridBuild() {
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  // Returns null when nothing was built; the dynamic_cast checks in the tests then fail as they
  // would for a wrong type.
  CView* Build(const char* text) {
    CView* view = BuildFromLayoutText(context_, text);
    if (view != nullptr) view->InitializeTree();
    return view;
  }

  ImageContext root_{300, 200};
  CBuildContext context_;
};

TEST_F(GridBuild, AGridIsAsWideAsItsCellsGapsAndInsets) {
  // The general frame_size sets each side to 1 and frame_size_left then overrides the left one.
  CView* grid = Build(
      "CGridPane(cell_count_x: 3, cell_count_y: 2, cell_size: 20, cell_spacing: 2,"
      " frame_size: 1, frame_size_left: 5);");
  ASSERT_NE(dynamic_cast<CGridPane*>(grid), nullptr);
  EXPECT_FALSE(grid->AllowsIconScaling());  // only the tool grid scales with the interface
  // 3 x 20 + 2 x 2 = 64 across, 2 x 20 + 2 = 42 down.
  EXPECT_EQ(grid->GetFrame().Width(), 64 + 5 + 1);
  EXPECT_EQ(grid->GetFrame().Height(), 42 + 1 + 1);
}

TEST_F(GridBuild, ChildrenTakeTheirCellsRowByRow) {
  CView* grid = Build(
      "CGridPane(cell_count_x: 2, cell_count_y: 2, cell_size_x: 10, cell_size_y: 8,"
      " cell_spacing_x: 3, cell_spacing_y: 1, frame_size_top: 4) {"
      " CPane(); CPane(); CPane(); }");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->CountChildren(), 3u);
  // Column two starts at 10 + 3 = 13; row two starts at 4 + 8 + 1 = 13, below the top inset.
  EXPECT_EQ(grid->GetChild(0)->GetFrame(), (CRectL{0, 4, 10, 12}));
  EXPECT_EQ(grid->GetChild(1)->GetFrame(), (CRectL{13, 4, 23, 12}));
  EXPECT_EQ(grid->GetChild(2)->GetFrame(), (CRectL{0, 13, 10, 21}));
}

TEST_F(GridBuild, WithNoColumnsEveryChildIsEmptyAtTheInsetOrigin) {
  CView* grid = Build("CGridPane(width: 50, height: 50, cell_count_x: 0, frame_size: 3) { CPane(); CPane(); }");
  ASSERT_NE(grid, nullptr);
  for (std::uint32_t i = 0; i < grid->CountChildren(); ++i)
    EXPECT_EQ(grid->GetChild(i)->GetFrame(), (CRectL{3, 3, 3, 3}));
}

// Each cell adds 29 + 1 to the width and 25 + 1 to the height, yet neighbours sit 29 or 25 apart.
// The cases without cell counts are sized for one cell although they have two children; the second
// still goes one row down.
TEST_F(GridBuild, AToolGridCountsAGapPerCellButPlacesNone) {
  struct Case {
    const char* text;
    CPointL size;
    CRectL firstCell;
    std::int32_t toSecond;  // a cell across, or a row down when there is one column
  };
  // Cells are 29 by 25 at an interface scale of 1.
  const Case cases[] = {
      {"CToolGrid(cell_count_x: 3, cell_count_y: 1) { CPane(); CPane(); }", {3 * 30 - 1, 26 - 1}, {0, 0, 29, 25}, 29},
      {"CToolGrid(tool_frame: kToolFrame_LDiv, cell_count_x: 2) { CPane(); CPane(); }",
       {2 * 30 + 3, 26 + 1},
       {4, 1, 33, 26},
       29},
      {"CToolGrid(tool_frame: kToolFrame_TDiv) { CPane(); CPane(); }", {30 + 1, 26 + 3}, {1, 4, 30, 29}, 25},
      {"CToolGrid(tool_frame: kToolFrame_RDiv) { CPane(); CPane(); }", {30 + 2, 26 + 1}, {0, 1, 29, 26}, 25},
      {"CToolGrid(tool_frame: kToolFrame_BDiv) { CPane(); CPane(); }", {30 + 1, 26 + 2}, {1, 0, 30, 25}, 25},
  };
  for (const Case& c : cases) {
    CView* grid = Build(c.text);
    ASSERT_NE(dynamic_cast<CToolGrid*>(grid), nullptr) << c.text;
    EXPECT_TRUE(grid->AllowsIconScaling()) << c.text;
    EXPECT_EQ(grid->GetFrame().Width(), c.size.x) << c.text;
    EXPECT_EQ(grid->GetFrame().Height(), c.size.y) << c.text;
    EXPECT_EQ(grid->GetChild(0)->GetFrame(), c.firstCell) << c.text;
    const CRectL second = grid->GetChild(1)->GetFrame();
    // The second cell differs from the first along one axis, so the sum of both offsets is that
    // one step: 29 + 0 across or 0 + 25 down.
    EXPECT_EQ(second.left - c.firstCell.left + second.top - c.firstCell.top, c.toSecond) << c.text;
  }
}

TEST_F(GridBuild, ALeftDividedToolGridDrawsItsDividerAndThenItsBackground) {
  auto* grid = dynamic_cast<CToolGrid*>(Build("CToolGrid(tool_frame: kToolFrame_LDiv);"));
  ASSERT_NE(grid, nullptr);
  // Clearing after the build makes the pixels below come from this redraw.
  root_.Clear(kPaper);
  grid->Invalidate();
  root_.DrawPending();
  EXPECT_EQ(root_.Pixel(0, 10), GetDrawTools()->GetBrush31()->GetColour() & 0xFFFFFF);
  // Column 1 must already differ, which holds the divider to a width of one pixel.
  EXPECT_NE(root_.Pixel(1, 10), GetDrawTools()->GetBrush31()->GetColour() & 0xFFFFFF);
}

}  // namespace
}  // namespace Tarvo
