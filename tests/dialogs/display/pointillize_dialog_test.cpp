// The Pointillize dialog on a display, worked with xdotool: the cell size dragged, the preview zoomed out so that
// it renders with a scaled-down cell and panned; OK gives the image of the recorded replay with the size the user
// chose. Escape changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class PointillizeDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(PointillizeDialog, ADraggedCellSizeThenOKGivesTheImageOfTheReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Pointillize", "Pointillize", doc, {"FlRs=5"}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/CellSize", 5, 3, 300) + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_GT(RecordedInteger(run, "ClSz").value_or(0), 150) << "the drag moved the cell size towards 300";
  ExpectReplayEquals("Pointillize", original, doc, run);
}

TEST_P(PointillizeDialog, EscapeAfterChangesLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Pointillize", "Pointillize", doc, {}, [](const Descriptor& window) {
    return DragSlider(window, "Project/Dialog/CellSize", 5, 3, 300) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, PointillizeDialog, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test::dialog_driver
