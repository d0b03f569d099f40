#include "filters/zigzag/zigzag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "filters/fixture/images.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::PositionImage;
using fixture::Script;

constexpr std::int16_t kSilent = 2;

fixture::ScriptValue Style(const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC("ZZTy"), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC("ZZTy")};
}

TEST(Zigzag, NeutralSettingsReturnASquareSelectionByteForByte) {
  const Script cases[] = {
      {Integer("Amnt", 0), Integer("NmbR", 5), Style("PndR")},
      {Integer("Amnt", 0), Integer("NmbR", 9), Style("OtFr")},
      {Integer("Amnt", 80), Integer("NmbR", 0), Style("ArnC")},
      {Integer("Amnt", -1), Integer("NmbR", 5), Style("ArnC")},  // the angle step rounds to nothing
  };
  for (const int depth : {8, 16, 32}) {
    for (const std::int16_t method : {0, 1, 2}) {
      for (const Script& script : cases) {
        FilterHost host(fixture::NoisyImage(560, 545, 3, depth));
        host.filterRect = abi::Rect16{9, 17, 9 + 530, 17 + 530};
        host.interpolationMethod = method;
        ASSERT_EQ(host.Run(ZigzagMain, script), 0);
        EXPECT_TRUE(host.result == host.original)
            << "depth " << depth << " method " << method << " amount " << script[0].value;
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
    FilterHost host(PositionImage(kSide, kSide));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(ZigzagMain, {Integer("Amnt", kAmount), Integer("NmbR", kRidges), Style(style)}), 0);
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
        worst =
            std::max({worst, std::abs(host.result.Get(x, y, 0) - wantX), std::abs(host.result.Get(x, y, 1) - wantY)});
      }
    }
    EXPECT_LT(worst, 0.2) << style;  // a wrong profile is off by pixels
  }
}

TEST(Zigzag, AroundCentreTurnsOppositeWaysForOppositeAmounts) {
  constexpr int kSide = 121;
  double turn[2] = {};
  for (const int sign : {1, -1}) {
    FilterHost host(PositionImage(kSide, kSide));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(ZigzagMain, {Integer("Amnt", 60 * sign), Integer("NmbR", 2), Style("ArnC")}), 0);
    // A point on the ray to the right of the centre: its source lies above or below the ray.
    turn[sign > 0] = host.result.Get(80, 60, 1) - 60;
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
  FilterHost host(fixture::NoisyImage(60, 40, 3, 8));
  ASSERT_EQ(host.Run(ZigzagMain, {Integer("Amnt", 300), Integer("NmbR", 50), Style("Xxxx")}), 0);
  ASSERT_EQ(host.written.size(), 3u);
  EXPECT_EQ(host.written[0].value, 100);
  EXPECT_EQ(host.written[1].value, 20);
  EXPECT_EQ(host.written[2].value, abi::MakeFourCC("PndR"));
  const Image first = host.result;
  FilterHost replay(fixture::NoisyImage(60, 40, 3, 8));
  ASSERT_EQ(replay.Run(ZigzagMain, host.written), 0);
  EXPECT_TRUE(replay.result == first);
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
    FilterHost host(PositionImage(c.width, c.height));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(ZigzagMain, {Integer("Amnt", c.amount), Integer("NmbR", 1), Style(c.style)}), 0);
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
        worst =
            std::max({worst, std::abs(host.result.Get(x, y, 0) - wantX), std::abs(host.result.Get(x, y, 1) - wantY)});
      }
    }
    EXPECT_LT(worst, 0.25) << c.style << " " << c.amount << " " << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace Project
