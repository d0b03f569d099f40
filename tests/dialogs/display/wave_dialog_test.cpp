// The Wave dialog as the editor shows it, worked with xdotool: every control changed once, a number typed into a
// field and confirmed by clicking OK, and the image equals the printed replay line's; Cancel after Randomize
// leaves the image alone.
#include <gtest/gtest.h>

#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

// Every control once; the maximum amplitude is typed last and confirmed by the click on OK.
std::string ChangeEverything(const Descriptor& window) {
  std::string script;
  const Spot generators = PointOf(window, "tarvo/editSlider/slider", 0.01, 0.5);
  script += Drag({generators, {generators.x + 3, generators.y}, {generators.x + 8, generators.y}});
  const struct {
    const char* slider;
    double at;
  } sliders[] = {{"WavelengthMin", 0.05}, {"WavelengthMax", 0.3}, {"AmplitudeMin", 0.02},
                 {"AmplitudeMax", 0.1},   {"HScale", 0.6},        {"VScale", 0.4}};
  for (const auto& s : sliders) script += Click(window, std::string("Project/Dialog/") + s.slider, s.at);
  script += Click(window, "Wave/Dialog/Triangle") + Click(window, "Wave/Dialog/Wraparound") +
            Click(window, "Project/Dialog/Randomize");
  script += Click(window, "Project/Dialog/AmplitudeMaxEdit") + "xdotool key ctrl+a; xdotool type --delay 30 47; ";
  return script + Click(window, "Project/Dialog/OKButton");
}

class WaveDialogDepths : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(WaveDialogDepths, EveryControlChangedGivesTheImageOfItsReplayAndTheTypedValueCounts) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Wave", "Wave", doc, {}, ChangeEverything);
  ASSERT_TRUE(run.Ok()) << run.result;
  EXPECT_EQ(RecordedInteger(run, "AmMx"), 47) << "the value typed before OK was clicked";
  EXPECT_NE(RecordedInteger(run, "NmbG"), 5);
  EXPECT_NE(RecordedInteger(run, "SclH"), 100);
  EXPECT_NE(RecordedInteger(run, "SclV"), 100);

  ExpectReplayEquals("Wave", original, doc, run);
}

INSTANTIATE_TEST_SUITE_P(Depths, WaveDialogDepths, ::testing::Values(8, 16));

TEST_F(FilterDialogTest, WavesCancelAfterRandomizeLeavesTheImageAsItWas) {
  Document doc = Photo(8);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Wave", "Wave", doc, {}, [](const Descriptor& window) {
    return Click(window, "Project/Dialog/Randomize") + "xdotool key Escape";
  });
  EXPECT_EQ(run.result, 1) << "Wave answers a cancelled dialog with 1";
  ExpectUnchanged(doc, original);
}

}  // namespace
}  // namespace standin::test::dialog_driver
