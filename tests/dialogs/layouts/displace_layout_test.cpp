// Displace's layout as the module carries it: the two scale fields with the engine's range, both groups with
// their radios, the store check box, OK and Cancel, apart from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/displace/displace.h"

namespace Project::layout_check {
namespace {

using DisplaceLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"Displace/HorizontalScale", "CEditNumber"},
    {"Displace/VerticalScale", "CEditNumber"},
    {"Project/Displace/DisplacementMap", "CGroupPane"},
    {"Project/Displace/StretchToFit", "CRadioButton"},
    {"Project/Displace/Tile", "CRadioButton"},
    {"Project/Displace/Undefined", "CGroupPane"},
    {"Project/Displace/WrapAround", "CRadioButton"},
    {"Project/Displace/RepeatEdgePixels", "CRadioButton"},
    {"Project/Displace/StoreFileInDescriptor", "CCheckButton"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

struct RangeCase {
  const char* id;
  Range range;
};

constexpr RangeCase kRanges[] = {
    {"Displace/HorizontalScale", {kDisplaceMinScale, kDisplaceMaxScale}},
    {"Displace/VerticalScale", {kDisplaceMinScale, kDisplaceMaxScale}},
};

TEST_F(DisplaceLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Displace.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  for (const RangeCase& c : kRanges) EXPECT_EQ(layout.ReadRange(c.id), c.range) << c.id;
}

}  // namespace
}  // namespace Project::layout_check
