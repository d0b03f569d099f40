// The Crystallize dialog on a display, worked with xdotool: the cell size dragged and then typed and confirmed by
// clicking OK, with the preview zoomed out (smaller cells) and in again and panned, gives the image of its replay
// line at 8, 16 and 32 bits; Escape leaves the image unchanged.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class CrystallizeDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(CrystallizeDialog, ATypedCellSizeConfirmedByClickingOKGivesTheImageOfItsReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Crystallize", "Crystallize", doc, {}, [](const Descriptor& window) {
    return DragAlong(window, "Project/Dialog/CellSize", 0.02, 0.3) + ZoomButton(window, false) +
           ZoomButton(window, true) + ZoomButton(window, true) + Pan(window, 25, -25) +
           TypeInto(window, "Project/Dialog/CellSize", "17", false) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedInteger(run, "ClSz"), 17);
  ExpectReplayEquals("Crystallize", original, doc, run);
}

TEST_P(CrystallizeDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Crystallize", "Crystallize", doc, {}, [](const Descriptor& window) {
    return TypeInto(window, "Project/Dialog/CellSize", "40", true) + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, CrystallizeDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::dialog_driver
