#include "filters/tiles/tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Module;
using standin::test::Noise;

abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// Runs Tiles through the editor with its keys as the command line gives them.
RunResult RunTiles(Document& doc, const std::vector<std::string>& keys, RunOptions options = {}) {
  return Module().Filter("Tiles", doc, keys, options);
}

bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

// Ten tiles on 500 x 300 are 30 pixels apart; each copies its first 28 x 28 pixels (less at the clipped right
// edge); an offset of 1 percent gives shifts of 0, so the gaps show the inverted image.
TEST(Tiles, TenTilesOn500By300CopyBlocksAtPitch30WithInvertedGaps) {
  const Document original = Noise(ImageMode::RGB, 8, 510, 310, 0, 4);
  Document doc = original;
  RunOptions options;
  options.rect = standin::Rect{6, 4, 506, 304};
  ASSERT_TRUE(RunTiles(doc, {"TlNm=10", "TlOf=1", "FlCl=FlIn", "FlRs=5"}, options).Ok());
  for (int y = 0; y < 310; ++y) {
    for (int x = 0; x < 510; ++x) {
      const int fx = x - 6, fy = y - 4;
      const bool inside = fx >= 0 && fx < 500 && fy >= 0 && fy < 300;
      const int i = fx / 30, j = fy / 30;
      const int copiedWidth = std::min(30 * i + 29, 500) - 30 * i - 1;
      const int copiedHeight = std::min(30 * j + 29, 300) - 30 * j - 1;
      const bool copied = inside && i <= 16 && fx % 30 < copiedWidth && fy % 30 < copiedHeight;
      for (int p = 0; p < 3; ++p) {
        const double before = original.Get(p, x, y);
        const double want = !inside ? before : copied ? before : 255 - before;
        ASSERT_EQ(doc.Get(p, x, y), want) << x << ", " << y;
      }
    }
  }
}

// Every pixel tells where it came from, so each tile's shift can be read off the output.
Document PositionBytes(int width, int height) {
  Document doc = standin::MakeDocument(ImageMode::RGB, 8, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      doc.Set(0, x, y, x % 256);
      doc.Set(1, x, y, y % 256);
      doc.Set(2, x, y, 1);
    }
  }
  doc.background = {9, 9, 9, 0};
  return doc;
}

TEST(Tiles, ShiftsRunFromZeroToAThirdOfTheOffsetOnlyRightAndDownAndReplayFromTheSeed) {
  Document doc = PositionBytes(200, 150);
  const RunResult run = RunTiles(doc, {"TlNm=5", "TlOf=10", "FlCl=FlBc", "FlRs=77"});
  ASSERT_TRUE(run.Ok());
  // Tile size 30 and offset 10 percent: shifts 0..3.
  int moved = 0;
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 6; ++i) {
      bool found = false;
      for (int dy = 0; dy < 4 && !found; ++dy) {
        for (int dx = 0; dx < 4 && !found; ++dx) {
          const int x = 30 * i + dx + 5, y = 30 * j + dy + 5;
          found = doc.Get(0, x, y) == 30 * i + 5 && doc.Get(1, x, y) == 30 * j + 5 &&
                  doc.Get(0, x + 20, y + 20) == 30 * i + 25 && doc.Get(1, x + 20, y + 20) == 30 * j + 25;
          moved += found && (dx != 0 || dy != 0);
        }
      }
      EXPECT_TRUE(found) << "tile " << i << ", " << j;
    }
  }
  EXPECT_GT(moved, 10);
  EXPECT_EQ(doc.Get(2, 199, 149), 9);  // the background shows at the corner

  ASSERT_NE(run.recorded, nullptr);
  ASSERT_EQ(run.recorded->items.size(), 4u);
  const auto* seed = run.recorded->Find(standin::FourCCFromText("FlRs"));
  ASSERT_NE(seed, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(seed->v), 77);
  Document replay = PositionBytes(200, 150);
  ASSERT_TRUE(Module().Replay("Tiles", replay, run.recorded).Ok());
  EXPECT_TRUE(SamePlanes(replay, doc));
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
