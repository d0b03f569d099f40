#include "filters/pinch/pinch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/images.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::PositionImage;

TEST(Pinch, AmountZeroReturnsASquareSelectionByteForByte) {
  for (const int depth : {8, 16, 32}) {
    for (const std::int16_t method : {0, 1, 2}) {
      FilterHost host(fixture::NoisyImage(600, 560, 3, depth));
      host.filterRect = abi::Rect16{11, 40, 11 + 530, 40 + 530};
      host.interpolationMethod = method;
      ASSERT_EQ(host.Run(PinchMain, {Integer("Amnt", 0)}), 0);
      EXPECT_TRUE(host.result == host.original) << "depth " << depth << " method " << method;
    }
  }
}

// Near the centre the source lies at 1 + amount/128 times the distance: 1.78 at 100, 0.22 at -100.
TEST(Pinch, ScalesTheRadiusByTheProfileAndLeavesTheCornersAlone) {
  struct Case {
    std::int16_t amount;
    double factor;
  };
  for (const Case c : {Case{100, 1.78}, Case{-100, 0.22}}) {
    constexpr int kSide = 201;
    FilterHost host(PositionImage(kSide, kSide));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(PinchMain, {Integer("Amnt", c.amount)}), 0);
    const int centre = kSide / 2;
    EXPECT_EQ(host.result.Get(centre, centre, 0), centre);
    EXPECT_NEAR((host.result.Get(centre + 2, centre, 0) - centre) / 2, c.factor, 0.01) << c.amount;
    EXPECT_NEAR((host.result.Get(centre, centre - 2, 1) - centre) / -2, c.factor, 0.01) << c.amount;
    // The corners lie outside the inscribed circle.
    EXPECT_EQ(host.result.Get(3, 3, 0), 3);
    EXPECT_EQ(host.result.Get(kSide - 4, 2, 1), 2);
  }
}

// On a rectangle that is not square the profile is taken after the shorter side is stretched, and the source
// position is shrunk back. The positions were worked out by hand from the fixed-point steps, at 1/256 pixel as
// the bilinear host reads them.
TEST(Pinch, StretchesTheShorterSideExactlyAsTheFixedPointStepsDo) {
  struct Case {
    int width, height;
    std::int16_t amount;
    int x, y;
    double sourceX, sourceY;
  };
  const Case cases[] = {
      {90, 50, 100, 50, 27, 53.76953125, 28.5078125},
      {90, 50, 100, 30, 20, 21.47265625, 17.15625},
      {90, 50, 100, 45, 10, 45, 5.203125},
      {40, 70, -100, 22, 40, 20.52734375, 36.3203125},
      {40, 70, -100, 10, 30, 14.2265625, 32.11328125},
      {40, 70, -100, 20, 12, 20, 17.80078125},
  };
  for (const Case& c : cases) {
    FilterHost host(PositionImage(c.width, c.height));
    host.interpolationMethod = 1;
    ASSERT_EQ(host.Run(PinchMain, {Integer("Amnt", c.amount)}), 0);
    EXPECT_EQ(host.result.Get(c.x, c.y, 0), c.sourceX) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    EXPECT_EQ(host.result.Get(c.x, c.y, 1), c.sourceY) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
  }
}

TEST(Pinch, UnselectedPixelsKeepTheirPlaceAndFloatingSelectionsAreIgnored) {
  const Image image = fixture::NoisyImage(100, 80, 3, 8);
  FilterHost host(image);
  host.mask.assign(100 * 80, 255);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) host.mask[y * 100 + x] = 0;
  }
  ASSERT_EQ(host.Run(PinchMain, {Integer("Amnt", 100)}), 0);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_EQ(host.result.Get(x, y, 1), image.Get(x, y, 1)) << x << ", " << y;
  }

  // A full selection weakens the map to 255/256 unless it floats, when the map ignores it.
  FilterHost unmasked(image), floating(image), selected(image);
  floating.mask.assign(100 * 80, 255);
  floating.floating = true;
  selected.mask = floating.mask;
  ASSERT_EQ(unmasked.Run(PinchMain, {Integer("Amnt", 100)}), 0);
  ASSERT_EQ(floating.Run(PinchMain, {Integer("Amnt", 100)}), 0);
  ASSERT_EQ(selected.Run(PinchMain, {Integer("Amnt", 100)}), 0);
  EXPECT_TRUE(floating.result == unmasked.result);
  EXPECT_FALSE(selected.result == unmasked.result);
}

TEST(Pinch, SideLimitIsInclusiveAndTheAmountIsPinned) {
  FilterHost limit(Image(2, kPinchMaxSide, 1, 8));
  EXPECT_EQ(limit.Run(PinchMain, {Integer("Amnt", 500)}), 0);
  ASSERT_EQ(limit.written.size(), 1u);
  EXPECT_EQ(limit.written[0].value, kPinchMaxAmount);
  FilterHost over(Image(2, kPinchMaxSide + 1, 1, 8));
  EXPECT_EQ(over.Run(PinchMain, {Integer("Amnt", 50)}), 1);
}

TEST(Pinch, NarrowRectanglesAreOneColumnOfTiles) {
  FilterHost host(fixture::NoisyImage(200, 700, 1, 8));
  ASSERT_EQ(host.Run(PinchMain, {Integer("Amnt", 40)}), 0);
  ASSERT_EQ(host.committedTiles.size(), 2u);
  EXPECT_EQ(host.committedTiles[0].right, 200);
  EXPECT_EQ(host.committedTiles[0].bottom, 512);
  EXPECT_EQ(host.committedTiles[1].bottom, 700);
  EXPECT_EQ(host.progressCalls, 0);  // Pinch reports no progress of its own
}

}  // namespace
}  // namespace Project
