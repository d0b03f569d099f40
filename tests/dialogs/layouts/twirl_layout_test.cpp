// Twirl's layout as the module carries it: every control under its id and class, apart from its siblings and
// labelled, the angle's field able to take the keyboard, and its range equal to the engine's.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/twirl/twirl.h"

namespace Project::layout_check {
namespace {

using TwirlLayout = LayoutTest;

constexpr IdClass kTwirlViews[] = {
    {"Project/Dialog/PreviewScroller", "PPreviewScroller"},
    {"Project/Dialog/PreviewPane", "PPreviewPane"},
    {"Project/Dialog/ZoomPanel", "CZoomPanel"},
    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},
    {"Project/Dialog/StaticView", "PStaticView"},
    {"Project/Dialog/Angle", "PEditSlider"},
};

TEST_F(TwirlLayout, EveryControlIsThereApartAndLabelledWithTheEnginesRange) {
  const LoadedLayout layout("Twirl.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kTwirlViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  EXPECT_EQ(Lines(layout.CheckFieldsCanTakeTheTarget()), "");
  EXPECT_EQ(layout.ReadRange("Project/Dialog/Angle"), (Range{kTwirlMinAngle, kTwirlMaxAngle}));
  const Tarvo::CRectL picture = layout.Find("Project/Dialog/StaticView")->GetFrame();
  EXPECT_EQ(picture.Width(), 128);
  EXPECT_EQ(picture.Height(), 128);
}

}  // namespace
}  // namespace Project::layout_check
