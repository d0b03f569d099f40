// The Lens Flare layouts as the module carries them: the dialog's 256 x 256 preview pane, brightness slider over
// the engine's range and four lens radios with the zoom lens on, and the precise-centre dialog's two number fields,
// and its buttons; every view under its id and class, apart from its siblings and labelled.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/lensflare/lens_flare.h"
#include "framework/controls/group_pane.h"

namespace Project::layout_check {
namespace {

using LensFlareLayout = LayoutTest;

constexpr IdClass kLensFlareViews[] = {
    {"Project/Dialog/OKButton", "CPushButton"},      {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},  {"Project/Dialog/Brightness", "PEditSlider"},
    {"LensFlareFilter/LensGroup", "CGroupPane"},     {"LensFlare/Dialog/50", "CRadioButton"},
    {"LensFlare/Dialog/MoviePrime", "CRadioButton"}, {"LensFlare/Dialog/35", "CRadioButton"},
    {"LensFlare/Dialog/105", "CRadioButton"},
};

constexpr IdClass kPreciseViews[] = {
    {"PreciseFlareCenter/X", "CEditNumber"},
    {"PreciseFlareCenter/Y", "CEditNumber"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
};

TEST_F(LensFlareLayout, TheDialogHasItsPaneSliderAndRadiosApartAndLabelled) {
  const LoadedLayout layout("LensFlare.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kLensFlareViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Brightness"), (Range{kLensFlareMinBrightness, kLensFlareMaxBrightness}));
  const Tarvo::CRectL pane = layout.Find("Project/Dialog/PreviewPane")->GetFrame();
  EXPECT_EQ(pane.Width(), kLensFlarePreviewSide);
  EXPECT_EQ(pane.Height(), kLensFlarePreviewSide);
  auto* group = dynamic_cast<Tarvo::CGroupPane*>(layout.Find("LensFlareFilter/LensGroup"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetSelectedID(), Tarvo::CObjID("LensFlare/Dialog/50"));
}

TEST_F(LensFlareLayout, ThePreciseCentreDialogHasItsFieldsAndButtons) {
  const LoadedLayout layout("PreciseFlareCenter.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PPreciseFlareCenterDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kPreciseViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
}

}  // namespace
}  // namespace Project::layout_check
