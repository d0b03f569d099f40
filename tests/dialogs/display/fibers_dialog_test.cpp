// The Fibers dialog on a display, worked with xdotool: both sliders dragged, Randomize pressed, the preview zoomed
// and panned; OK gives the image of the recorded replay, with the seed the dialog drew. Escape changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class FibersDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(FibersDialog, DraggedValuesAndANewSeedThenOKGiveTheImageOfTheReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Fibers", "Fibers", doc, {"RndS=7"}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Variance", 16, 1, 64) +
           DragSlider(window, "Project/Dialog/Strength", 4, 1, 64) + Click(window, "Project/Dialog/Randomize") +
           ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_GT(RecordedInteger(run, "Vrnc").value_or(0), 40) << "the drag moved the variance towards 64";
  EXPECT_GT(RecordedInteger(run, "Strg").value_or(0), 40) << "the drag moved the strength towards 64";
  EXPECT_NE(RecordedInteger(run, "RndS"), 7) << "Randomize drew a new seed";
  ExpectReplayEquals("Fibers", original, doc, run);
}

TEST_P(FibersDialog, EscapeAfterChangesLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Fibers", "Fibers", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/Variance", 16, 1, 64) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, FibersDialog, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test::dialog_driver
