// The Extrude dialog on a display: every control changed, the numbers typed and confirmed by clicking OK, gives
// the image of the printed replay line, with a selection and an alpha plane; Escape leaves the image and the kept
// values as they were.
#include <gtest/gtest.h>

#include "option_dialog_driver.h"

namespace standin::test {
namespace {

using ExtrudeDisplay = OptionDialogDisplay;

constexpr const char* kTitle = "Extrude";

TEST_F(ExtrudeDisplay, EveryControlChangedGivesTheImageOfTheReplayLineAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(8, 120, 90);
  Document doc = CopyOf(original);
  const std::vector<std::string> start{"ExtS=30", "ExtD=30", "ExtF=false", "ExtM=false", "ExtT=blocks", "ExtR=random"};
  const RunResult run = RunWith("Extrude", kTitle, doc, start, [](const Descriptor& window) {
    return ClickLeft(window, "ExtrudeFilter/Dialog/SolidFrontFaces") +
           ClickLeft(window, "ExtrudeFilter/Dialog/MaskImcompleteBlocks") +
           Click(window, "ExtrudeFilter/Dialog/Pyramids") + Click(window, "ExtrudeFilter/Dialog/Level-based") +
           Click(window, "ExtrudeFilter/Dialog/Blocks") + TypeInto(window, "ExtrudeFilter/Dialog/SizeEdit", "12") +
           TypeInto(window, "ExtrudeFilter/Dialog/DepthEdit", "45") + Click(window, "Project/Dialog/OKButton");
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run, "FlRs"), "ExtS=12 ExtD=45 ExtF=true ExtM=true ExtT=Blks ExtR=LvlB");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Extrude", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Extrude", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Click(window, "ExtrudeFilter/Dialog/Pyramids") + TypeInto(window, "ExtrudeFilter/Dialog/SizeEdit", "99") +
           "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  Document kept = CopyOf(original);
  const RunResult again = RunWith("Extrude", kTitle, kept, {},
                                  [](const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); });
  ASSERT_TRUE(again.Ok()) << again.result;
  EXPECT_EQ(ReplayLine(again, "FlRs"), "ExtS=12 ExtD=45 ExtF=true ExtM=true ExtT=Blks ExtR=LvlB");
}

}  // namespace
}  // namespace standin::test
