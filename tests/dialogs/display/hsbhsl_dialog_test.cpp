// The HSB/HSL dialog on a display: both models chosen by clicks give the image of the printed replay line, at 8
// and 16 bits with a selection and an alpha plane; Escape leaves the image and the kept models as they were.
#include <gtest/gtest.h>

#include "option_dialog_driver.h"

namespace standin::test {
namespace {

class HsbHslDisplay : public OptionDialogDisplay, public ::testing::WithParamInterface<int> {};

constexpr const char* kTitle = "HSB/HSL Parameters";

TEST_P(HsbHslDisplay, ChosenModelsGiveTheImageOfTheReplayLineAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(GetParam(), 120, 90);
  Document doc = CopyOf(original);
  const RunResult run = RunWith("Hsbhsl", kTitle, doc, {"Inpt=rgb", "Otpt=hsb"}, [](const Descriptor& window) {
    return Click(window, "HSBHSL/Input/HSB") + Click(window, "HSBHSL/Input/HSL") + Click(window, "HSBHSL/Output/RGB") +
           Click(window, "Project/Dialog/OKButton");
  });
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(ReplayLine(run), "Inpt=HSLC Otpt=RGBC");
  EXPECT_FALSE(SamePlanes(doc, original));
  Document replayed = CopyOf(original);
  ASSERT_TRUE(Module().Replay("Hsbhsl", replayed, run.recorded).Ok());
  ExpectSamePlanes(doc, replayed);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("Hsbhsl", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Click(window, "HSBHSL/Input/RGB") + Click(window, "HSBHSL/Output/HSB") + "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  // The models the cancelled dialog opened with are still the ones a plain run takes.
  Document kept = CopyOf(original);
  const RunResult again = RunWith("Hsbhsl", kTitle, kept, {},
                                  [](const Descriptor& window) { return Click(window, "Project/Dialog/OKButton"); });
  ASSERT_TRUE(again.Ok()) << again.result;
  EXPECT_EQ(ReplayLine(again), "Inpt=HSLC Otpt=RGBC");
  ExpectSamePlanes(kept, doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, HsbHslDisplay, ::testing::Values(8, 16));

}  // namespace
}  // namespace standin::test
