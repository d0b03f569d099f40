// The Spherize dialog on a display, worked with xdotool: the amount dragged and then typed, the mode chosen from
// its pop-up, the preview zoomed and panned, and OK clicked give the image of the replay line at 8, 16 and 32 bits;
// Escape leaves the image unchanged.
#include "distort_dialog_rig.h"

namespace standin::test::rig {
namespace {

class SpherizeDialog : public DialogRig, public ::testing::WithParamInterface<int> {};

TEST_P(SpherizeDialog, EveryControlChangedThenOKGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("Spherize", "Spherize", doc, {},
              {Drag("Project/Dialog/Amount", 0.98, 0.3), Choose("Project/Dialog/Mode/Popup", 3), ZoomButton(true),
               Pan(30, 20), Type("Project/Dialog/Amount", "-60", false), PressOK()});
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded(run, "Amnt"), -60);
  EXPECT_EQ(RecordedEnum(run, "SphM"), "VrtO");
  ExpectReplayEquals("Spherize", original, doc, run);
}

TEST_P(SpherizeDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("Spherize", "Spherize", doc, {}, {Choose("Project/Dialog/Mode/Popup", 2), Keys("Escape")});
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(original, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, SpherizeDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::rig
