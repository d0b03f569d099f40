// The Ripple dialog on a display, worked with xdotool: the amount dragged, the size chosen from its pop-up, the
// preview zoomed and panned; OK gives the image of the recorded replay, Escape changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class RippleDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(RippleDialog, ADraggedAmountAndALargeSizeThenOKGiveTheImageOfTheReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Ripple", "Ripple", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Amount", 100, -999, 999) +
           ChoosePopupItem(window, "Project/Dialog/Size/Popup", 3) + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_GT(RecordedInteger(run, "Amnt").value_or(0), 500) << "the drag moved the amount towards 999";
  EXPECT_EQ(RecordedEnum(run, "RplS"), "Lrg ");
  ExpectReplayEquals("Ripple", original, doc, run);
}

TEST_P(RippleDialog, EscapeAfterChangesLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Ripple", "Ripple", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Amount", 100, -999, 999) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, RippleDialog, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test::dialog_driver
