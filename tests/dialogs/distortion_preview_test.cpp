// The live previews of Pinch, ZigZag, Spherize, Ripple, Polar Coordinates, Crystallize and Pointillize, shown by a
// preview pane inside the module as the stand-in editor runs it: at 100 % the picture handed to the display
// procedure is the crop of the confirmed image, at 300 % that crop with each pixel repeated 3 x 3, and at 50 % the
// filter's result on the image sampled to every second pixel (ZigZag's amount, a distance in pixels, halved with
// it). Ripple's reduced preview shrinks its waves with the image, which no run on the sampled image gives, and the
// cell filters' reduced previews draw cells of their own, so these are checked at 100 and 300 %.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "probe/preview_probe.h"
#include "support/harness.h"

namespace Project {
namespace {

namespace fs = std::filesystem;
using standin::Document;
using standin::ImageMode;

fs::path ProbePath() { return fs::read_symlink("/proc/self/exe").parent_path() / "dialogs_probe.so"; }

struct Distortion {
  const char* filter;
  std::vector<std::string> keys;
  std::vector<std::string> reducedKeys;  // for the run on the sampled image; none: no reduced zoom is checked
};

class DistortionPreview : public ::testing::TestWithParam<Distortion> {
 protected:
  static void SetUpTestSuite() {
    prefs_ = fs::temp_directory_path() / ("lumenvale-distortion-prefs-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
  }
  static void TearDownTestSuite() { fs::remove_all(prefs_); }
  static inline fs::path prefs_;
};

TEST_P(DistortionPreview, ThePictureShownIsTheCropOfTheResultMagnifiedOrTheResultOnTheReducedImage) {
  const Distortion& distortion = GetParam();
  // The editor keeps the plug-ins' parameter blocks for as long as it runs, as the shared module harness does.
  static standin::test::Harness& probe = *new standin::test::Harness(ProbePath());
  void* module = dlopen(ProbePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(module, nullptr);
  auto setPlan = reinterpret_cast<preview_probe::SetPlanProc>(dlsym(module, "PreviewProbeSetPlan"));
  auto shots = reinterpret_cast<preview_probe::ShotsProc>(dlsym(module, "PreviewProbeShots"));
  ASSERT_TRUE(setPlan && shots);
  const bool checksReduced = !distortion.reducedKeys.empty();
  const preview_probe::Plan plan{120, 90, checksReduced ? 3 : 2, {1.0, 3.0, 0.5}};
  setPlan(&plan);

  const Document original = standin::test::Noise(ImageMode::RGB, 8, 240, 180, 0, 11);
  Document confirmed = original;
  standin::RunOptions dialog;
  dialog.playMode = standin::PlayMode::Dialog;
  ASSERT_TRUE(probe.Filter(distortion.filter, confirmed, distortion.keys, dialog).Ok());
  Document scripted = original;
  ASSERT_TRUE(probe.Filter(distortion.filter, scripted, distortion.keys).Ok());
  for (int p = 0; p < 3; ++p) ASSERT_EQ(confirmed.planes[p], scripted.planes[p]) << "plane " << p;
  ASSERT_NE(confirmed.planes[0], original.planes[0]);

  Document sampled = standin::MakeDocument(ImageMode::RGB, 8, 120, 90);
  for (int p = 0; p < 3; ++p) {
    for (std::int32_t y = 0; y < 90; ++y) {
      for (std::int32_t x = 0; x < 120; ++x) sampled.Set(p, x, y, original.Get(p, 2 * x, 2 * y));
    }
  }
  if (checksReduced) {
    ASSERT_TRUE(probe.Filter(distortion.filter, sampled, distortion.reducedKeys).Ok());
  }

  int count = 0;
  const preview_probe::Shot* shot = shots(&count);
  ASSERT_EQ(count, plan.zooms);
  for (int i = 0; i < count; ++i, ++shot) {
    const bool reduced = shot->zoom < 1;
    const auto repeat = reduced ? 1 : static_cast<std::int32_t>(shot->zoom);
    ASSERT_EQ(shot->width, 120) << shot->zoom;
    ASSERT_EQ(shot->height, 90) << shot->zoom;
    ASSERT_EQ(shot->columnBytes, 3);
    ASSERT_EQ(shot->reduction, reduced ? 2 : 1);
    const Document& expected = reduced ? sampled : confirmed;
    const std::int32_t left = shot->left / shot->reduction, top = shot->top / shot->reduction;
    int differing = 0;
    for (std::int32_t y = 0; y < shot->height; ++y) {
      for (std::int32_t x = 0; x < shot->width; ++x) {
        for (int p = 0; p < 3; ++p) {
          const std::uint8_t shown = shot->pixels[(y * shot->width + x) * 3 + p];
          differing += shown != expected.Get(p, left + x / repeat, top + y / repeat);
        }
      }
    }
    EXPECT_EQ(differing, 0) << distortion.filter << " at zoom " << shot->zoom;
  }
  dlclose(module);  // the reference taken by the look-up above
}

INSTANTIATE_TEST_SUITE_P(
    Filters, DistortionPreview,
    ::testing::Values(Distortion{"Pinch", {"amount=-70"}, {"amount=-70"}},
                      Distortion{"ZigZag",
                                 {"amount=40", "ridges=8", "style=out-from-centre"},
                                 {"amount=20", "ridges=8", "style=out-from-centre"}},
                      Distortion{"ZigZag",
                                 {"amount=-25", "ridges=3", "style=around-centre"},
                                 {"amount=-12", "ridges=3", "style=around-centre"}},
                      Distortion{"ZigZag", {"amount=60", "ridges=12"}, {"amount=30", "ridges=12"}},
                      Distortion{"Spherize", {"amount=80"}, {"amount=80"}},
                      Distortion{"Spherize", {"amount=-100", "mode=horizontal"}, {"amount=-100", "mode=horizontal"}},
                      Distortion{"Spherize", {"amount=45", "mode=vertical"}, {"amount=45", "mode=vertical"}},
                      Distortion{"Polar", {"conversion=to-polar"}, {"conversion=to-polar"}},
                      Distortion{"Polar", {"conversion=to-rectangular"}, {"conversion=to-rectangular"}},
                      Distortion{"Ripple", {"amount=300", "size=large"}, {}},
                      Distortion{"Ripple", {"amount=-150", "size=small"}, {}},
                      Distortion{"Crystallize", {"size=12", "seed=77"}, {}},
                      Distortion{"Crystallize", {"size=3", "seed=-5"}, {}},
                      Distortion{"Pointillize", {"size=9", "seed=2024"}, {}}),
    [](const auto& info) { return std::to_string(info.index) + info.param.filter; });

}  // namespace
}  // namespace Project
