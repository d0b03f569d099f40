#include "filters/smartblur/smart_blur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "filters/fixture/filter_host.h"
#include "filters/smartblur/smart_blur_core.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Float;
using fixture::Image;

abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

Image Flat(int width, int height, int planes, int value) {
  Image image(width, height, planes, 8);
  std::memset(image.bytes.data(), value, image.bytes.size());
  return image;
}

TEST(SmartBlur, WorkedConstantsOfRadius3Threshold25) {
  const SmartBlurConstants c = SmartBlurConstantsOf(3.0f, 25.0f, 3);
  EXPECT_FLOAT_EQ(c.fidelityScale, 937.5f);
  EXPECT_NEAR(c.relaxation, 0.0322557f, 1e-7);
  EXPECT_EQ(c.fidelity, 2113);
  EXPECT_EQ(c.activityLimit, 524288);
  EXPECT_EQ(c.edgeLimit, 313);
  const struct {
    float scale;
    std::int32_t linear, end;
  } scales[] = {{1.0f, 53, 1986}, {0.25f, 103, 1032}, {0.0625f, 181, 588}};
  for (const auto& s : scales) {
    const SmartBlurReach reach = SmartBlurReachAt(3.0f, c, s.scale);
    EXPECT_EQ(reach.linear, s.linear) << s.scale;
    EXPECT_EQ(reach.end, s.end) << s.scale;
  }
  // A larger threshold reaches further.
  EXPECT_GT(SmartBlurReachAt(3.0f, SmartBlurConstantsOf(3.0f, 100.0f, 3), 1.0f).end, 1986);
}

// At radius 0.1 no scale runs; only the outer rows are replaced by their neighbours, also over several strips.
TEST(SmartBlur, TinyRadiusOnlyCopiesTheOuterRows) {
  FilterHost host(fixture::NoisyImage(40, 600, 3, 8));
  ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 0.1), Float("Thsh", 50)}), 0);
  for (int y = 0; y < 600; ++y) {
    const int from = y == 0 ? 1 : y == 599 ? 598 : y;
    for (int x = 0; x < 40; ++x) {
      for (int p = 0; p < 3; ++p) ASSERT_EQ(host.result.Get(x, y, p), host.original.Get(x, from, p)) << x << ", " << y;
    }
  }
}

TEST(SmartBlur, FlatImagesSurviveNormalAndOverlayAndTurnBlackUnderEdgeOnly) {
  const struct {
    char mode[5];
    int want;
  } modes[] = {{"SBMN", 77}, {"SBMO", 77}, {"SBME", 0}};
  for (const auto& m : modes) {
    FilterHost host(Flat(70, 300, 3, 77));
    ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 6), Enum("SmBQ", "SBQH"), Enum("SmBM", m.mode)}), 0);
    for (std::uint8_t b : host.result.bytes) ASSERT_EQ(b, m.want) << m.mode;
  }
}

// A step between two flat halves: the edge mask marks the rows beside it, never the last row or column.
TEST(SmartBlur, EdgeOnlyDrawsTheStepInWhite) {
  Image image = Flat(30, 20, 1, 40);
  for (int y = 10; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) image.Set(x, y, 0, 220);
  }
  FilterHost host(image);
  ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 2), Float("Thsh", 10), Enum("SmBM", "SBME")}), 0);
  for (int x = 0; x < 29; ++x) EXPECT_EQ(host.result.Get(x, 9, 0), 255) << x;
  for (int y = 0; y < 20; ++y) {
    EXPECT_EQ(host.result.Get(29, y, 0), 0);
    if (y < 8 || y > 10) {
      for (int x = 0; x < 30; ++x) ASSERT_EQ(host.result.Get(x, y, 0), 0) << x << ", " << y;
    }
  }
}

double Spread(const Image& image, int x0, int y0, int x1, int y1) {
  double sum = 0, squares = 0, n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double v = image.Get(x, y, 0);
      sum += v;
      squares += v * v;
      ++n;
    }
  }
  return std::sqrt(squares / n - (sum / n) * (sum / n));
}

TEST(SmartBlur, SmoothsNoiseButKeepsAStrongEdge) {
  Image image(120, 80, 1, 8);
  std::uint32_t state = 12345;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      state = state * 1103515245u + 12345u;
      image.Set(x, y, 0, (x < 60 ? 50 : 200) + static_cast<int>((state >> 16) % 17) - 8);
    }
  }
  FilterHost host(image);
  ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 5), Float("Thsh", 30), Enum("SmBQ", "SBQM"), Enum("SmBM", "SBMN")}),
            0);
  EXPECT_LT(Spread(host.result, 10, 10, 50, 70), Spread(image, 10, 10, 50, 70) / 2);
  for (int y = 5; y < 75; ++y) {
    EXPECT_LT(host.result.Get(57, y, 0), 70);
    EXPECT_GT(host.result.Get(62, y, 0), 180);
  }
}

TEST(SmartBlur, OneRowAndTwoRowsComeBackUnchanged) {
  for (const auto& size : {std::pair{40, 1}, std::pair{30, 2}}) {
    FilterHost host(fixture::NoisyImage(size.first, size.second, 3, 8));
    ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 4), Enum("SmBM", "SBMN")}), 0);
    EXPECT_TRUE(host.result == host.original) << size.first << " x " << size.second;
  }
}

// A single column has no pixel to sweep, but its outer rows still copy their neighbours, it has no column to mark
// an edge against, and edge-only still clears it.
TEST(SmartBlur, OneColumnCopiesItsOuterRowsAndTurnsBlackUnderEdgeOnly) {
  const char modes[][5] = {"SBMN", "SBMO", "SBME"};
  for (const auto& mode : modes) {
    FilterHost host(fixture::NoisyImage(1, 40, 3, 8));
    ASSERT_EQ(host.Run(SmartBlurMain, {Float("Rds ", 4), Float("Thsh", 5), Enum("SmBM", mode)}), 0);
    const bool black = std::string_view(mode) == "SBME";
    for (int y = 0; y < 40; ++y) {
      const int from = y == 0 ? 1 : y == 39 ? 38 : y;
      for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(host.result.Get(0, y, p), black ? 0 : host.original.Get(0, from, p)) << mode << " row " << y;
      }
    }
  }
}

TEST(SmartBlur, ThinBudgetsGiveOutOfMemory) {
  FilterHost host(fixture::NoisyImage(200, 50, 3, 8));
  ASSERT_EQ(host.Begin(SmartBlurMain, {}, 2), 0);
  host.record.bufferSpace = 2 * 65536;  // room for no strip of two rows
  host.Advance();
  EXPECT_EQ(host.Call(SmartBlurMain, 4), -108);
  host.Call(SmartBlurMain, 5);
}

TEST(SmartBlur, KeysArePinnedWrittenAndReplayed) {
  FilterHost host(fixture::NoisyImage(60, 50, 3, 8));
  host.filterRect = Rect(5, 4, 55, 46);
  ASSERT_EQ(
      host.Run(SmartBlurMain, {Float("Rds ", 500), Float("Thsh", 0.01), Enum("SmBQ", "what"), Enum("SmBM", "SBMO")}),
      0);
  ASSERT_EQ(host.written.size(), 4u);
  EXPECT_EQ(host.written[0].value, 100 * 65536);
  EXPECT_NEAR(host.written[1].value / 65536.0, 0.1, 1e-4);
  EXPECT_EQ(host.written[2].value, abi::MakeFourCC("SBQL"));
  EXPECT_EQ(host.written[3].value, abi::MakeFourCC("SBMO"));
  for (int x = 0; x < 60; ++x) EXPECT_EQ(host.result.Get(x, 2, 1), host.original.Get(x, 2, 1));  // outside
  FilterHost replay(fixture::NoisyImage(60, 50, 3, 8));
  replay.filterRect = Rect(5, 4, 55, 46);
  ASSERT_EQ(replay.Run(SmartBlurMain, host.written), 0);
  EXPECT_TRUE(replay.result == host.result);
}

TEST(SmartBlur, AbortAndFailedStripsEndTheRun) {
  FilterHost stopped(fixture::NoisyImage(50, 40, 1, 8));
  stopped.abortAtQuery = 1;
  EXPECT_EQ(stopped.Run(SmartBlurMain, {}), -128);
  FilterHost failed(fixture::NoisyImage(50, 40, 1, 8));
  failed.failAdvanceAt = 2;
  failed.advanceFailure = -36;
  EXPECT_EQ(failed.Run(SmartBlurMain, {}), -36);
  FilterHost none(fixture::NoisyImage(50, 40, 1, 8));
  none.offerAdvanceState = false;
  EXPECT_EQ(none.Run(SmartBlurMain, {}), -30900);
}

}  // namespace
}  // namespace Project
