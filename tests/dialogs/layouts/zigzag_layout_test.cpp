// ZigZag's layout as the module carries it: the preview, the 128 x 128 picture, the amount and ridges and the style
// pop-up, apart and labelled, with both ranges equal to the engine's.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/zigzag/zigzag.h"

namespace Project::layout_check {
namespace {

using ZigzagLayout = LayoutTest;

constexpr IdClass kZigzagViews[] = {
    {"Project/Dialog/PreviewScroller", "PPreviewScroller"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/ZoomPanel", "CZoomPanel"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/StaticView", "PStaticView"},
    {"Project/Dialog/Amount", "PEditSlider"},
    {"Project/Dialog/Ridges", "PEditSlider"},
    {"Project/Dialog/Size/Popup", "CRadioPopup"},
};

TEST_F(ZigzagLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRanges) {
  const LoadedLayout layout("Zigzag.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kZigzagViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(Lines(layout.CheckFieldsCanTakeTheTarget()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Amount"), (Range{kZigzagMinAmount, kZigzagMaxAmount}));
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Ridges"), (Range{kZigzagMinRidges, kZigzagMaxRidges}));
  const Tarvo::CRectL picture = layout.Find("Project/Dialog/StaticView")->GetFrame();
  EXPECT_EQ(picture.Width(), 128);
  EXPECT_EQ(picture.Height(), 128);
}

}  // namespace
}  // namespace Project::layout_check
