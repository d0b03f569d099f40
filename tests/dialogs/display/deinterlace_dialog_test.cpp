// The De-Interlace dialog on a display: both choices made by clicks give the image of the printed replay line, at
// 8, 16 and 32 bits with a selection and an alpha plane; Escape leaves the image and the kept choices as they were.
#include <gtest/gtest.h>

#include "option_dialog_driver.h"

namespace standin::test {
namespace {

class DeinterlaceDisplay : public OptionDialogDisplay, public ::testing::WithParamInterface<int> {};

constexpr const char* kTitle = "De-Interlace";

TEST_P(DeinterlaceDisplay, ChosenFieldsGiveTheImageOfTheReplayLineAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(GetParam(), 100, 80);
  Document doc = CopyOf(original);
  const RunResult run =
      RunWith("Deinterlace", kTitle, doc, {"IntE=odd", "IntC=interpolate"}, [](const Descriptor& window) {
        return Click(window, "Project/Deinterlace/EvenFields") + Click(window, "Project/Deinterlace/Duplication") +
               Click(window, "Project/Dialog/OKButton");
      });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run), "IntE=ElmE IntC=CrtD");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Deinterlace", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Deinterlace", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Click(window, "Project/Deinterlace/OddFields") + Click(window, "Project/Deinterlace/Interpolation") +
           "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  Document kept = CopyOf(original);
  const RunResult again = RunWith("Deinterlace", kTitle, kept, {},
                                  [](const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); });
  ASSERT_TRUE(again.Ok()) << again.result;
  EXPECT_EQ(ReplayLine(again), "IntE=ElmE IntC=CrtD");
  ExpectSamePlanes(kept, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, DeinterlaceDisplay, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test
