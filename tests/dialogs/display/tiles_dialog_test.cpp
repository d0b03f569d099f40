// The Tiles dialog on a display: the fill chosen by clicks and both numbers typed and confirmed by clicking OK
// give the image of the printed replay line, with a selection and an alpha plane; Escape leaves the image and the
// kept values as they were.
#include <gtest/gtest.h>

#include "option_dialog_driver.h"

namespace standin::test {
namespace {

using TilesDisplay = OptionDialogDisplay;

constexpr const char* kTitle = "Tiles";

TEST_F(TilesDisplay, TypedNumbersAndTheChosenFillGiveTheImageOfTheReplayLineAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(8, 120, 90);
  Document doc = CopyOf(original);
  const RunResult run =
      RunWith("Tiles", kTitle, doc, {"TlNm=10", "TlOf=10", "FlCl=background"}, [](const Descriptor& window) {
        return Click(window, "Project/Tiles/ForegroundColor") + Click(window, "Project/Tiles/UnalteredImage") +
               Click(window, "Project/Tiles/InverseImage") + TypeInto(window, "Tiles/NumberOfTiles", "7") +
               TypeInto(window, "Tiles/MaximumOffset", "35") + Click(window, "Project/Dialog/OKButton");
      });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run, "FlRs"), "TlNm=7 TlOf=35 FlCl=FlIn");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Tiles", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Tiles", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Click(window, "Project/Tiles/BackgroundColor") + TypeInto(window, "Tiles/NumberOfTiles", "50") +
           "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  Document kept = CopyOf(original);
  const RunResult again = RunWith("Tiles", kTitle, kept, {},
                                  [](const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); });
  ASSERT_TRUE(again.Ok()) << again.result;
  EXPECT_EQ(ReplayLine(again, "FlRs"), "TlNm=7 TlOf=35 FlCl=FlIn");
}

}  // namespace
}  // namespace standin::test
