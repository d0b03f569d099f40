// Crystallize's layout as the module carries it: the preview with its zoom panel and the cell size, apart and
// labelled, with the cell size's range equal to the engine's.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/crystallize/crystallize.h"

namespace Project::layout_check {
namespace {

using CrystallizeLayout = LayoutTest;

constexpr IdClass kCrystallizeViews[] = {
    {"Project/Dialog/PreviewScroller", "PPreviewScroller"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/ZoomPanel", "CZoomPanel"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/CellSize", "PEditSlider"},
};

TEST_F(CrystallizeLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Crystallize.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kCrystallizeViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(Lines(layout.CheckFieldsCanTakeTheTarget()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/CellSize"), (Range{kCrystallizeMinCellSize, kCrystallizeMaxCellSize}));
}

}  // namespace
}  // namespace Project::layout_check
