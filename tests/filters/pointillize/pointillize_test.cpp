/*
 * Checks the pointillize filter against results worked out beside it and against properties that
 * hold for any seed. The smallest case repeats the filter's random draws and its distance and
 * blend arithmetic pixel by pixel; the larger ones compare depths, bound the noise, vary the
 * worker count and provoke failures. Some tests go through the harness's module with text
 * arguments, others call PointillizeMain on a FilterHost, where colours, aborts and failing calls
 * can be set. A fixed seed makes runs comparable, since it decides where the dots fall.
 */
#include "filters/pointillize/pointillize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "os/random.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::test::Module;
using standin::test::Noise;

// The arguments run left, top, right, bottom, but Rect16 is filled as top, left, bottom, right.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

bool RunPointillize(Document& doc, int size, int seed) {
  return Module().Filter("Pointillize", doc, {"ClSz=" + std::to_string(size), "FlRs=" + std::to_string(seed)}).Ok();
}

// One cell larger than the image: two points drawn x then y, pinned to the image, sampled without noise; every
// pixel lies within half a cell of both and takes the nearer, blended where the other is within a pixel more.
TEST(Pointillize, OneCellImageTakesItsTwoDrawnPoints) {
  Document image = standin::MakeDocument(ImageMode::Grey, 8, 4, 4);
  for (int y = 0; y < 4; ++y) {
    // All sixteen values differ, from 10 to 67, because a row spans 9 and the next one starts 16
    // higher; a result therefore tells which point it came from.
    for (int x = 0; x < 4; ++x) image.Set(0, x, y, 10 + 16 * y + 3 * x);
  }
  image.background = {0, 0, 0, 0};
  Document doc = image;
  ASSERT_TRUE(RunPointillize(doc, 10, 4242));

  Tarvo::os::Srand(4242);
  // Remainders 3 to 9 all become 3, the last row or column. The four draws below must keep their
  // order x1, y1, x2, y2 to match the filter's sequence.
  auto draw = [] { return std::min(std::abs(Tarvo::os::Rand()) % 10, 3); };
  const int x1 = draw(), y1 = draw(), x2 = draw(), y2 = draw();
  const double k1 = image.Get(0, x1, y1), k2 = image.Get(0, x2, y2);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      auto distance = [&](int px, int py) {
        // Distances count sixteenths of a pixel and are truncated: one step across and one down
        // give 22, from 22.6. The arithmetic stays in float because a different rounding could
        // move the result by one.
        const float dx = static_cast<float>(16 * (x - px)) / 16384, dy = static_cast<float>(16 * (y - py)) / 16384;
        return static_cast<int>(std::sqrt(dy * dy + dx * dx) * 16384);
      };
      int d1 = distance(x1, y1), d2 = distance(x2, y2);
      double near = k1, far = k2;
      if (d2 < d1) std::swap(d1, d2), std::swap(near, far);
      double want = near;
      // The weights add up to 32, and the 16 rounds to nearest. With values 40 and 20 and a
      // difference of 6 this is (40 * 22 + 20 * 10 + 16) / 32, which gives 34; equal distances mix
      // both halves.
      if (d2 - d1 <= 15) {
        want = std::floor((near * (16 + d2 - d1) + far * (16 - (d2 - d1)) + 16) / 32);
        // The background (0 here) stays third, at half a cell.
        const int q3 = 80 - d1;
        // Half a cell is 5 pixels, or 80. The background's own term is 0 and drops out: at the
        // largest distance here, 67, q3 is 13 and a value of 40 becomes 36.
        if (q3 <= 15) want = std::floor((want * (16 + q3) + 16) / 32);
      }
      EXPECT_EQ(doc.Get(0, x, y), want) << x << ", " << y;
    }
  }
}

TEST(Pointillize, FarPixelsShowTheBackgroundAndDepthsShareTheGeometry) {
  const Image bytes = fixture::NoisyImage(120, 90, 3, 8, 3);
  Image deep(120, 90, 3, 16);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 120; ++x) {
      // The factor 128 takes 255 to 32640, so no source sample reaches the 32768 that marks the
      // background's red below.
      for (int p = 0; p < 3; ++p) deep.Set(x, y, p, bytes.Get(x, y, p) * 128);
    }
  }
  FilterHost eight(bytes), sixteen(deep);
  for (FilterHost* host : {&eight, &sixteen}) {
    host->backColor[0] = 255;  // pure red is far from the noise's colours
    host->backColor[1] = host->backColor[2] = 0;
    ASSERT_EQ(host->Run(PointillizeMain, {Integer("ClSz", 24), Integer("FlRs", 99)}), 0);
  }
  int background = 0;
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool red8 = eight.result.Get(x, y, 0) == 255 && eight.result.Get(x, y, 1) == 0;
      const bool red16 = sixteen.result.Get(x, y, 0) == 32768 && sixteen.result.Get(x, y, 1) == 0;
      ASSERT_EQ(red8, red16) << x << ", " << y;
      background += red8;
    }
  }
  EXPECT_GT(background, 50);
  EXPECT_LT(background, 120 * 90 / 2);
}

TEST(Pointillize, NoiseIsAtMostAQuarterOfTheRangeAtSixteenBits) {
  Document doc = standin::MakeDocument(ImageMode::Grey, 16, 100, 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) doc.Set(0, x, y, 16384);
  }
  doc.background = {128, 128, 128, 0};  // (128 x 32768 + 127) / 255 = 16448
  ASSERT_TRUE(RunPointillize(doc, 5, 7));
  double low = 1e9, high = -1e9;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      low = std::min(low, doc.Get(0, x, y));
      high = std::max(high, doc.Get(0, x, y));
    }
  }
  EXPECT_GE(low, 16384 - 8191);
  EXPECT_LE(high, 16384 + 8191);
  // The background differs from the grey by only 64, so a spread this wide has to come from the
  // noise.
  EXPECT_GT(high - low, 8000);  // the noise is the deep one, not the 8-bit one scaled
}

TEST(PointillizeThreads, SameBytesForAnyWorkerCountAndFromTheRecordedSeed) {
  const Image image = fixture::NoisyImage(600, 300, 4, 8);
  auto run = [&](int workers, const fixture::Script& script, fixture::Script* written) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    host.filterRect = Rect(9, 7, 590, 290);  // two tiles wide
    EXPECT_EQ(host.Run(PointillizeMain, script), 0);
    // The override outlives the call, so it is reset before another run or test can inherit the
    // worker count.
    OverrideProcessorCount(0);
    if (written) *written = host.written;
    // Row 3 lies above the rectangle's top at 7 and must stay untouched.
    for (int x = 0; x < 600; ++x) EXPECT_EQ(host.result.Get(x, 3, 2), image.Get(x, 3, 2));
    return host.result;
  };
  fixture::Script written;
  const Image one = run(1, {Integer("ClSz", 9), Integer("FlRs", 31)}, &written);
  EXPECT_FALSE(one == image);
  EXPECT_TRUE(run(3, {Integer("ClSz", 9), Integer("FlRs", 31)}, nullptr) == one);
  // Replays the recorded script with yet another worker count, so record and threading are checked
  // together.
  EXPECT_TRUE(run(8, written, nullptr) == one);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].key, abi::MakeFourCC("ClSz"));
  EXPECT_EQ(written[1].value, 31);
}

TEST(Pointillize, ScatterFailuresKeepTheirResult) {
  FilterHost stopped(fixture::NoisyImage(60, 60, 3, 8));
  stopped.abortAtQuery = 2;
  EXPECT_EQ(stopped.Run(PointillizeMain, {Integer("ClSz", 5)}), 1);
  FilterHost failed(fixture::NoisyImage(60, 60, 3, 8));
  // The host's own error must come back unchanged, not turned into a general failure.
  failed.failAdvanceAt = 3;
  failed.advanceFailure = -36;
  EXPECT_EQ(failed.Run(PointillizeMain, {Integer("ClSz", 5)}), -36);
  EXPECT_EQ(failed.Call(PointillizeMain, 6), -30100);
  FilterHost none(fixture::NoisyImage(20, 20, 1, 8));
  none.offerAdvanceState = false;
  EXPECT_EQ(none.Run(PointillizeMain, {}), -30900);
}

TEST(Pointillize, FloatPlanesRunAndKeepTheirScale) {
  const Document original = Noise(ImageMode::RGB, 32, 50, 40);
  Document doc = original;
  ASSERT_TRUE(RunPointillize(doc, 4, 2));
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 50; ++x) {
      // The bounds leave 0.3 on either side of 0 to 1, so noise may carry float samples past black
      // and white.
      ASSERT_GE(doc.Get(1, x, y), -0.3);
      ASSERT_LE(doc.Get(1, x, y), 1.3);
    }
  }
  EXPECT_FALSE(doc.planes == original.planes);
}

}  // namespace
}  // namespace Project
