// The Pinch dialog on a display, worked with xdotool: an amount typed and confirmed by clicking OK, with a zoom and
// a pan of the preview between, gives the image of its replay line at 8, 16 and 32 bits; Escape leaves it unchanged.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class PinchDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(PinchDialog, ATypedAmountConfirmedByClickingOKGivesTheImageOfItsReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Pinch", "Pinch", doc, {}, [](const Descriptor& window) {
    return ZoomButton(window, true) + Pan(window, -40, -30) + ZoomButton(window, false) +
           DragAlong(window, "Project/Dialog/Amount", 0.75, 0.2) +
           TypeInto(window, "Project/Dialog/Amount", "-35", false) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedInteger(run, "Amnt"), -35);
  ExpectReplayEquals("Pinch", original, doc, run);
}

TEST_P(PinchDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Pinch", "Pinch", doc, {}, [](const Descriptor& window) {
    return TypeInto(window, "Project/Dialog/Amount", "90", true) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, PinchDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::dialog_driver
