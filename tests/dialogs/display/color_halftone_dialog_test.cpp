// The Color Halftone dialog on a display: the radius and the four angles typed and confirmed by clicking OK are
// what the filter runs with, as a plain run with the kept values shows, at 8, 16 and 32 bits with a selection and an
// alpha plane; Escape leaves the image and the kept values as they were.
#include <gtest/gtest.h>

#include "option_dialog_driver.h"

namespace standin::test {
namespace {

class ColorHalftoneDisplay : public OptionDialogDisplay, public ::testing::WithParamInterface<int> {};

constexpr const char* kTitle = "Color Halftone";

DialogActions Typing(const char* radius, const char* first, const char* second, const char* third, const char* fourth) {
  return [=](const Descriptor& window) {
    return TypeInto(window, "ColorHalftone/Radius", radius) + TypeInto(window, "ColorHalftone/Channel1", first) +
           TypeInto(window, "ColorHalftone/Channel2", second) + TypeInto(window, "ColorHalftone/Channel3", third) +
           TypeInto(window, "ColorHalftone/Channel4", fourth);
  };
}

DialogActions ThenOK(const DialogActions& actions) {
  return [=](const Descriptor& window) { return actions(window) + Click(window, "Project/Dialog/OKButton"); };
}

TEST_P(ColorHalftoneDisplay, TypedValuesAreTheOnesTheFilterRunsWithAndEscapeKeepsThem) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under tools/with-display";
  const Document original = PhotoWithSelectionAndAlpha(GetParam(), 100, 80);
  Document first = CopyOf(original);
  ASSERT_TRUE(RunWith("ColorHalftone", kTitle, first, {}, ThenOK(Typing("5", "0", "30", "60", "90"))).Ok());
  Document second = CopyOf(original);
  const RunResult run = RunWith("ColorHalftone", kTitle, second, {}, ThenOK(Typing("12", "15", "-40", "300", "7")));
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_FALSE(SamePlanes(first, second)) << "the typed values changed the result";
  EXPECT_FALSE(SamePlanes(second, original));
  Document plain = CopyOf(original);
  ASSERT_TRUE(Module().Replay("ColorHalftone", plain, run.recorded).Ok());
  ExpectSamePlanes(second, plain);

  Document cancelled = CopyOf(original);
  const RunResult cancel = RunWith("ColorHalftone", kTitle, cancelled, {}, [](const Descriptor& window) {
    return Typing("40", "1", "2", "3", "4")(window) + "xdotool key Escape; ";
  });
  EXPECT_EQ(cancel.result, kUserCancelled);
  ExpectSamePlanes(cancelled, original);
  Document kept = CopyOf(original);
  ASSERT_TRUE(Module().Replay("ColorHalftone", kept, run.recorded).Ok());
  ExpectSamePlanes(kept, second);
}

INSTANTIATE_TEST_SUITE_P(Depths, ColorHalftoneDisplay, ::testing::Values(8, 16, 32));

}  // namespace
}  // namespace standin::test
