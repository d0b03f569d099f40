// The Polar Coordinates dialog on a display, worked with xdotool: the other radio chosen, the preview zoomed and
// panned; OK gives the image of the recorded replay, Escape changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class PolarDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(PolarDialog, PolarToRectangularThenOKGivesTheImageOfTheReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Polar", "Polar Coordinates", doc, {}, [](const Descriptor& window) {
    return Click(window, "Project/Dialog/PolarToRectangular") + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedEnum(run, "Cnvr"), "PlrR");
  ExpectReplayEquals("Polar", original, doc, run);
}

TEST_P(PolarDialog, EscapeAfterAChoiceLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Polar", "Polar Coordinates", doc, {}, [](const Descriptor& window) {
    return Click(window, "Project/Dialog/PolarToRectangular") + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, PolarDialog, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test::dialog_driver
