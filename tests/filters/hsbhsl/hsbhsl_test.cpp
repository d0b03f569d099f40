// HSB/HSL as the editor runs it: the conversion is the editor's colour-space suite, so these checks hold the pair
// to the textbook formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/harness.h"

namespace Project {
namespace {

using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::test::Module;
using standin::test::Noise;

// Fractions of full scale, so the same values serve both depths once multiplied by 255 or 32768. A
// hue of 1 is a whole turn; third is brightness or lightness, as the caller of Textbook chose.
struct Components {
  double hue, saturation, third;  // 0..1
};

// Builds the hue in sixths of a turn, offset by 0, 2 or 4 for the highest channel, then divides by
// 6: pure blue gives 0 / 1 + 4 = 4, a hue of 0.667. Grey has delta 0, which leaves hue and
// saturation at 0.
Components Textbook(double r, double g, double b, bool lightness) {
  const double high = std::max({r, g, b}), low = std::min({r, g, b}), delta = high - low;
  double hue = 0;
  if (delta > 0) {
    if (high == r) {
      // fmod keeps the sign of its first operand, so 6 is added beforehand: red 1, green 0, blue
      // 0.5 gives -0.5 + 6 = 5.5 instead of a negative hue, while +0.5 becomes 6.5 and wraps back
      // to 0.5.
      hue = std::fmod((g - b) / delta + 6, 6);
    } else if (high == g) {
      hue = (b - r) / delta + 2;
    } else {
      hue = (r - g) / delta + 4;
    }
  }
  if (!lightness) return {hue / 6, high > 0 ? delta / high : 0, high};
  const double l = (high + low) / 2;
  // The widest delta possible at lightness l. Channels from 0.5 to 1 have l = 0.75 and a divisor
  // of 0.5, so saturation 1 where the brightness model gives 0.5. Black and white make it 0, hence
  // the guard below.
  const double divisor = 1 - std::fabs(2 * l - 1);
  return {hue / 6, divisor > 0 ? delta / divisor : 0, l};
}

// Takes the shorter way round the hue circle: with full 255, hues 254 and 1 are 253 or 2 apart,
// and 2 counts. Both hues must lie in 0..full.
double HueDistance(double a, double b, double full) {
  const double d = std::fabs(a - b);
  return std::min(d, full - d);
}

TEST(HsbHsl, RgbBecomesTheTextbookHueSaturationAndBrightnessOrLightness) {
  LUMENVALE_REQUIRE_PLUGIN("Hsbhsl");
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding)
    int depth;
    const char* output;
    bool lightness;
  } const cases[] = {{8, "HSBl", false}, {8, "HSLC", true}, {16, "HSBl", false}, {16, "HSLC", true}};
  for (const Case& c : cases) {
    const Document original = Noise(ImageMode::RGB, c.depth, 530, 40, 1);
    Document doc = original;
    ASSERT_TRUE(Module().Filter("Hsbhsl", doc, {"Inpt=RGBC", std::string("Otpt=") + c.output}).Ok());
    const double full = c.depth == 8 ? 255 : 32768;
    const double level = c.depth == 8 ? 1 : 2;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 530; ++x) {
        const Components want = Textbook(original.Get(0, x, y) / full, original.Get(1, x, y) / full,
                                         original.Get(2, x, y) / full, c.lightness);
        ASSERT_LE(HueDistance(doc.Get(0, x, y), want.hue * full, full), level) << c.output << " " << x << ", " << y;
        ASSERT_LE(std::fabs(doc.Get(1, x, y) - want.saturation * full), level);
        ASSERT_LE(std::fabs(doc.Get(2, x, y) - want.third * full), level);
        ASSERT_EQ(doc.Get(3, x, y), original.Get(3, x, y));  // the fourth plane is never touched
      }
    }
  }
}

TEST(HsbHsl, ThereAndBackAgainAndTheSameModelChangesNothing) {
  LUMENVALE_REQUIRE_PLUGIN("Hsbhsl");
  const Document original = Noise(ImageMode::RGB, 8, 300, 30);
  Document same = original;
  // Equal models must leave the samples alone whatever they hold: this noise is RGB data merely
  // declared as HSL.
  ASSERT_TRUE(Module().Filter("Hsbhsl", same, {"Inpt=HSLC", "Otpt=HSLC"}).Ok());
  EXPECT_TRUE(same.planes == original.planes);

  Document doc = original;
  ASSERT_TRUE(Module().Filter("Hsbhsl", doc, {"Inpt=RGBC", "Otpt=HSBl"}).Ok());
  ASSERT_TRUE(Module().Filter("Hsbhsl", doc, {"Inpt=HSBl", "Otpt=RGBC"}).Ok());
  double worst = 0;
  for (int p = 0; p < 3; ++p) {
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 300; ++x) worst = std::max(worst, std::fabs(doc.Get(p, x, y) - original.Get(p, x, y)));
    }
  }
  EXPECT_LE(worst, 3);  // hue and saturation are quantised to a level on the way
}

TEST(HsbHsl, ThreeTileColumnsReportThreeHundredRows) {
  LUMENVALE_REQUIRE_PLUGIN("Hsbhsl");
  Document doc = Noise(ImageMode::RGB, 8, 1300, 100);
  RunOptions options;
  std::int32_t lastDone = 0, lastTotal = 0;
  bool forwards = true;
  options.progress = [&](std::int32_t done, std::int32_t total) {
    forwards = forwards && done >= lastDone;
    lastDone = done;
    lastTotal = total;
  };
  ASSERT_TRUE(Module().Filter("Hsbhsl", doc, {"Inpt=RGBC", "Otpt=HSLC"}, options).Ok());
  // 1300 / 512 is 2 in integer division, plus 1 for the partial column.
  EXPECT_EQ(lastTotal, (1300 / 512 + 1) * 100);
  EXPECT_EQ(lastDone, 300);
  EXPECT_TRUE(forwards);
}

TEST(HsbHsl, ASelectionKeepsTheUnselectedPixelsAndTheSuiteIsGivenBack) {
  LUMENVALE_REQUIRE_PLUGIN("Hsbhsl");
  const Document original = Noise(ImageMode::RGB, 8, 64, 48);
  Document doc = original;
  std::vector<std::uint8_t> selection(64 * 48, 0);
  for (int y = 10; y < 30; ++y) {
    for (int x = 20; x < 50; ++x) selection[y * 64 + x] = 255;
  }
  doc.selection = selection;
  const auto before = Module().Snapshot();
  ASSERT_TRUE(Module().Filter("Hsbhsl", doc, {"Inpt=RGBC", "Otpt=HSBl"}).Ok());
  EXPECT_EQ(Module().Snapshot(), before);
  int changed = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool selected = selection[y * 64 + x] == 255;
      for (int p = 0; p < 3; ++p) {
        if (!selected) {
          ASSERT_EQ(doc.Get(p, x, y), original.Get(p, x, y)) << x << ", " << y;
        }
        changed += selected && doc.Get(p, x, y) != original.Get(p, x, y);
      }
    }
  }
  // The selection holds 30 x 20 pixels, 1800 colour samples; the lower bound leaves room for
  // samples that convert to their old value.
  EXPECT_GT(changed, 1000);

  // A dialog that nobody confirms ends the start, which gives back what it took.
  RunOptions dialog;
  dialog.playMode = standin::PlayMode::Dialog;
  Document cancelled = original;
  EXPECT_EQ(Module().Filter("Hsbhsl", cancelled, {}, dialog).result, -128);
  EXPECT_EQ(Module().Snapshot(), before);
  EXPECT_TRUE(cancelled.planes == original.planes);
}

}  // namespace
}  // namespace Project
