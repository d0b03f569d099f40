// The ZigZag dialog on a display, worked with xdotool: the amount typed, the ridges dragged, the style chosen from
// its pop-up, the preview zoomed and panned, and OK clicked give the image of the replay line at 8, 16 and 32 bits;
// Escape leaves the image unchanged.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class ZigzagDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZigzagDialog, EveryControlChangedThenOKGivesTheImageOfItsReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("ZigZag", "ZigZag", doc, {}, [](const Descriptor& window) {
    return TypeInto(window, "Project/Dialog/Amount", "45", true) +
           DragAlong(window, "Project/Dialog/Ridges", 0.25, 0.6) +
           ChoosePopupItem(window, "Project/Dialog/Size/Popup", 2) + ZoomButton(window, true) +
           ZoomButton(window, true) + Pan(window, -50, 40) + TypeInto(window, "Project/Dialog/Ridges", "9", false) +
           ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedInteger(run, "Amnt"), 45);
  EXPECT_EQ(RecordedInteger(run, "NmbR"), 9);
  EXPECT_EQ(RecordedEnum(run, "ZZTy"), "OtFr");
  ExpectReplayEquals("ZigZag", original, doc, run);
}

TEST_P(ZigzagDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("ZigZag", "ZigZag", doc, {}, [](const Descriptor& window) {
    return DragAlong(window, "Project/Dialog/Amount", 0.55, 0.9) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, ZigzagDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::dialog_driver
