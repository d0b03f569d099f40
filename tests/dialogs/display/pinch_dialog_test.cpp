// The Pinch dialog on a display, worked with xdotool: an amount typed and confirmed by clicking OK, with a zoom and
// a pan of the preview between, gives the image of its replay line at 8, 16 and 32 bits; Escape leaves it unchanged.
#include "distort_dialog_rig.h"

namespace standin::test::rig {
namespace {

class PinchDialog : public DialogRig, public ::testing::WithParamInterface<int> {};

TEST_P(PinchDialog, ATypedAmountConfirmedByClickingOKGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("Pinch", "Pinch", doc, {},
              {ZoomButton(true), Pan(-40, -30), ZoomButton(false), Drag("Project/Dialog/Amount", 0.75, 0.2),
               Type("Project/Dialog/Amount", "-35", false), PressOK()});
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded(run, "Amnt"), -35);
  ExpectReplayEquals("Pinch", original, doc, run);
}

TEST_P(PinchDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Pinch", "Pinch", doc, {}, {Type("Project/Dialog/Amount", "90", true), Keys("Escape")});
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(original, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, PinchDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::rig
