// The ZigZag dialog on a display, worked with xdotool: the amount typed, the ridges dragged, the style chosen from
// its pop-up, the preview zoomed and panned, and OK clicked give the image of the replay line at 8, 16 and 32 bits;
// Escape leaves the image unchanged.
#include "distort_dialog_rig.h"

namespace standin::test::rig {
namespace {

class ZigzagDialog : public DialogRig, public ::testing::WithParamInterface<int> {};

TEST_P(ZigzagDialog, EveryControlChangedThenOKGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("ZigZag", "ZigZag", doc, {},
                                {Type("Project/Dialog/Amount", "45", true), Drag("Project/Dialog/Ridges", 0.25, 0.6),
                                 Choose("Project/Dialog/Size/Popup", 2), ZoomButton(true), ZoomButton(true),
                                 Pan(-50, 40), Type("Project/Dialog/Ridges", "9", false), PressOK()});
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded(run, "Amnt"), 45);
  EXPECT_EQ(Recorded(run, "NmbR"), 9);
  EXPECT_EQ(RecordedEnum(run, "ZZTy"), "OtFr");
  ExpectReplayEquals("ZigZag", original, doc, run);
}

TEST_P(ZigzagDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("ZigZag", "ZigZag", doc, {}, {Drag("Project/Dialog/Amount", 0.55, 0.9), Keys("Escape")});
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(original, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, ZigzagDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::rig
