#include "filters/colorhalftone/color_halftone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "filters/colorhalftone/halftone_dots.h"
#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::test::Module;
using standin::test::Noise;

// The table holds the exact roots truncated to 16.16: to five decimals they are the published values (rounding to
// nearest would give 0.95607 for level 1, 0.37056 for 200 and 0.04997 for 254), and where the discs do not overlap,
// the closed form's root truncated.
TEST(ColorHalftone, RadiusTableHoldsTheCoveringRootsTruncated) {
  const struct {
    int level;
    double fraction;
  } samples[] = {{0, 1.0},      {1, 0.95605},   {4, 0.91292},   {32, 0.76555},  {56, 0.70485},
                 {64, 0.69054}, {128, 0.56308}, {200, 0.37054}, {254, 0.04996}, {255, 0.0}};
  for (const auto& s : samples) {
    EXPECT_EQ(std::lround(HalftoneRadiusFraction(s.level) / 65536.0 * 1e5), std::lround(s.fraction * 1e5)) << s.level;
  }
  for (int level = 55; level < 255; ++level) {
    const double root = std::sqrt(2.0 * (255 - level) / (255 * std::numbers::pi));
    EXPECT_EQ(HalftoneRadiusFraction(level), static_cast<std::int32_t>(std::floor(root * 65536))) << level;
  }
}

TEST(ColorHalftone, NewtonRootIsTheSquareRootIn16Dot16) {
  for (const double value : {0.25, 2.0, 100.0, 16129.0}) {
    const auto square = static_cast<std::int64_t>(value * 65536);
    const auto root = HalftoneRoot(square, static_cast<std::int32_t>(128 * 65536));
    EXPECT_NEAR(root / 65536.0, std::sqrt(value), 4 / 65536.0) << value;
  }
}

// Runs Color Halftone through the stand-in editor.
bool Halftone(Document& doc, const std::vector<std::string>& keys = {}, RunOptions options = {}) {
  return Module().Filter("ColorHalftone", doc, keys, options).Ok();
}

Document FlatDocument(int width, int height, ImageMode mode, int depth, double value) {
  Document doc = standin::MakeDocument(mode, depth, width, height);
  for (int p = 0; p < doc.PlaneCount(); ++p) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) doc.Set(p, x, y, value);
    }
  }
  return doc;
}

double Mean(const Document& doc, int plane) {
  double sum = 0;
  for (int y = 0; y < doc.height; ++y) {
    for (int x = 0; x < doc.width; ++x) sum += doc.Get(plane, x, y);
  }
  return sum / (static_cast<double>(doc.width) * doc.height);
}

bool SamePlanes(const Document& a, const Document& b) {
  for (int p = 0; p < a.PlaneCount(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return a.PlaneCount() == b.PlaneCount();
}

TEST(ColorHalftone, WhiteStaysWhiteAndFlatGreysKeepTheirMeanAtEveryDepth) {
  for (const int depth : {8, 16, 32}) {
    const double full = depth == 8 ? 255 : depth == 16 ? 32768 : 1.0;
    const Document white = FlatDocument(90, 70, ImageMode::RGB, depth, full);
    Document doc = white;
    ASSERT_TRUE(Halftone(doc));
    EXPECT_TRUE(SamePlanes(doc, white)) << depth;
    for (const double grey : {0.25, 0.5, 0.8}) {
      const Document flat = FlatDocument(160, 140, ImageMode::RGB, depth, grey * full);
      Document out = flat;
      ASSERT_TRUE(Halftone(out, {"Rds =6"}));
      for (int p = 0; p < 3; ++p) EXPECT_NEAR(Mean(out, p) / full, grey, 0.03) << depth << " " << grey;
      EXPECT_FALSE(SamePlanes(out, flat));
    }
  }
}

// A 16-bit mean of 16384 is level (16384 x 255 + 16384) >> 15 = 128, as an 8-bit mean of 128 is: the same dots.
TEST(ColorHalftone, SixteenBitHalfGreyPrintsTheDotsOfLevel128) {
  Document eight = FlatDocument(64, 48, ImageMode::Grey, 8, 128);
  Document sixteen = FlatDocument(64, 48, ImageMode::Grey, 16, 16384);
  ASSERT_TRUE(Halftone(eight));
  ASSERT_TRUE(Halftone(sixteen));
  int dark = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double a = eight.Get(0, x, y), b = sixteen.Get(0, x, y);
      ASSERT_EQ(a == 0, b == 0) << x << ", " << y;
      ASSERT_EQ(a == 255, b == 32768) << x << ", " << y;
      dark += a == 0;
    }
  }
  EXPECT_GT(dark, 64 * 48 / 5);
}

// Five planes, CMYK and an alpha channel: only the first four change, and only inside the rectangle.
TEST(ColorHalftone, OnlyTheFirstFourPlanesInsideTheRectangleChange) {
  const Document original = Noise(ImageMode::CMYK, 8, 80, 60, 1);
  Document doc = original;
  RunOptions options;
  options.rect = standin::Rect{7, 5, 73, 52};
  ASSERT_TRUE(Halftone(doc, {"Rds =4"}, options));
  int changed[5] = {};
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool inside = x >= 7 && x < 73 && y >= 5 && y < 52;
      for (int p = 0; p < 5; ++p) {
        const bool same = doc.Get(p, x, y) == original.Get(p, x, y);
        if (!inside || p == 4) {
          ASSERT_TRUE(same) << x << ", " << y << " plane " << p;
        }
        changed[p] += !same;
      }
    }
  }
  for (int p = 0; p < 4; ++p) EXPECT_GT(changed[p], 500) << p;
}

TEST(ColorHalftone, DescriptorIsPinnedWrittenAndReplays) {
  FilterHost host(fixture::NoisyImage(70, 50, 3, 8));
  ASSERT_EQ(host.Run(ColorHalftoneMain, {Integer("Rds ", 900), Integer("Ang1", 20000), Integer("Ang3", -7)}), 0);
  ASSERT_EQ(host.written.size(), 5u);
  EXPECT_EQ(host.written[0].value, 127);
  EXPECT_EQ(host.written[1].value, 10000);
  EXPECT_EQ(host.written[2].value, 162);
  EXPECT_EQ(host.written[3].value, -7);
  EXPECT_EQ(host.written[4].key, abi::MakeFourCC("Ang4"));
  FilterHost replay(fixture::NoisyImage(70, 50, 3, 8));
  ASSERT_EQ(replay.Run(ColorHalftoneMain, host.written), 0);
  EXPECT_TRUE(replay.result == host.result);
}

// At 16 degrees and radius 64 the lattice of a 64 x 32767 rectangle has a dot at column 40, one row below the last
// row; at level 128 its disc of radius 36 is what darkens the middle of that row. The stand-in editor keeps its
// documents within 30000 pixels a side, so this host runs it.
TEST(ColorHalftone, ADotBelowTheTallestRectangleStillDarkensItsLastRow) {
  const int width = 64, height = 32767;
  Image flat(width, height, 1, 8);
  std::fill(flat.bytes.begin(), flat.bytes.end(), std::uint8_t{128});
  FilterHost host(flat);
  ASSERT_EQ(host.Run(ColorHalftoneMain, {Integer("Rds ", 64), Integer("Ang1", 16)}), 0);
  EXPECT_EQ(host.result.Get(40, height - 1, 0), 0);
  EXPECT_LT(host.result.Get(20, height - 1, 0), 255);
}

TEST(ColorHalftone, LatticeFailuresKeepTheirCodes) {
  FilterHost single(Image(1, 1, 1, 8));
  EXPECT_EQ(single.Run(ColorHalftoneMain, {}), -98);
  Image flat(747, 8, 1, 8);
  std::fill(flat.bytes.begin(), flat.bytes.end(), std::uint8_t{128});
  FilterHost strip(flat);
  EXPECT_EQ(strip.Run(ColorHalftoneMain, {Integer("Ang1", 0)}), -99);
  FilterHost stopped(fixture::NoisyImage(60, 60, 3, 8));
  stopped.abortAtQuery = 1;
  EXPECT_EQ(stopped.Run(ColorHalftoneMain, {}), 1);
  EXPECT_EQ(stopped.Call(ColorHalftoneMain, 6), -30100);
}

}  // namespace
}  // namespace Project
