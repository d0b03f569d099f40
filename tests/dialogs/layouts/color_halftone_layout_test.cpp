// Color Halftone's layout as the module carries it: the radius and the four screen angles as fields with the
// engine's ranges, OK and Cancel, apart from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/colorhalftone/color_halftone.h"

namespace Project::layout_check {
namespace {

using ColorHalftoneLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"ColorHalftone/Radius", "CEditNumber"},        {"ColorHalftone/Channel1", "CEditNumber"},
    {"ColorHalftone/Channel2", "CEditNumber"},      {"ColorHalftone/Channel3", "CEditNumber"},
    {"ColorHalftone/Channel4", "CEditNumber"},      {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

struct RangeCase {
  const char* id;
  Range range;
};

constexpr RangeCase kRanges[] = {
    {"ColorHalftone/Radius", {kHalftoneMinRadius, kHalftoneMaxRadius}},
    {"ColorHalftone/Channel1", {kHalftoneMinAngle, kHalftoneMaxAngle}},
    {"ColorHalftone/Channel2", {kHalftoneMinAngle, kHalftoneMaxAngle}},
    {"ColorHalftone/Channel3", {kHalftoneMinAngle, kHalftoneMaxAngle}},
    {"ColorHalftone/Channel4", {kHalftoneMinAngle, kHalftoneMaxAngle}},
};

TEST_F(ColorHalftoneLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("ColorHalftone.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  for (const RangeCase& c : kRanges) EXPECT_EQ(layout.ReadRange(c.id), c.range) << c.id;
}

}  // namespace
}  // namespace Project::layout_check
