#include "filters/zigzag/zigzag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <variant>
#include <vector>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;

constexpr std::int16_t kSilent = 2;

fixture::ScriptValue Style(const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC("ZZTy"), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC("ZZTy")};
}

struct Settings {
  int amount, ridges;
  const char* style;
};

// Runs ZigZag with the editor's interpolation set to `method`; the host's choice is put back after. The
// descriptor is made by hand, so that it may hold values that no command line would pass.
RunResult RunZigzag(Document& doc, const Settings& settings, InterpolationMethod method = InterpolationMethod::Bilinear,
                    RunOptions options = {}) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Amnt"), standin::Value{static_cast<std::int32_t>(settings.amount)});
  keys->Put(standin::FourCCFromText("NmbR"), standin::Value{static_cast<std::int32_t>(settings.ridges)});
  const standin::FourCC styleKey = standin::FourCCFromText("ZZTy");
  keys->Put(styleKey, standin::Value{standin::Enumerated{styleKey, standin::FourCCFromText(settings.style)}});
  RunResult run = Module().Replay("ZigZag", doc, keys, options);
  properties.interpolation = kept;
  return run;
}

bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

TEST(Zigzag, NeutralSettingsReturnASquareSelectionByteForByte) {
  const Settings cases[] = {
      {0, 5, "PndR"}, {0, 9, "OtFr"}, {80, 0, "ArnC"}, {-1, 5, "ArnC"},  // the angle step rounds to nothing
  };
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      for (const Settings& settings : cases) {
        const Document original = Noise(ImageMode::RGB, depth, 560, 545);
        Document doc = original;
        RunOptions options;
        options.rect = standin::Rect{17, 9, 17 + 530, 9 + 530};
        ASSERT_TRUE(RunZigzag(doc, settings, method, options).Ok());
        EXPECT_TRUE(SamePlanes(doc, original))
            << "depth " << depth << " method " << static_cast<int>(method) << " amount " << settings.amount;
      }
    }
  }
}

// Pond ripples moves both coordinates by a x m x (1 - cos(2 pi x ridges x m)) pixels, m being the remaining
// fraction of the inscribed radius; out from centre moves along the ray by twice that in eighths of a pixel.
TEST(Zigzag, CoordinateMapFollowsTheRippleProfile) {
  constexpr int kSide = 161;
  // Gentle ripples: the table hypot's error in the distance is multiplied by the profile's slope.
  constexpr int kAmount = 20;
  constexpr int kRidges = 1;
  constexpr int kMiddle = kSide / 2;
  const double centre = kMiddle;
  for (const char* style : {"PndR", "OtFr"}) {
    Document doc = Coordinates(kSide, kSide);
    ASSERT_TRUE(RunZigzag(doc, {kAmount, kRidges, style}).Ok());
    double worst = 0;
    for (int y = 2; y < kSide - 2; y += 3) {
      for (int x = 2; x < kSide - 2; x += 3) {
        const double dx = x - centre, dy = y - centre;
        const double r = std::hypot(dx, dy);
        const double m = std::max(0.0, 1 - r / (kSide / 2.0));
        const double ripple = m * (1 - std::cos(2 * std::numbers::pi * kRidges * m));
        double wantX = x, wantY = y;
        if (std::strcmp(style, "PndR") == 0) {
          wantX += kAmount * ripple;
          wantY += kAmount * ripple;
        } else if (r > 0) {
          const double along = 2 * kAmount * ripple / 8;  // towards the centre
          wantX -= dx / r * along;
          wantY -= dy / r * along;
        }
        if (wantX < 0 || wantY < 0 || wantX > kSide - 2 || wantY > kSide - 2) continue;
        worst = std::max({worst, std::abs(doc.Get(0, x, y) - wantX), std::abs(doc.Get(1, x, y) - wantY)});
      }
    }
    EXPECT_LT(worst, 0.2) << style;  // a wrong profile is off by pixels
  }
}

TEST(Zigzag, AroundCentreTurnsOppositeWaysForOppositeAmounts) {
  constexpr int kSide = 121;
  double turn[2] = {};
  for (const int sign : {1, -1}) {
    Document doc = Coordinates(kSide, kSide);
    ASSERT_TRUE(RunZigzag(doc, {60 * sign, 2, "ArnC"}).Ok());
    // A point on the ray to the right of the centre: its source lies above or below the ray.
    turn[sign > 0] = doc.Get(1, 80, 60) - 60;
  }
  EXPECT_GT(std::abs(turn[0]), 0.5);
  EXPECT_LT(turn[0] * turn[1], 0);
}

// With 5 ridges on a side of 4096 the weight 1 - cos is exactly 2 at distance 4915, which does not fit 2.30.
TEST(Zigzag, RidgeWeightOfTwoKeepsItsSign) {
  FilterHost host(Image(4096, 2, 1, 8));
  ASSERT_EQ(host.Begin(ZigzagMain, {Integer("Amnt", 100), Integer("NmbR", 5), Style("PndR")}, kSilent), 0);
  const ZigzagEngine& engine = *CurrentZigzagEngine();
  ASSERT_GT(engine.profile.size(), 4916u);
  const double m = (16384.0 - 4915) / 16384;
  EXPECT_NEAR(engine.profile[4915] / 65536.0, 100 * m * 2, 0.01);
  EXPECT_EQ(host.Call(ZigzagMain, 5), 0);
}

// Out from centre divides by the distance in 16.16; beyond 32768 eighths (sides above 8192) that needs 64 bits.
TEST(Zigzag, OutFromCentreStaysARatioOnLongSides) {
  FilterHost host(Image(12000, 2, 1, 8));
  ASSERT_EQ(host.Begin(ZigzagMain, {Integer("Amnt", 100), Integer("NmbR", 20), Style("OtFr")}, kSilent), 0);
  const ZigzagEngine& engine = *CurrentZigzagEngine();
  const double radius = 4.0 * 12000;
  for (std::size_t i = 1000; i + 1 < engine.profile.size(); i += 4999) {
    const double m = std::max(0.0, (radius - i) / radius);
    const double shift = 2 * 100 * m * (1 - std::cos(2 * std::numbers::pi * 20 * m));
    EXPECT_NEAR(engine.profile[i] / 65536.0, (i - shift) / i, 1e-3) << i;
  }
  EXPECT_EQ(host.Call(ZigzagMain, 5), 0);
}

TEST(Zigzag, UnselectedPixelsKeepTheirPlace) {
  for (const char* style : {"ArnC", "OtFr", "PndR"}) {
    SCOPED_TRACE(style);
    FilterHost host(fixture::NoisyImage(120, 90, 3, 8));
    fixture::SelectRightHalf(host);
    ASSERT_EQ(host.Run(ZigzagMain, {Integer("Amnt", 100), Integer("NmbR", 6), Style(style)}), 0);
    EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 500) << style;
  }
}

TEST(Zigzag, DescriptorIsPinnedAndUnknownStylesArePondRipples) {
  const Document image = Noise(ImageMode::RGB, 8, 60, 40);
  Document first = image;
  const RunResult run = RunZigzag(first, {300, 50, "Xxxx"}, InterpolationMethod::Nearest);
  ASSERT_TRUE(run.Ok());
  ASSERT_NE(run.recorded, nullptr);
  ASSERT_EQ(run.recorded->items.size(), 3u);
  const auto* amount = run.recorded->Find(standin::FourCCFromText("Amnt"));
  const auto* ridges = run.recorded->Find(standin::FourCCFromText("NmbR"));
  const auto* style = run.recorded->Find(standin::FourCCFromText("ZZTy"));
  ASSERT_TRUE(amount && ridges && style);
  EXPECT_EQ(std::get<std::int32_t>(amount->v), 100);
  EXPECT_EQ(std::get<std::int32_t>(ridges->v), 20);
  EXPECT_EQ(std::get<standin::Enumerated>(style->v).value, standin::FourCCFromText("PndR"));
  Document replay = image;
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = InterpolationMethod::Nearest;
  const bool replayed = Module().Replay("ZigZag", replay, run.recorded).Ok();
  properties.interpolation = kept;
  ASSERT_TRUE(replayed);
  EXPECT_TRUE(SamePlanes(replay, first));
}

TEST(Zigzag, PrepareThatMakesTheDefaultsShowsNoDialog) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  fixture::ForgetParameters(ZigzagMain);
  host.record.descriptorParameters = nullptr;
  host.record.filterRect = abi::Rect16{0, 0, 30, 30};
  host.record.planes = 1;
  host.record.maxSpace = 1 << 30;
  ASSERT_EQ(host.Call(ZigzagMain, 2), 0);
  ZigzagParams made{};
  std::memcpy(&made, *host.record.parameters, sizeof made);
  EXPECT_EQ(made.amount, kZigzagDefaultAmount);
  EXPECT_EQ(made.ridges, kZigzagDefaultRidges);
  EXPECT_EQ(made.style, kZigzagDefaultStyle);
  EXPECT_FALSE(CurrentZigzagEngine()->showDialog);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// Every style on rectangles: the distance is taken after stretching the shorter side to the longer, the offsets
// are worked there and shrunk back; around centre turns by -(a / 57) x m x (1 - cos(2 pi x ridges x m)) radians.
TEST(Zigzag, EveryStyleFollowsItsClosedFormOnRectangles) {
  struct Case {
    const char* style;
    int amount;
    int width;
    int height;
  };
  const Case cases[] = {{"ArnC", 20, 161, 161}, {"ArnC", -20, 241, 161}, {"ArnC", 20, 161, 241},
                        {"PndR", 20, 241, 161}, {"PndR", -20, 161, 241}, {"OtFr", 20, 241, 161},
                        {"OtFr", -20, 161, 241}};
  for (const Case& c : cases) {
    Document doc = Coordinates(c.width, c.height);
    ASSERT_TRUE(RunZigzag(doc, {c.amount, 1, c.style}).Ok());
    const double longer = std::max(c.width, c.height);
    const double sx = longer / c.width, sy = longer / c.height;  // the stretch of each axis
    const int middleX = c.width / 2, middleY = c.height / 2;
    double worst = 0;
    for (int y = 2; y < c.height - 2; y += 3) {
      for (int x = 2; x < c.width - 2; x += 3) {
        const double dx = (x - middleX) * sx, dy = (y - middleY) * sy;
        const double r = std::hypot(dx, dy);
        const double m = std::max(0.0, 1 - r / (longer / 2));
        const double ripple = m * (1 - std::cos(2 * std::numbers::pi * m));
        double column = dx, row = dy;
        if (std::strcmp(c.style, "PndR") == 0) {
          column += c.amount * ripple;
          row += c.amount * ripple;
        } else if (std::strcmp(c.style, "OtFr") == 0) {
          const double factor = r > 0 ? (r - 2 * c.amount * ripple / 8) / r : 1;
          column *= factor;
          row *= factor;
        } else {
          const double angle = -c.amount / 57.0 * ripple;
          column = dx * std::cos(angle) - dy * std::sin(angle);
          row = dy * std::cos(angle) + dx * std::sin(angle);
        }
        const double wantX = middleX + column / sx, wantY = middleY + row / sy;
        if (wantX < 0 || wantY < 0 || wantX > c.width - 2 || wantY > c.height - 2) continue;
        worst = std::max({worst, std::abs(doc.Get(0, x, y) - wantX), std::abs(doc.Get(1, x, y) - wantY)});
      }
    }
    EXPECT_LT(worst, 0.25) << c.style << " " << c.amount << " " << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace Project
