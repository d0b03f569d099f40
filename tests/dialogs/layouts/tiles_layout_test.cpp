// Tiles' layout as the module carries it: the two fields with the engine's ranges, the fill group with its four
// radios, OK and Cancel, apart from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/tiles/tiles.h"

namespace Project::layout_check {
namespace {

using TilesLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"Tiles/NumberOfTiles", "CEditNumber"},
    {"Tiles/MaximumOffset", "CEditNumber"},
    {"Project/Tiles/FillEmptyAreaWith", "CGroupPane"},
    {"Project/Tiles/BackgroundColor", "CRadioButton"},
    {"Project/Tiles/ForegroundColor", "CRadioButton"},
    {"Project/Tiles/InverseImage", "CRadioButton"},
    {"Project/Tiles/UnalteredImage", "CRadioButton"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

struct RangeCase {
  const char* id;
  Range range;
};

constexpr RangeCase kRanges[] = {
    {"Tiles/NumberOfTiles", {kTilesMinNumber, kTilesMaxNumber}},
    {"Tiles/MaximumOffset", {kTilesMinOffset, kTilesMaxOffset}},
};

TEST_F(TilesLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Tiles.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  for (const RangeCase& c : kRanges) EXPECT_EQ(layout.ReadRange(c.id), c.range) << c.id;
}

}  // namespace
}  // namespace Project::layout_check
