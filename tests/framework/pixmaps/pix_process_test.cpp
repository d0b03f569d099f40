/*
 * Checks how an area is cut into cells along a reference grid, and how a staged process works
 * through such cells. A process counts stages over all its cells; a callback after a stage can
 * halt the run, and a later call carries on from the counts kept in the process. The quiet steps
 * advance without a callback and report how many stages they did.
 */
#include "framework/pixmaps/pix_process.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo::testing {
namespace {

TEST(PixGrid, CellsLineUpWithTheReferenceGrid) {
  struct Case {
    std::int32_t left, right, cellLeft, cellWidth;
    std::vector<std::pair<int, int>> cells;
  };
  // Cell edges lie at cellLeft plus multiples of the width, also below zero, so -5..40 with width
  // 16 is cut at 0, 16 and 32, leaving short cells at both ends.
  const Case cases[] = {
      {10, 300, 0, 128, {{10, 128}, {128, 256}, {256, 300}}},
      {0, 256, 0, 128, {{0, 128}, {128, 256}}},
      {-5, 40, 0, 16, {{-5, 0}, {0, 16}, {16, 32}, {32, 40}}},
      {20, 30, 0, 16, {{20, 30}}},
      {17, 40, 0, 16, {{17, 32}, {32, 40}}},   // one past a boundary: a first cell one short
      {3, 6, 5, 0, {{3, 4}, {4, 5}, {5, 6}}},  // no cell width: one column per pixel
      {30, 30, 0, 16, {}},
      {30, 10, 0, 16, {}},
  };
  for (const Case& c : cases) {
    CPixGrid grid;
    grid.SetUp(CRectL{c.left, 0, c.right, 1}, CRectL{c.cellLeft, 0, c.cellLeft + c.cellWidth, 1});
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < grid.GetColumns(); ++column) {
      const CRectL cell = grid.CellRect(column, 0);
      cells.emplace_back(cell.left, cell.right);
    }
    EXPECT_EQ(cells, c.cells) << c.left << ".." << c.right;
  }
  CPixGrid inside;
  inside.SetUp(CRectL{20, 0, 30, 1}, CRectL{0, 0, 16, 1});
  // An area within one grid cell counts as a first cell with no last one: 20..30 lies inside
  // 16..32, so its 10 pixels are all first width.
  EXPECT_EQ(inside.GetLastWidth(), 0);
  EXPECT_EQ(inside.GetFirstWidth(), 10);
}

// Counts calls and says stop at a chosen one.
struct Stopper {
  int calls = 0;
  int stopAt = 0;
};

bool CountAndMaybeStop(std::uint32_t, std::uintptr_t user) {
  auto& stopper = *reinterpret_cast<Stopper*>(user);  // NOLINT(performance-no-int-to-ptr)
  // The count goes up before the comparison, so stopAt 1 stops at the first call and 0 never
  // stops.
  return ++stopper.calls != stopper.stopAt;
}

class StagedProcess : public CPixProcess {
 public:
  StagedProcess(std::int32_t columns, std::int32_t rows, std::uint32_t stages) {
    // Cells of one by one pixel make the bounds equal to the number of columns and rows.
    SetUpCells(CRectL{0, 0, columns, rows}, 1, 1);
    SetMaxStage(stages);
  }
};

TEST(PixProcess, RunsStopWhenTheCallbackSaysSoAndResumeLater) {
  StagedProcess process(3, 2, 2);
  // 3 columns * 2 rows * 2 stages = 12.
  EXPECT_EQ(process.StagesTotal(), 12u);
  Stopper stopper{0, 3};
  std::int32_t done = 0;
  EXPECT_FALSE(process.RunAll(&done, &CountAndMaybeStop, reinterpret_cast<std::uintptr_t>(&stopper)));
  // The stage whose callback says stop is already done and counted.
  EXPECT_EQ(done, 3);
  EXPECT_EQ(process.StagesDone(), 3u);
  EXPECT_EQ(process.StagesLeft(), 9u);
  EXPECT_EQ(process.CellStage(1, 0), 1u);
  // The same stopper serves again: its calls go on from 4 to 12 and never meet 3. The done count
  // is added to, not reset, so it ends at the full 12.
  EXPECT_TRUE(process.RunAll(&done, &CountAndMaybeStop, reinterpret_cast<std::uintptr_t>(&stopper)));
  EXPECT_EQ(done, 12);

  // A finished cell neither calls back nor counts.
  EXPECT_TRUE(process.StepCell(0, 0, &done, &CountAndMaybeStop, reinterpret_cast<std::uintptr_t>(&stopper)));
  EXPECT_EQ(stopper.calls, 12);
  EXPECT_EQ(done, 12);
}

TEST(PixProcess, WithoutStagesEveryCellIsFinished) {
  StagedProcess process(2, 2, 0);
  Stopper stopper{0, 1};
  std::int32_t done = 0;
  // This stopper would halt at its first call, so a true result also shows that the callback was
  // not reached.
  EXPECT_TRUE(process.StepCell(1, 1, &done, &CountAndMaybeStop, reinterpret_cast<std::uintptr_t>(&stopper)));
  EXPECT_EQ(stopper.calls, 0);
  EXPECT_EQ(process.CellStage(1, 1), 0u);

  StagedProcess empty(0, 0, 5);
  EXPECT_TRUE(empty.RunAll(&done, nullptr, 0));
  EXPECT_EQ(empty.StagesTotal(), 0u);
  EXPECT_EQ(empty.StepAnyQuiet(), 0u);
}

TEST(PixProcess, QuietStepsAdvanceTheCellsRowByRow) {
  StagedProcess process(2, 2, 1);
  const std::pair<int, int> order[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& [column, row] : order) {
    // Each call does one stage of one cell, moving along the columns before the next row, and
    // returns 0 once the block is finished.
    EXPECT_EQ(process.StepBlockQuiet(0, 0, 2, 2), 1u);
    EXPECT_EQ(process.CellStage(column, row), 1u);
  }
  EXPECT_EQ(process.StepBlockQuiet(0, 0, 2, 2), 0u);
  EXPECT_EQ(process.StagesDone() + process.StagesLeft(), process.StagesTotal());
}

}  // namespace
}  // namespace Tarvo::testing
