/*
 * Checks the cell sheet against small layouts whose numbers are worked out by hand, from the
 * column count to the pixels on the screen. The fixture builds each sheet from a spec under one
 * shared root; a spec that sets nothing else has ten cells of 20 x 10 with gaps of 4 across and 2
 * down and no margins. Geometry comes first, then scrolling, reflow and redrawing, which read the
 * root's pending region or its pixels. The last test builds a sheet from layout text instead and
 * follows it through initialization.
 */
#include "framework/controls/sheets/cell_sheet.h"

#include <gtest/gtest.h>

#include <vector>

#include "cell_sheet_fixture.h"
#include "framework/controls/control_builders.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;
using testing::ItemSheet;
using testing::SheetSpec;

class CellSheets : public ::testing::Test {
 protected:
  ItemSheet* Make(const SheetSpec& spec) { return new ItemSheet(&root_, description_, spec); }

  CBuildContext description_;
  // Declared after description_ and therefore destroyed before it, so the description outlives the
  // root that the sheets were built under.
  ImageContext root_{200, 120};
};

// One layout and the grid expected from it. Columns and rows are given for invalid grids too,
// because they need not be zero there.
struct GridCase {
  const char* name;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t options;
  CPointL cellSize;
  std::int32_t count;
  std::int32_t columns;
  std::int32_t rows;
  bool valid;
};

TEST_F(CellSheets, TheGridFollowsTheAvailableSpace) {
  // Spacing 4 across and 2 down, margins 5 on the left and right and 3 on the top and bottom.
  const GridCase cases[] = {
      {"(70 + 4) div 24 = 3 columns, 4 rows", 80, 60, 0, {20, 10}, 10, 3, 4, true},
      {"narrower than one cell: still one column", 20, 60, 0, {20, 10}, 10, 1, 10, true},
      {"exactly two cells and their gap", 54, 60, 0, {20, 10}, 10, 2, 5, true},
      {"flow right: (54 + 2) div 12 = 4 rows", 80, 60, kCellSheet_FlowRight, {20, 10}, 10, 3, 4, true},
      {"zero width leaves the grid invalid", 80, 60, 0, {0, 10}, 10, 0, 0, false},
      {"zero height leaves it invalid too", 80, 60, 0, {20, 0}, 10, 3, 4, false},
      {"no cells", 80, 60, 0, {20, 10}, 0, 3, 0, false},
      {"one column: width stretched", 80, 60, kCellSheet_OneDimension, {0, 10}, 10, 1, 10, true},
      {"one row: height stretched", 80, 60, kCellSheet_OneDimension | kCellSheet_FlowRight, {20, 0}, 10, 10, 1, true},
  };
  for (const GridCase& c : cases) {
    SheetSpec spec;
    spec.frame = {0, 0, c.width, c.height};
    spec.options = c.options;
    // Leaves width - 10 by height - 6 for the cells, so 80 x 60 gives the 70 and 54 named in the
    // cases.
    spec.margins = {5, 3, 5, 3};
    spec.cellSize = c.cellSize;
    spec.count = c.count;
    ItemSheet* sheet = Make(spec);
    EXPECT_EQ(sheet->GetColumns(), c.columns) << c.name;
    EXPECT_EQ(sheet->GetRows(), c.rows) << c.name;
    EXPECT_EQ(sheet->IsGridValid(), c.valid) << c.name;
    if (!c.valid) {
      // An invalid grid has no content and no hits. The point (10, 6) would lie in cell 0 of a
      // valid grid with these margins, and the index must be set to -1 rather than keep its 5.
      EXPECT_TRUE(sheet->ComputeContentSize().IsEmpty()) << c.name;
      std::int32_t index = 5;
      EXPECT_FALSE(sheet->HitCell({10, 6}, index)) << c.name;
      EXPECT_EQ(index, -1) << c.name;
    }
    delete sheet;
  }
}

TEST_F(CellSheets, CellsAndContentFollowTheirClosedForms) {
  ItemSheet* sheet = Make({.frame = {0, 0, 80, 60}, .margins = {5, 3, 5, 3}});
  // Cell 5 is column 2 of row 1: left = 5 + 2 * 24, top = 3 + 1 * 12.
  EXPECT_EQ(sheet->IndexToCell(5), (CPointL{2, 1}));
  // Row 3 times 3 columns plus column 0 is 9, the last of the ten cells.
  EXPECT_EQ(sheet->CellToIndex({0, 3}), 9);
  EXPECT_EQ(sheet->GetCellRect({2, 1}), (CRectL{53, 15, 73, 25}));
  // The frame is the cell grown by a whole gap on each side: 53 - 4, 15 - 2, 73 + 4 and 25 + 2.
  // Frames of neighbours therefore overlap in the gap between them.
  EXPECT_EQ(sheet->GetCellFrame({2, 1}), (CRectL{49, 13, 77, 27}));
  // 5 + 3 * 24 - 4 + 5 wide, 3 + 4 * 12 - 2 + 3 high.
  EXPECT_EQ(sheet->ComputeContentSize(), (CRectL{0, 0, 78, 52}));
  EXPECT_EQ(sheet->GetImageRect(), (CRectL{0, 0, 78, 52}));
  // The content without its margins: 78 - 5 = 73 and 52 - 3 = 49 on the far sides.
  EXPECT_EQ(sheet->GetCellArea(), (CRectL{5, 3, 73, 49}));

  // Fill empty shares the 80 - 10 + 4 - 3 * 24 = 2 spare pixels out: 2 div 3 = 0 each; at width 86, 8 div 3 = 2.
  ItemSheet* filled = Make({.frame = {0, 0, 86, 60}, .options = kCellSheet_FillEmpty, .margins = {5, 3, 5, 3}});
  // Only the width grows, as the cells flow down; the height stays at the nominal 10.
  EXPECT_EQ(filled->GetCellSize(), (CPointL{22, 10}));
  // Positions follow the widened cells: 5 + 1 * (22 + 4) = 31.
  EXPECT_EQ(filled->GetCellRect({1, 0}), (CRectL{31, 3, 53, 13}));
  EXPECT_EQ(filled->GetColumns(), 3);
}

TEST_F(CellSheets, HalfOfEachGapBelongsToEachNeighbour) {
  ItemSheet* sheet = Make({.frame = {0, 0, 80, 60}, .margins = {5, 3, 5, 3}});
  struct Probe {
    CPointL point;
    std::int32_t index;
  };
  // Columns span 5-25, 29-49, 53-73; rows 3-13, 15-25, 27-37, 39-49; the last row holds only cell 9.
  const Probe probes[] = {
      {{0, 5}, -1}, {{1, 5}, 0},  {{26, 5}, 0}, {{27, 5}, 1}, {{76, 5}, 2}, {{77, 5}, -1}, {{6, 0}, -1},
      {{6, 1}, 0},  {{6, 13}, 0}, {{6, 14}, 3}, {{6, 48}, 9}, {{6, 50}, 9}, {{6, 51}, -1}, {{30, 45}, -1},
  };
  // At the outer edges there is no neighbour to share with, so the whole gap counts: x = 1 still
  // hits column 0 and x = 76 column 2. The point (30, 45) is in column 1 of row 3, which would be
  // cell 10, and there is none.
  for (const Probe& probe : probes) {
    std::int32_t index = 99;
    EXPECT_EQ(sheet->HitCell(probe.point, index), probe.index >= 0) << probe.point.x << "," << probe.point.y;
    EXPECT_EQ(index, probe.index) << probe.point.x << "," << probe.point.y;
  }
}

TEST_F(CellSheets, AFlowingGridStillNumbersItsCellsRowByRow) {
  // (60 + 2) div 12 = 5 rows, (10 + 4) div 5 = 2 columns; cell 3 is column 1 of row 1, cell 9 column 1 of row 4.
  ItemSheet* sheet = Make({.frame = {0, 0, 80, 60}, .options = kCellSheet_FlowRight});
  // The height decides the rows and the count then gives the columns, the reverse of a grid that
  // flows down.
  EXPECT_EQ(sheet->GetRows(), 5);
  EXPECT_EQ(sheet->GetColumns(), 2);
  EXPECT_EQ(sheet->IndexToCell(3), (CPointL{1, 1}));
  EXPECT_EQ(sheet->GetCellRect(sheet->IndexToCell(3)), (CRectL{24, 12, 44, 22}));
  std::int32_t index = -1;
  EXPECT_TRUE(sheet->HitCell({30, 15}, index));
  EXPECT_EQ(index, 3);
  // Row (53 + 1) / 12 = 4 and column (30 + 2) / 24 = 1 give 4 * 2 + 1 = 9.
  EXPECT_TRUE(sheet->HitCell({30, 53}, index));
  EXPECT_EQ(index, 9);
}

TEST_F(CellSheets, ARectangleTouchesTheCellsWhoseFramesItMeets) {
  ItemSheet* sheet = Make({.frame = {0, 0, 80, 60}, .margins = {5, 3, 5, 3}});
  CCellSheet::CellRange range;
  // The rectangle lies wholly in the gaps, across x 25 to 29 and down y 13 to 15. A point there
  // would go to one cell, but a rectangle touches all four around it.
  ASSERT_TRUE(sheet->GetCellsInRect({26, 14, 28, 15}, range));
  EXPECT_EQ(range, (CRectL{0, 0, 1, 1})) << "a gap touches the cells on both sides";
  ASSERT_TRUE(sheet->GetCellsInRect({0, 0, 80, 60}, range));
  // Right and bottom are inclusive, so this is columns 0 to 2 and rows 0 to 3. The range covers
  // whole rows, including the two places after cell 9 that hold no cell.
  EXPECT_EQ(range, (CRectL{0, 0, 2, 3}));
  // The first frame starts at 5 - 4 = 1, and the right edge of the rectangle, 1, is exclusive.
  EXPECT_FALSE(sheet->GetCellsInRect({0, 0, 1, 60}, range)) << "left of the first frame";
  EXPECT_FALSE(sheet->GetCellsInRect({10, 10, 10, 20}, range)) << "empty";
}

TEST_F(CellSheets, VariableCellsReachIntoTheirNeighbour) {
  // A column of cells 10, 20 and 5 high with gaps of 3, below a top margin of 2.
  ItemSheet* sheet = Make({.frame = {0, 0, 60, 100},
                           .options = kCellSheet_OneDimension | kCellSheet_SizeVariable,
                           .margins = {1, 2, 1, 2},
                           .cellSize = {0, 8},
                           .spacing = {3, 3},
                           .count = 4});
  // Three items for four cells. Their width of 40 is not used; only the heights count in a column.
  sheet->GiveSizedItems({{40, 10}, {40, 20}, {40, 5}});

  // Cells at 2-12, 15-35, 38-43, and the fourth, without an item, 8 high at 46-54; each 58 wide.
  EXPECT_EQ(sheet->GetCellRect({0, 1}), (CRectL{1, 15, 59, 35}));
  EXPECT_EQ(sheet->GetCellRect({0, 3}), (CRectL{1, 46, 59, 54}));
  EXPECT_EQ(sheet->ComputeContentSize(), (CRectL{0, 0, 60, 2 + 10 + 20 + 5 + 8 + 3 * 3 + 2}));
  struct Probe {
    std::int32_t y;
    std::int32_t index;
  };
  // Cell 0 spans 2 to 2 + 10 + 2 * 3 = 18, so it takes its gap and the first three pixels of cell 1; cell 2 spans
  // 38 to 49, three pixels into cell 3, which ends at the inset bottom, 54.
  const Probe probes[] = {{1, -1}, {2, 0}, {17, 0}, {18, 1}, {40, 1}, {41, 2}, {48, 2}, {49, 3}, {53, 3}, {54, -1}};
  for (const Probe& probe : probes) {
    std::int32_t index = 99;
    EXPECT_EQ(sheet->HitCell({10, probe.y}, index), probe.index >= 0) << probe.y;
    EXPECT_EQ(index, probe.index) << probe.y;
  }
  CCellSheet::CellRange range;
  // The top edge, 16, is already inside cell 1 but still within the reach of cell 0, which ends at
  // 18, so row 0 is included. The last pixel is 38, where cell 2 begins.
  ASSERT_TRUE(sheet->GetCellsInRect({0, 16, 60, 39}, range));
  EXPECT_EQ(range, (CRectL{0, 0, 0, 2}));
}

TEST_F(CellSheets, ARowOfVariableCellsRunsAcross) {
  // Cells 10 and 20 wide and a third without an item, 8 wide, with gaps of 3 inside margins of 2 and 1; the row is
  // as high as the bounds inside the margins, 28.
  ItemSheet* sheet = Make({.frame = {0, 0, 100, 30},
                           .options = kCellSheet_OneDimension | kCellSheet_FlowRight | kCellSheet_SizeVariable,
                           .margins = {2, 1, 2, 1},
                           .cellSize = {8, 0},
                           .spacing = {3, 3},
                           .count = 3});
  // The item height of 5 is ignored, just as the width is in a column.
  sheet->GiveSizedItems({{10, 5}, {20, 5}});
  EXPECT_EQ(sheet->GetColumns(), 3);
  EXPECT_EQ(sheet->GetRows(), 1);
  EXPECT_EQ(sheet->GetCellRect({0, 0}), (CRectL{2, 1, 12, 29}));
  EXPECT_EQ(sheet->GetCellRect({1, 0}), (CRectL{15, 1, 35, 29}));
  EXPECT_EQ(sheet->GetCellRect({2, 0}), (CRectL{38, 1, 46, 29}));
  EXPECT_EQ(sheet->ComputeContentSize(), (CRectL{0, 0, 2 + 10 + 20 + 8 + 2 * 3 + 2, 30}));
  // Cell 0 spans 2 to 2 + 10 + 2 * 3 = 18, cell 1 15 to 41, cell 2 38 to the inset right edge, 46.
  const std::pair<std::int32_t, std::int32_t> probes[] = {{1, -1}, {2, 0},  {17, 0}, {18, 1},
                                                          {40, 1}, {41, 2}, {45, 2}, {46, -1}};
  for (const auto& [x, want] : probes) {
    std::int32_t index = 99;
    EXPECT_EQ(sheet->HitCell({x, 10}, index), want >= 0) << x;
    EXPECT_EQ(index, want) << x;
  }
  CPointL line;
  CPointL page;
  sheet->GetScrollSteps(line, page);
  // Across the flow the step is 16 and not a cell size, since there is no next row to move to.
  EXPECT_EQ(line, (CPointL{8, 16})) << "a row takes only the cell width";
  CPointL maximum;
  sheet->GetScrollMaximum(maximum);
  // The maximum equals the current position, which leaves no room to move down.
  EXPECT_EQ(maximum.y, sheet->GetScrollY()) << "a row never scrolls vertically";
}

TEST_F(CellSheets, ScrollStepsAreTheCellSizeAndAColumnNeverScrollsSideways) {
  ItemSheet* grid = Make({.frame = {0, 0, 80, 30}});
  CPointL line;
  CPointL page;
  grid->GetScrollSteps(line, page);
  EXPECT_EQ(line, (CPointL{20, 10}));
  // A page is the visible size less one line, 80 - 20 by 30 - 10, so one line stays in view.
  EXPECT_EQ(page, (CPointL{60, 20}));
  ItemSheet* column = Make({.frame = {0, 0, 80, 30}, .options = kCellSheet_OneDimension});
  column->GetScrollSteps(line, page);
  EXPECT_EQ(line, (CPointL{16, 10}));
  CPointL maximum;
  column->GetScrollMaximum(maximum);
  EXPECT_EQ(maximum.x, 0);
  // Ten rows of 12 without the last gap are 118 high, and 30 of them are visible at once.
  EXPECT_EQ(maximum.y, 10 * 12 - 2 - 30);
  ItemSheet* empty = Make({.frame = {0, 0, 80, 30}, .count = 0});
  empty->GetScrollSteps(line, page);
  // With no cells the grid is invalid, and both steps are 16 although the nominal size is still 20
  // x 10.
  EXPECT_EQ(line, (CPointL{16, 16}));
}

TEST_F(CellSheets, LayoutChangesReflowOnlyOnARealChange) {
  ItemSheet* sheet = Make({.frame = {0, 0, 80, 60}});
  // The hot cell serves as a marker: a reflow resets it to -1, so its survival shows that none
  // took place.
  sheet->SetHotCell(4, 0);
  sheet->SetCellSize({20, 10}, false, false);
  EXPECT_EQ(sheet->GetHotCell(), 4) << "nothing changed: no reflow";
  sheet->SetCellSize({30, 10}, false, false);
  EXPECT_EQ(sheet->GetHotCell(), -1);
  // Without margins, (80 + 4) / 34 = 2.
  EXPECT_EQ(sheet->GetColumns(), 2);
  sheet->SetCellCount(-3, 0, false);
  // A negative count is taken as 0.
  EXPECT_EQ(sheet->GetCellCount(), 0);
  sheet->SetSize(150, 60);
  EXPECT_EQ(sheet->GetColumns(), 4) << "a bounds change reflows: (150 + 4) div 34";
}

TEST_F(CellSheets, ACountChangeRedrawsOnlyWhereItReachesTheVisibleCells) {
  // 70 x 20 shows rows 0 and 1 of three columns, so cell 5 is the last one visible.
  ItemSheet* sheet = Make({.frame = {0, 0, 70, 20}});
  // Draws what creating the sheet left pending; otherwise the region would not start empty and the
  // first expectation would fail.
  root_.DrawPending();
  CRegion pending;
  // The second argument is the first cell that changed. Cell 6 begins row 2 at y = 24, below the
  // visible 20.
  sheet->SetCellCount(10, 6, false);
  root_.GetUpdateRegion(pending);
  EXPECT_TRUE(pending.IsEmpty()) << "the same count changed below the visible cells";
  sheet->SetCellCount(10, 5, false);
  root_.GetUpdateRegion(pending);
  EXPECT_FALSE(pending.IsEmpty()) << "the same count changed in a visible cell";
  // Clears the region again, since the redraw asked for by cell 5 would still be pending in the
  // next step.
  root_.DrawPending();
  sheet->SetCellCount(12, 8, true);
  EXPECT_EQ(sheet->GetCellCount(), 12);
  // 10 and 12 cells both need 4 rows of 3, so only the end of the last row fills up.
  EXPECT_EQ(sheet->GetRows(), 4);
  root_.GetUpdateRegion(pending);
  EXPECT_TRUE(pending.IsEmpty()) << "cells added below the visible ones";
  // Going down to 3 cells removes row 1, which is partly visible, so this change has to redraw.
  sheet->SetCellCount(3, 0, true);
  root_.GetUpdateRegion(pending);
  EXPECT_FALSE(pending.IsEmpty());
}

TEST_F(CellSheets, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  // The sheet is 30 high and its content 52, which leaves room for the scroll by 7. Its corner is
  // at (10, 10) in the window, hence the tens added to the pixel positions below.
  ItemSheet* sheet = Make({.frame = {10, 10, 90, 40}, .margins = {5, 3, 5, 3}});
  sheet->GiveItems(6);
  sheet->SelectOnly({1, 4});
  // Unscrolled, then scrolled so that the top row is cut.
  for (const std::int32_t scroll : {0, 7}) {
    sheet->ScrollTo({0, scroll});
    // Finishes any drawing the scroll caused, so that the reference picture comes from one full
    // redraw on a cleared surface.
    root_.DrawPending();
    root_.Clear(0xFFFFFF);
    sheet->Invalidate();
    root_.DrawPending();
    const auto full = root_.Pixels();
    if (scroll == 0) {
      // Cell 1 starts at 5 + 24 = 29 across and 3 down; five pixels further in is its selected
      // background.
      EXPECT_EQ(root_.Pixel(10 + 29 + 5, 10 + 3 + 5), testing::kSelectedColour);
      EXPECT_EQ(root_.Pixel(10 + 29, 10 + 3), 0xFF0000u) << "the mark of a selected item is red";
      EXPECT_EQ(root_.Pixel(10 + 26, 10 + 5), 0x000000u) << "the gaps are black";
    }
    // Parts in the window's coordinates, crossing gaps, margins, the short last row and cells without items.
    for (const CRectL part : {CRectL{30, 10, 50, 30}, CRectL{10, 15, 70, 22}, CRectL{34, 22, 90, 40},
                              CRectL{36, 23, 38, 26}, CRectL{10, 30, 90, 40}, CRectL{80, 10, 90, 40}}) {
      // A different colour from the one under the reference. A pixel of the part that the partial
      // redraw leaves out stays green and no longer matches the full picture.
      root_.Clear(0x00FF00);
      CRegion local(part);
      // The conversion changes the region in place; the sheet expects its own coordinates, which
      // also depend on the scroll position.
      sheet->ContextToLocal(local);
      sheet->InvalidateRegion(local);
      root_.DrawPending();
      // Only pixels inside the part are compared. Everything around it may still be green.
      for (std::int32_t y = part.top; y < part.bottom; ++y) {
        for (std::int32_t x = part.left; x < part.right; ++x) {
          // The pixels are stored row by row, and 200 is the width of the root.
          const std::size_t at = static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x);
          ASSERT_EQ(root_.Pixel(x, y), full[at])
              << x << "," << y << " in part " << part.left << "," << part.top << " scrolled by " << scroll;
        }
      }
    }
  }
  // Still at the second scroll position: none of the redraws moved the content.
  EXPECT_EQ(sheet->GetScrollY(), 7);
}

TEST(CellSheetLayout, APlainSheetHasNoCellsOnceInitialized) {
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(300, 200);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* sheet = dynamic_cast<CCellSheet*>(BuildFromLayoutText(
      context,
      "CCellSheet(width: 100, height: 80, view_id: 3, cell_size: 20, cell_spacing_y: 4, cell_count: 12, "
      "frame_size: 2, frame_size_left: 6, cell_multi_select: true, cell_options: kCellSheet_FlowRight);"));
  // The cast gives null if nothing was built or the view is of another class, and the test must
  // stop before using it.
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetCellCount(), 12);
  // The single value sets both directions, while the spacing below is given for y only and stays 0
  // across.
  EXPECT_EQ(sheet->GetNominalCellSize(), (CPointL{20, 20}));
  EXPECT_EQ(sheet->GetSpacing(), (CPointL{0, 4}));
  // The common value fills all four sides and the one for the left then replaces its own side.
  EXPECT_EQ(sheet->GetMargins(), (CRectL{6, 2, 2, 2}));
  // The separate multi-select property is added to the flags from cell_options and does not
  // replace them.
  EXPECT_EQ(sheet->GetCellOptions(), kCellSheet_FlowRight | kCellSheet_MultiSelect);
  EXPECT_EQ(sheet->GetBinding(), 0xC303u);
  // The values from the text have to be read before this call: initialization takes the cell count
  // of a plain sheet from 12 to 0, and without cells the grid cannot be valid.
  sheet->Initialize();
  EXPECT_EQ(sheet->GetCellCount(), 0);
  EXPECT_FALSE(sheet->IsGridValid());
}

}  // namespace
}  // namespace Tarvo
