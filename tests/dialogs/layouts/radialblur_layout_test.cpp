// Radial Blur's layout as the module carries it: every control under its id and class, apart from its siblings and
// labelled, the amount's range equal to the engine's, and a picture of exactly 128 x 128 whose spin and good radios
// start on.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/radialblur/radial_blur.h"
#include "framework/controls/group_pane.h"

namespace Project::layout_check {
namespace {

using RadialBlurLayout = LayoutTest;

constexpr IdClass kRadialBlurViews[] = {
    {"Project/Dialog/OKButton", "CPushButton"},  {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/Amount", "PEditSlider"},    {"Project/Dialog/StaticView", "PStaticView"},
    {"RadialBlur/MethodGroup", "CGroupPane"},    {"RadialBlur/QualityGroup", "CGroupPane"},
    {"RadialBlur/Dialog/Spin", "CRadioButton"},  {"RadialBlur/Dialog/Zoom", "CRadioButton"},
    {"RadialBlur/Dialog/Draft", "CRadioButton"}, {"RadialBlur/Dialog/Good", "CRadioButton"},
    {"RadialBlur/Dialog/Best", "CRadioButton"},
};

TEST_F(RadialBlurLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRange) {
  const LoadedLayout layout("RadialBlur.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kRadialBlurViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Amount"), (Range{kRadialBlurMinAmount, kRadialBlurMaxAmount}));
  const Tarvo::CRectL picture = layout.Find("Project/Dialog/StaticView")->GetFrame();
  EXPECT_EQ(picture.Width(), 128);
  EXPECT_EQ(picture.Height(), 128);
  for (const auto& [group, on] : {std::pair{"RadialBlur/MethodGroup", "RadialBlur/Dialog/Spin"},
                                  std::pair{"RadialBlur/QualityGroup", "RadialBlur/Dialog/Good"}}) {
    auto* pane = dynamic_cast<Tarvo::CGroupPane*>(layout.Find(group));
    ASSERT_NE(pane, nullptr) << group;
    EXPECT_EQ(pane->GetSelectedID(), Tarvo::CObjID(on)) << group;
  }
}

}  // namespace
}  // namespace Project::layout_check
