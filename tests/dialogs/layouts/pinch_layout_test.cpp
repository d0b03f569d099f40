// Pinch's layout as the module carries it: the preview, the 128 x 128 picture and the amount, apart and labelled,
// with the amount's range equal to the engine's.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/pinch/pinch.h"

namespace Project::layout_check {
namespace {

using PinchLayout = LayoutTest;

constexpr IdClass kPinchViews[] = {
    {"Project/Dialog/PreviewScroller", "PPreviewScroller"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/ZoomPanel", "CZoomPanel"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/StaticView", "PStaticView"},
    {"Project/Dialog/Amount", "PEditSlider"},
};

TEST_F(PinchLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Pinch.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kPinchViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(Lines(layout.CheckFieldsCanTakeTheTarget()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Amount"), (Range{kPinchMinAmount, kPinchMaxAmount}));
  const Tarvo::CRectL picture = layout.Find("Project/Dialog/StaticView")->GetFrame();
  EXPECT_EQ(picture.Width(), 128);
  EXPECT_EQ(picture.Height(), 128);
}

}  // namespace
}  // namespace Project::layout_check
