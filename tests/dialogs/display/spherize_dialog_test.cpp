// The Spherize dialog on a display, worked with xdotool: the amount dragged and then typed, the mode chosen from
// its pop-up, the preview zoomed and panned, and OK clicked give the image of the replay line at 8, 16 and 32 bits;
// Escape leaves the image unchanged.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class SpherizeDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpherizeDialog, EveryControlChangedThenOKGivesTheImageOfItsReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Spherize", "Spherize", doc, {}, [](const Descriptor& window) {
    return DragAlong(window, "Project/Dialog/Amount", 0.98, 0.3) +
           ChoosePopupItem(window, "Project/Dialog/Mode/Popup", 3) + ZoomButton(window, true) + Pan(window, 30, 20) +
           TypeInto(window, "Project/Dialog/Amount", "-60", false) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedInteger(run, "Amnt"), -60);
  EXPECT_EQ(RecordedEnum(run, "SphM"), "VrtO");
  ExpectReplayEquals("Spherize", original, doc, run);
}

TEST_P(SpherizeDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Spherize", "Spherize", doc, {}, [](const Descriptor& window) {
    return ChoosePopupItem(window, "Project/Dialog/Mode/Popup", 2) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, SpherizeDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::dialog_driver
