// The Mezzotint dialog on a display, worked with xdotool: a type chosen from the pop-up, whose keyboard passes over
// the separators, the preview zoomed and panned; OK gives the image of the recorded replay, and Escape, which the
// filter answers as stopped, changes nothing.
#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

class MezzotintDialog : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(MezzotintDialog, LongLinesThenOKGivesTheImageOfTheReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Mezzotint", "Mezzotint", doc, {"MztT=MdmD"}, [](const Descriptor& window) {
    // The seventh item that can be chosen is Long Lines, item 8.
    return ChoosePopupItem(window, "Project/Dialog/Type/Popup", 7) + ZoomAndPan(window) + ClickOK(window);
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedEnum(run, "MztT"), "LngL");
  ExpectReplayEquals("Mezzotint", original, doc, run);
}

TEST_P(MezzotintDialog, EscapeLeavesTheImageAsItWas) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Mezzotint", "Mezzotint", doc, {},
                                [](const Descriptor& window) { return ZoomAndPan(window) + "xdotool key Escape"; });
  EXPECT_FALSE(run.Ok());
  ExpectUnchanged(doc, original);
}

INSTANTIATE_TEST_SUITE_P(Depths, MezzotintDialog, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test::dialog_driver
