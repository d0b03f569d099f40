// Extrude's layout as the module carries it: both groups with their radios, the size and depth fields with the
// engine's ranges, the two check boxes, OK and Cancel, apart from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/extrude/extrude.h"

namespace Project::layout_check {
namespace {

using ExtrudeLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"ExtrudeFilter/TypeGroup", "CGroupPane"},
    {"ExtrudeFilter/Dialog/Blocks", "CRadioButton"},
    {"ExtrudeFilter/Dialog/Pyramids", "CRadioButton"},
    {"ExtrudeFilter/Dialog/SizeEdit", "CEditNumber"},
    {"ExtrudeFilter/Dialog/DepthEdit", "CEditNumber"},
    {"ExtrudeFilter/DepthGroup", "CGroupPane"},
    {"ExtrudeFilter/Dialog/Random", "CRadioButton"},
    {"ExtrudeFilter/Dialog/Level-based", "CRadioButton"},
    {"ExtrudeFilter/Dialog/SolidFrontFaces", "CCheckButton"},
    {"ExtrudeFilter/Dialog/MaskImcompleteBlocks", "CCheckButton"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

struct RangeCase {
  const char* id;
  Range range;
};

constexpr RangeCase kRanges[] = {
    {"ExtrudeFilter/Dialog/SizeEdit", {kExtrudeMinSize, kExtrudeMaxSize}},
    {"ExtrudeFilter/Dialog/DepthEdit", {kExtrudeMinDepth, kExtrudeMaxDepth}},
};

TEST_F(ExtrudeLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Extrude.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  for (const RangeCase& c : kRanges) EXPECT_EQ(layout.ReadRange(c.id), c.range) << c.id;
}

}  // namespace
}  // namespace Project::layout_check
