#include "filters/polar/polar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/images.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::PositionImage;

constexpr int kSide = 200;
constexpr int kCentre = kSide / 2;

TEST(Polar, RectangularToPolarTakesTheTopRowAtTheCentre) {
  FilterHost host(PositionImage(kSide, kSide));
  host.interpolationMethod = 1;
  ASSERT_EQ(host.Run(PolarMain, {Enum("Cnvr", "RctP")}), 0);
  EXPECT_EQ(host.result.Get(kCentre, kCentre, 1), 0);        // the centre comes from row 0
  EXPECT_EQ(host.result.Get(kCentre, kCentre, 0), kCentre);  // straight below: the middle column
  // Distance d maps to row 2 d H / W; the angle from the downward vertical maps to the columns.
  EXPECT_NEAR(host.result.Get(kCentre, kCentre + 40, 1), 80, 1.0 / 128);
  EXPECT_NEAR(host.result.Get(kCentre, kCentre + 40, 0), kCentre, 1.0 / 128);
  EXPECT_NEAR(host.result.Get(kCentre + 40, kCentre, 0), kCentre + kSide / 4.0, 1.0 / 128);
}

TEST(Polar, PolarToRectangularUnrollsCirclesIntoRows) {
  FilterHost host(PositionImage(kSide, kSide));
  host.interpolationMethod = 1;
  ASSERT_EQ(host.Run(PolarMain, {Enum("Cnvr", "PlrR")}), 0);
  for (int x = 0; x < kSide; x += 9) {
    EXPECT_EQ(host.result.Get(x, 0, 0), kCentre);
    EXPECT_EQ(host.result.Get(x, 0, 1), kCentre);
  }
  // Column k looks at the angle pi + (k + 1) 2 pi / W: column W/2 - 1 straight down, row y at radius y / 2.
  for (int y = 10; y < kSide; y += 30) {
    EXPECT_NEAR(host.result.Get(kCentre - 1, y, 1), kCentre + y / 2.0, 1.0 / 64);
    EXPECT_NEAR(host.result.Get(kCentre - 1, y, 0), kCentre, 1.0 / 64);
  }
}

// A rectangle that is not square, in single precision as the map computes it: circles become ellipses
// stretched across by W / H, and the angles advance by 2 pi / W from (k + 1). The positions were worked out by hand
// from the single-precision steps, at 1/256 pixel as the bilinear host reads them.
TEST(Polar, WideRectanglesFollowTheSinglePrecisionSteps) {
  struct Case {
    bool toPolar;
    int x, y;
    double sourceX, sourceY;
  };
  const Case cases[] = {
      {true, 31, 20, 31, 0},
      {true, 40, 30, 36.3125, 23.1796875},
      {true, 10, 5, 6.91015625, 40},
      {true, 50, 25, 42.8984375, 26.67578125},
      {false, 31, 20, 31.765625, 29.98828125},
      {false, 40, 30, 49.71484375, 28.7578125},
      {false, 10, 5, 27.58203125, 18.859375},
      {false, 0, 12, 30.08203125, 14.03125},
  };
  for (const Case& c : cases) {
    FilterHost host(PositionImage(63, 41));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(PolarMain, {c.toPolar ? Enum("Cnvr", "RctP") : Enum("Cnvr", "PlrR")}), 0);
    EXPECT_EQ(host.result.Get(c.x, c.y, 0), c.sourceX) << c.toPolar << " at " << c.x << ", " << c.y;
    EXPECT_EQ(host.result.Get(c.x, c.y, 1), c.sourceY) << c.toPolar << " at " << c.x << ", " << c.y;
  }
}

TEST(Polar, TheTwoModesUndoEachOtherApproximately) {
  Image smooth(kSide, kSide, 1, 8);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) smooth.Set(x, y, 0, 128 + 60 * std::sin(x / 15.0) * std::cos(y / 23.0));
  }
  FilterHost there(smooth);
  there.interpolationMethod = 2;
  ASSERT_EQ(there.Run(PolarMain, {Enum("Cnvr", "RctP")}), 0);
  FilterHost back(there.result);
  back.interpolationMethod = 2;
  ASSERT_EQ(back.Run(PolarMain, {Enum("Cnvr", "Boom")}), 0);  // any code but 'RctP' is polar to rectangular
  EXPECT_EQ(back.written[0].value, abi::MakeFourCC("PlrR"));
  double error = 0;
  int count = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 20; x < 180; ++x, ++count) error += std::abs(back.result.Get(x, y, 0) - smooth.Get(x, y, 0));
  }
  EXPECT_LT(error / count, 6.0);
}

// The map ignores the mask, so the host's own blend must stay on.
TEST(Polar, LeavesTheSelectionToTheHost) {
  const Image image = fixture::NoisyImage(90, 90, 3, 8);
  FilterHost host(image);
  host.mask.assign(90 * 90, 255);
  for (int i = 0; i < 90 * 45; ++i) host.mask[i] = 0;
  ASSERT_EQ(host.Run(PolarMain, {Enum("Cnvr", "RctP")}), 0);
  EXPECT_TRUE(host.record.autoMask);
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 90; ++x) ASSERT_EQ(host.result.Get(x, y, 0), image.Get(x, y, 0));
  }
  EXPECT_FALSE(host.result == image);
}

// Positions beyond the 16.16 range saturate to the far edge instead of wrapping to the near one.
TEST(Polar, FarPositionsSaturateToTheFarEdge) {
  constexpr int kHeight = 30000;
  Image tall(2, kHeight, 1, 8);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < 2; ++x) tall.Set(x, y, 0, y < kHeight / 2 ? 10 : 200);
  }
  FilterHost host(tall);
  ASSERT_EQ(host.Run(PolarMain, {Enum("Cnvr", "RctP")}), 0);
  EXPECT_EQ(host.result.Get(0, 0, 0), 200);
  EXPECT_EQ(host.result.Get(1, kHeight - 1, 0), 200);
}

}  // namespace
}  // namespace Project
