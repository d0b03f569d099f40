#include "filters/ripple/ripple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/images.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::PositionImage;

class RippleTest : public testing::Test {
 protected:
  // The pattern as the resource file holds it, big-endian 16.16.
  static std::vector<double> Pattern(int size) {
    const std::string path = fixture::ResourceFolder() + "/ripple/DSMP-" + std::to_string(size) + ".bin";
    std::ifstream file(path, std::ios::binary);
    std::vector<double> values;
    unsigned char word[4];
    while (file.read(reinterpret_cast<char*>(word), 4)) {
      const auto raw = static_cast<std::int32_t>((std::uint32_t{word[0]} << 24) | (std::uint32_t{word[1]} << 16) |
                                                 (std::uint32_t{word[2]} << 8) | word[3]);
      values.push_back(raw / 65536.0);
    }
    return values;
  }
};

TEST_F(RippleTest, AmountZeroLeavesAnyRectangleExactly) {
  for (const int depth : {8, 16, 32}) {
    for (const std::int16_t method : {0, 1, 2}) {
      FilterHost host(fixture::NoisyImage(560, 300, 3, depth));
      host.filterRect = abi::Rect16{7, 13, 290, 13 + 531};
      host.interpolationMethod = method;
      ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 0), Enum("RplS", "Lrg ")}), 0);
      EXPECT_TRUE(host.result == host.original) << "depth " << depth << " method " << method;
    }
  }
}

// At amount 128 the factor is exactly 1: the displacement is the pattern entry itself, read at row y mod 99 and
// column (x + 37) mod 99, the vertical one with the two swapped.
TEST_F(RippleTest, DisplacesByThePatternRepeatingEvery99Pixels) {
  const std::vector<double> pattern = Pattern(1001);
  ASSERT_EQ(pattern.size(), 10000u);
  FilterHost host(PositionImage(260, 240));
  host.interpolationMethod = 1;
  ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 128), Enum("RplS", "Mdm ")}), 0);
  int checked = 0;
  for (int y = 20; y < 220; y += 7) {
    for (int x = 20; x < 240; x += 7) {
      const int row = y % 99, column = (x + 37) % 99;
      EXPECT_NEAR(host.result.Get(x, y, 0) - x, pattern[row * 100 + column], 1.0 / 256) << x << ", " << y;
      EXPECT_NEAR(host.result.Get(x, y, 1) - y, pattern[column * 100 + row], 1.0 / 256) << x << ", " << y;
      if (x + 99 < 240 && y + 99 < 220) {
        EXPECT_EQ(host.result.Get(x + 99, y + 99, 0) - (x + 99), host.result.Get(x, y, 0) - x);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
}

// A reduced preview at rate r reads the pattern at the full-size positions and divides the displacement by r.
TEST_F(RippleTest, ReducedPreviewTakesThePatternAtFullSizePositions) {
  const std::vector<double> pattern = Pattern(1000);
  constexpr int kRate = 2;
  FilterHost host(PositionImage(240, 200));
  host.interpolationMethod = 1;
  ASSERT_EQ(host.Begin(RippleMain, {Integer("Amnt", 128), Enum("RplS", "Sml ")}, 1), 0);
  RippleEngine* engine = CurrentRippleEngine();
  abi::FilterRecord& record = host.record;
  record.inputRate = record.maskRate = kRate * 65536;
  record.inRect = abi::Rect16{0, 0, 101, 121};
  record.outRect = abi::Rect16{0, 0, 100, 120};
  engine->previewRun = true;
  RippleFreePreview(engine);
  RipplePreparePreview(engine);
  ASSERT_EQ(engine->result, 0);
  host.Advance();
  RippleRenderPreview();
  const auto* out = static_cast<const float*>(record.outData);
  for (int y = 10; y < 90; y += 9) {
    for (int x = 10; x < 110; x += 9) {
      const int row = kRate * y % 99, column = (kRate * x + 37) % 99;
      // The delivered input holds full-size positions at every second pixel.
      const double sourceX = out[(y * 120 + x) * 2] / kRate;
      EXPECT_NEAR(sourceX - x, pattern[row * 100 + column] / kRate, 1.0 / 128) << x << ", " << y;
    }
  }
  EXPECT_EQ(host.Call(RippleMain, 5), 0);
}

TEST_F(RippleTest, NegativeAmountMirrorsEveryDisplacement) {
  FilterHost plus(PositionImage(150, 150)), minus(PositionImage(150, 150));
  plus.interpolationMethod = minus.interpolationMethod = 1;
  ASSERT_EQ(plus.Run(RippleMain, {Integer("Amnt", 300), Enum("RplS", "Sml ")}), 0);
  ASSERT_EQ(minus.Run(RippleMain, {Integer("Amnt", -300), Enum("RplS", "Sml ")}), 0);
  for (int y = 15; y < 135; y += 3) {
    for (int x = 15; x < 135; x += 3) {
      for (int p = 0; p < 2; ++p) {
        const double own = p == 0 ? x : y;
        EXPECT_NEAR(minus.result.Get(x, y, p) - own, own - plus.result.Get(x, y, p), 2.0 / 256);
      }
    }
  }
}

TEST_F(RippleTest, KeysArePinnedAndUnknownSizesAreSmall) {
  FilterHost host(fixture::NoisyImage(60, 50, 1, 8));
  ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 5000), Enum("RplS", "Huge")}), 0);
  ASSERT_EQ(host.written.size(), 2u);
  EXPECT_EQ(host.written[0].key, abi::MakeFourCC("Amnt"));
  EXPECT_EQ(host.written[0].value, kRippleMaxAmount);
  EXPECT_EQ(host.written[1].key, abi::MakeFourCC("RplS"));
  EXPECT_EQ(host.written[1].value, abi::MakeFourCC("Sml "));
  EXPECT_EQ(host.written[1].enumType, abi::MakeFourCC("RplS"));
}

TEST_F(RippleTest, MissingPatternFailsStartAndTheNextRunWorks) {
  FilterHost host(fixture::NoisyImage(60, 50, 3, 8));
  ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 100)}), 0);
  RippleParams params{};
  std::memcpy(&params, *host.record.parameters, sizeof params);
  params.size = 999;  // no such resource
  std::memcpy(*host.record.parameters, &params, sizeof params);
  EXPECT_EQ(host.Run(RippleMain, {}), -192);
  EXPECT_EQ(CurrentRippleEngine()->workers, nullptr);
  EXPECT_EQ(RippleTableSize(), 0);
  const Image before = host.result;
  ASSERT_EQ(host.Run(RippleMain, {Enum("RplS", "Lrg ")}), 0);
  EXPECT_FALSE(host.result == before);
}

TEST_F(RippleTest, UnselectedPixelsStayInPlace) {
  const Image image = fixture::NoisyImage(120, 100, 3, 16);
  FilterHost host(image);
  host.mask.assign(120 * 100, 0);
  for (int y = 50; y < 100; ++y) {
    for (int x = 0; x < 120; ++x) host.mask[y * 120 + x] = 255;
  }
  ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 999), Enum("RplS", "Lrg ")}), 0);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 120; ++x) ASSERT_EQ(host.result.Get(x, y, 2), image.Get(x, y, 2));
  }
  EXPECT_FALSE(host.result == image);
}

}  // namespace
}  // namespace Project
