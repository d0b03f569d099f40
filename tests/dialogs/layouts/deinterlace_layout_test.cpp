// De-Interlace's layout as the module carries it: both groups with their two radios each, OK and Cancel, apart
// from each other and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/deinterlace/deinterlace.h"

namespace Project::layout_check {
namespace {

using DeinterlaceLayout = LayoutTest;

constexpr IdClass kViews[] = {
    {"Project/Deinterlace/InterlaceGroup", "CGroupPane"}, {"Project/Deinterlace/OddFields", "CRadioButton"},
    {"Project/Deinterlace/EvenFields", "CRadioButton"},   {"Project/Deinterlace/FieldGroup", "CGroupPane"},
    {"Project/Deinterlace/Duplication", "CRadioButton"},  {"Project/Deinterlace/Interpolation", "CRadioButton"},
    {"Project/Dialog/OKButton", "CPushButton"},           {"Project/Dialog/CancelButton", "CPushButton"},
};

TEST_F(DeinterlaceLayout, EveryControlIsThereApartAndLabelled) {
  const LoadedLayout layout("Deinterlace.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
}

}  // namespace
}  // namespace Project::layout_check
