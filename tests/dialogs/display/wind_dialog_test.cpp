// The Wind dialog on a display, worked with xdotool: a method and a direction chosen, the preview zoomed and
// panned. Wind draws from the one shared random sequence, so the dialog's run is the first of its process and the
// replay runs in a fresh one, the command line's: the two images are equal byte for byte.
#include "editor/descriptor.h"
#include "filter_dialog_driver.h"
#include "runner/runner_process.h"

namespace standin::test::dialog_driver {
namespace {

class WindDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindDialog, StaggerFromTheLeftThenOKGivesTheImageOfTheReplayInAFreshProcess) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Wind", "Wind", doc, {}, [](const Descriptor& window) {
    return Click(window, "WindBlur/Dialog/Blast") + Click(window, "WindBlur/Dialog/Stagger") +
           Click(window, "Wind/Dialog/FromLeft") + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedEnum(run, "WndM"), "Stgr");
  EXPECT_EQ(RecordedEnum(run, "Drct"), "Rght");
  ASSERT_TRUE(run.recorded);

  TemporaryFolder folder;
  Document image = CopyOf(original);
  image.selection.reset();
  WriteLvd(folder / "in.lvd", image);
  Document mask = MakeDocument(ImageMode::Grey, 8, original.width, original.height);
  mask.planes[0].assign(original.selection->begin(), original.selection->end());
  WriteLvd(folder / "mask.lvd", mask);
  const Outcome replay =
      RunRunner("filter Wind in.lvd out.lvd --mask mask.lvd " + DescribeDescriptor(*run.recorded), folder);
  ASSERT_EQ(replay.exit, 0) << replay.err << replay.out;
  const Document replayed = ReadLvd(folder / "out.lvd");
  ASSERT_EQ(replayed.PlaneCount(), doc.PlaneCount());
  for (int p = 0; p < doc.PlaneCount(); ++p) EXPECT_EQ(doc.planes[p], replayed.planes[p]) << "plane " << p;
}

TEST_P(WindDialog, EscapeAfterAChoiceLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Wind", "Wind", doc, {}, [](const Descriptor& window) {
    return Click(window, "WindBlur/Dialog/Blast") + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, kUserCancelled);
  ExpectUnchanged(doc, original);
}

// The filter takes 8-bit documents only.
INSTANTIATE_TEST_SUITE_P(Depths, WindDialog, ::testing::Values(8));

}  // namespace
}  // namespace standin::test::dialog_driver
