#include "filters/tiles/tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// Ten tiles on 500 x 300 are 30 pixels apart; each copies its first 28 x 28 pixels (less at the clipped right
// edge); an offset of 1 percent gives shifts of 0, so the gaps show the inverted image.
TEST(Tiles, TenTilesOn500By300CopyBlocksAtPitch30WithInvertedGaps) {
  FilterHost host(fixture::NoisyImage(510, 310, 3, 8, 4));
  host.filterRect = Rect(6, 4, 506, 304);
  ASSERT_EQ(host.Run(TilesMain, {Integer("TlNm", 10), Integer("TlOf", 1), Enum("FlCl", "FlIn"), Integer("FlRs", 5)}),
            0);
  for (int y = 0; y < 310; ++y) {
    for (int x = 0; x < 510; ++x) {
      const int fx = x - 6, fy = y - 4;
      const bool inside = fx >= 0 && fx < 500 && fy >= 0 && fy < 300;
      const int i = fx / 30, j = fy / 30;
      const int copiedWidth = std::min(30 * i + 29, 500) - 30 * i - 1;
      const int copiedHeight = std::min(30 * j + 29, 300) - 30 * j - 1;
      const bool copied = inside && i <= 16 && fx % 30 < copiedWidth && fy % 30 < copiedHeight;
      for (int p = 0; p < 3; ++p) {
        const double original = host.original.Get(x, y, p);
        const double want = !inside ? original : copied ? original : 255 - original;
        ASSERT_EQ(host.result.Get(x, y, p), want) << x << ", " << y;
      }
    }
  }
}

// Every pixel tells where it came from, so each tile's shift can be read off the output.
Image PositionBytes(int width, int height) {
  Image image(width, height, 3, 8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.Set(x, y, 0, x % 256);
      image.Set(x, y, 1, y % 256);
      image.Set(x, y, 2, 1);
    }
  }
  return image;
}

TEST(Tiles, ShiftsRunFromZeroToAThirdOfTheOffsetOnlyRightAndDownAndReplayFromTheSeed) {
  FilterHost host(PositionBytes(200, 150));
  host.backColor[0] = host.backColor[1] = host.backColor[2] = 9;
  ASSERT_EQ(host.Run(TilesMain, {Integer("TlNm", 5), Integer("TlOf", 10), Enum("FlCl", "FlBc"), Integer("FlRs", 77)}),
            0);
  // Tile size 30 and offset 10 percent: shifts 0..3.
  int moved = 0;
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 6; ++i) {
      bool found = false;
      for (int dy = 0; dy < 4 && !found; ++dy) {
        for (int dx = 0; dx < 4 && !found; ++dx) {
          const int x = 30 * i + dx + 5, y = 30 * j + dy + 5;
          found = host.result.Get(x, y, 0) == 30 * i + 5 && host.result.Get(x, y, 1) == 30 * j + 5 &&
                  host.result.Get(x + 20, y + 20, 0) == 30 * i + 25 &&
                  host.result.Get(x + 20, y + 20, 1) == 30 * j + 25;
          moved += found && (dx != 0 || dy != 0);
        }
      }
      EXPECT_TRUE(found) << "tile " << i << ", " << j;
    }
  }
  EXPECT_GT(moved, 10);
  EXPECT_EQ(host.result.Get(199, 149, 2), 9);  // the background shows at the corner

  ASSERT_EQ(host.written.size(), 4u);
  EXPECT_EQ(host.written[3].key, abi::MakeFourCC("FlRs"));
  EXPECT_EQ(host.written[3].value, 77);
  FilterHost replay(PositionBytes(200, 150));
  replay.backColor[0] = replay.backColor[1] = replay.backColor[2] = 9;
  ASSERT_EQ(replay.Run(TilesMain, host.written), 0);
  EXPECT_TRUE(replay.result == host.result);
}

// With more tiles than pixels along the shorter side the tile size is 0 and the output is the fill alone.
TEST(Tiles, ColourFillsWriteNoMoreBytesThanAPixelHas) {
  struct Case {
    int planes;
    std::int16_t mode;
    std::uint8_t want[4];
  } const cases[] = {
      {4, 3, {11, 22, 33, 0}},  // RGB with transparency: the extra plane gets 0
      {1, 1, {11, 0, 0, 0}},    // grey takes one byte
      {2, 7, {11, 22, 0, 0}},   // two-channel multichannel: three colour bytes, two planes
      {4, 4, {11, 22, 33, 44}},
  };
  for (const Case& c : cases) {
    FilterHost host(fixture::NoisyImage(40, 30, c.planes, 8));
    host.filterRect = Rect(0, 0, 40, 20);
    host.imageMode = c.mode;
    const std::uint8_t colour[4] = {11, 22, 33, 44};
    std::memcpy(host.foreColor, colour, 4);
    ASSERT_EQ(host.Run(TilesMain, {Integer("TlNm", 99), Enum("FlCl", "FlFr")}), 0);
    for (int y = 0; y < 30; ++y) {
      for (int p = 0; p < c.planes; ++p) {
        const double want = y < 20 ? c.want[p] : host.original.Get(7, y, p);
        ASSERT_EQ(host.result.Get(7, y, p), want) << "mode " << c.mode << " row " << y << " plane " << p;
      }
    }
  }
}

TEST(TilesThreads, WideFillBandsStopAtTheFilterBottom) {
  OverrideProcessorCount(4);
  FilterHost host(fixture::NoisyImage(1100, 8, 3, 8));
  host.filterRect = Rect(0, 0, 1100, 2);  // shorter than one band of four rows
  ASSERT_EQ(host.Begin(TilesMain, {Integer("TlNm", 99), Enum("FlCl", "FlIn")}, 2), 0);
  EXPECT_EQ(host.record.inRect.bottom, 2);
  EXPECT_EQ(host.record.outRect.bottom, 2);
  ASSERT_EQ(host.Call(TilesMain, 5), 0);
  ASSERT_EQ(host.Run(TilesMain, {Integer("TlNm", 99), Enum("FlCl", "FlIn")}), 0);
  OverrideProcessorCount(0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 1100; x += 7) {
      const double original = host.original.Get(x, y, 1);
      ASSERT_EQ(host.result.Get(x, y, 1), y < 2 ? 255 - original : original) << x << ", " << y;
    }
  }
}

TEST(TilesThreads, SameBytesForAnyWorkerCount) {
  auto run = [](int workers) {
    OverrideProcessorCount(workers);
    FilterHost host(fixture::NoisyImage(1030, 90, 3, 8));
    host.filterRect = Rect(3, 2, 1029, 87);
    EXPECT_EQ(host.Run(TilesMain, {Integer("TlNm", 7), Integer("TlOf", 40), Enum("FlCl", "FlSm"), Integer("FlRs", 3)}),
              0);
    OverrideProcessorCount(0);
    return host.result;
  };
  const Image one = run(1);
  EXPECT_TRUE(run(3) == one);
  EXPECT_TRUE(run(7) == one);
}

TEST(Tiles, AbortAndUnknownSelectors) {
  FilterHost host(fixture::NoisyImage(60, 40, 3, 8));
  host.abortAtQuery = 5;
  EXPECT_EQ(host.Run(TilesMain, {}), 1);
  EXPECT_EQ(host.Call(TilesMain, 6), -30100);
  // A refused tile count leaves the last one, and the walk goes on to the other keys.
  FilterHost refused(fixture::NoisyImage(60, 40, 3, 8));
  ASSERT_EQ(refused.Run(TilesMain, {Integer("TlNm", 12)}), 0);
  refused.failKey = abi::MakeFourCC("TlNm");
  refused.failKeyStatus = -1715;
  ASSERT_EQ(refused.Run(TilesMain, {Integer("TlNm", 3), Integer("TlOf", 50)}), 0);
  EXPECT_EQ(refused.written[0].value, 12);
  EXPECT_EQ(refused.written[1].value, 50);
}

}  // namespace
}  // namespace Project
