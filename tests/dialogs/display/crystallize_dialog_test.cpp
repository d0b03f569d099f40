// The Crystallize dialog on a display, worked with xdotool: the cell size dragged and then typed and confirmed by
// clicking OK, with the preview zoomed out (smaller cells) and in again and panned, gives the image of its replay
// line at 8, 16 and 32 bits; Escape leaves the image unchanged.
#include "distort_dialog_rig.h"

namespace standin::test::rig {
namespace {

class CrystallizeDialog : public DialogRig, public ::testing::WithParamInterface<int> {};

TEST_P(CrystallizeDialog, ATypedCellSizeConfirmedByClickingOKGivesTheImageOfItsReplay) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("Crystallize", "Crystallize", doc, {},
              {Drag("Project/Dialog/CellSize", 0.02, 0.3), ZoomButton(false), ZoomButton(true), ZoomButton(true),
               Pan(25, -25), Type("Project/Dialog/CellSize", "17", false), PressOK()});
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(Recorded(run, "ClSz"), 17);
  ExpectReplayEquals("Crystallize", original, doc, run);
}

TEST_P(CrystallizeDialog, EscapeAfterAChangeLeavesTheImageAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run =
      RunWith("Crystallize", "Crystallize", doc, {}, {Type("Project/Dialog/CellSize", "40", true), Keys("Escape")});
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(original, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, CrystallizeDialog, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test::rig
