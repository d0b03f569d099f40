// The Smart Blur dialog on a display, worked with xdotool: both sliders dragged, both pop-ups chosen, the preview
// zoomed and panned; OK gives the image of the recorded replay, Escape changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class SmartBlurDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SmartBlurDialog, DraggedValuesAndChosenItemsThenOKGiveTheImageOfTheReplay) {
  Document doc = Photo(GetParam(), 120, 90);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("SmartBlur", "Smart Blur", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Radius", 3, 0.1, 100) +
           DragSlider(window, "Project/Dialog/Threshold", 25, 0.1, 100) +
           ChoosePopupItem(window, "Project/Dialog/Quality/Popup", 3) +
           ChoosePopupItem(window, "Project/Dialog/Mode/Popup", 2) + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_GT(RecordedFloat(run, "Rds ").value_or(0), 50) << "the drag moved the radius towards 100";
  EXPECT_GT(RecordedFloat(run, "Thsh").value_or(0), 50) << "the drag moved the threshold towards 100";
  EXPECT_EQ(RecordedEnum(run, "SmBQ"), "SBQH");
  EXPECT_EQ(RecordedEnum(run, "SmBM"), "SBME");
  ExpectReplayEquals("SmartBlur", original, doc, run);
}

TEST_P(SmartBlurDialog, EscapeAfterChangesLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam(), 120, 90);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("SmartBlur", "Smart Blur", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Radius", 3, 0.1, 100) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

// The filter takes 8-bit documents only.
INSTANTIATE_TEST_SUITE_P(Depths, SmartBlurDialog, ::testing::Values(8));

}  // namespace
}  // namespace standin::test::dialog_driver
