/*
 * Checks Ripple by measuring how far pixels move: the images hold their own coordinates, so an
 * output value less its position is the displacement, which is compared with the pattern read from
 * the resource file. Most tests go through the editor with RunRipple, while the preview and the
 * failed start drive RippleMain through a filter host to reach the engine and the parameter
 * record. The editor's interpolation setting is shared between tests, so RunRipple puts it back
 * after each run.
 */
#include "filters/ripple/ripple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "filters/fixture/filter_host.h"
#include "filters/fixture/images.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::PositionImage;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;

// Runs Ripple with the editor's interpolation set to `method`; the host's choice is put back after. The descriptor
// is made by hand, so that it may hold an amount or a size that no command line would pass.
RunResult RunRipple(Document& doc, int amount, const char* size,
                    InterpolationMethod method = InterpolationMethod::Bilinear, RunOptions options = {}) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Amnt"), standin::Value{static_cast<std::int32_t>(amount)});
  const standin::FourCC sizeKey = standin::FourCCFromText("RplS");
  // The same code serves as the key and as the enumeration's type, which the recorded descriptor
  // is later checked for.
  keys->Put(sizeKey, standin::Value{standin::Enumerated{sizeKey, standin::FourCCFromText(size)}});
  RunResult run = Module().Replay("Ripple", doc, keys, options);
  properties.interpolation = kept;
  return run;
}

// Compares raw bytes, so 16-bit and 32-bit planes must match bit for bit. The second document
// needs at least as many planes as the first. Its bytes are copied into a plain vector to give
// both sides one type.
bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

// Gives the tests the pattern as fractions of pixels, read independently of the filter's own
// loader.
class RippleTest : public testing::Test {
 protected:
  // The pattern as the resource file holds it, big-endian 16.16.
  static std::vector<double> Pattern(int size) {
    const std::string path = fixture::ResourceFolder() + "/ripple/DSMP-" + std::to_string(size) + ".bin";
    std::ifstream file(path, std::ios::binary);
    std::vector<double> values;
    unsigned char word[4];
    // Stops at the first incomplete word. A file that cannot be opened gives an empty vector.
    while (file.read(reinterpret_cast<char*>(word), 4)) {
      // Built from unsigned bytes, so the result does not depend on the machine's byte order; the
      // cast then restores the sign. FF FF 80 00 becomes -32768, which is -0.5.
      const auto raw = static_cast<std::int32_t>((std::uint32_t{word[0]} << 24) | (std::uint32_t{word[1]} << 16) |
                                                 (std::uint32_t{word[2]} << 8) | word[3]);
      values.push_back(raw / 65536.0);
    }
    return values;
  }
};

TEST_F(RippleTest, AmountZeroLeavesAnyRectangleExactly) {
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      const Document original = Noise(ImageMode::RGB, depth, 560, 300);
      Document doc = original;
      RunOptions options;
      // The rectangle does not start at the origin, and the whole image is compared, so the check
      // holds inside and outside it.
      options.rect = standin::Rect{13, 7, 13 + 531, 290};
      ASSERT_TRUE(RunRipple(doc, 0, "Lrg ", method, options).Ok());
      EXPECT_TRUE(SamePlanes(doc, original)) << "depth " << depth << " method " << static_cast<int>(method);
    }
  }
}

// At amount 128 the factor is exactly 1: the displacement is the pattern entry itself, read at row y mod 99 and
// column (x + 37) mod 99, the vertical one with the two swapped.
TEST_F(RippleTest, DisplacesByThePatternRepeatingEvery99Pixels) {
  const std::vector<double> pattern = Pattern(1001);
  // The pattern is stored as 100 x 100 although it repeats every 99, so rows are 100 entries apart
  // in the index below.
  ASSERT_EQ(pattern.size(), 10000u);
  Document doc = Coordinates(260, 240);
  ASSERT_TRUE(RunRipple(doc, 128, "Mdm ").Ok());
  int checked = 0;
  for (int y = 20; y < 220; y += 7) {
    for (int x = 20; x < 240; x += 7) {
      const int row = y % 99, column = (x + 37) % 99;
      // At (20, 20) the row is 20 and the column 57: the horizontal shift is entry 2057 and the
      // vertical one entry 5720.
      EXPECT_NEAR(doc.Get(0, x, y) - x, pattern[row * 100 + column], 1.0 / 256) << x << ", " << y;
      EXPECT_NEAR(doc.Get(1, x, y) - y, pattern[column * 100 + row], 1.0 / 256) << x << ", " << y;
      // Pixels a full period apart must move by exactly the same amount, so no tolerance is given.
      if (x + 99 < 240 && y + 99 < 220) {
        EXPECT_EQ(doc.Get(0, x + 99, y + 99) - (x + 99), doc.Get(0, x, y) - x);
      }
      ++checked;
    }
  }
  // Guards against a loop that silently checks nothing; the steps above visit 29 x 32 = 928
  // pixels.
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
  // One row and one column more than the output, given as top, left, bottom, right.
  record.inRect = abi::Rect16{0, 0, 101, 121};
  record.outRect = abi::Rect16{0, 0, 100, 120};
  // The order matters: the preview is prepared from the rate and rectangles set above, Advance
  // then has the host act on the record, and rendering comes last.
  engine->previewRun = true;
  RippleFreePreview(engine);
  RipplePreparePreview(engine);
  ASSERT_EQ(engine->result, 0);
  host.Advance();
  RippleRenderPreview();
  const auto* out = static_cast<const float*>(record.outData);
  for (int y = 10; y < 90; y += 9) {
    for (int x = 10; x < 110; x += 9) {
      // Preview pixel (10, 10) stands for full-size (20, 20), so it reads row 20 and column 57.
      const int row = kRate * y % 99, column = (kRate * x + 37) % 99;
      // The delivered input holds full-size positions at every second pixel.
      const double sourceX = out[(y * 120 + x) * 2] / kRate;
      EXPECT_NEAR(sourceX - x, pattern[row * 100 + column] / kRate, 1.0 / 128) << x << ", " << y;
    }
  }
  EXPECT_EQ(host.Call(RippleMain, 5), 0);
}

TEST_F(RippleTest, NegativeAmountMirrorsEveryDisplacement) {
  Document plus = Coordinates(150, 150), minus = Coordinates(150, 150);
  ASSERT_TRUE(RunRipple(plus, 300, "Sml ").Ok());
  ASSERT_TRUE(RunRipple(minus, -300, "Sml ").Ok());
  for (int y = 15; y < 135; y += 3) {
    for (int x = 15; x < 135; x += 3) {
      for (int p = 0; p < 2; ++p) {
        const double own = p == 0 ? x : y;
        // Both results are rounded, so the tolerance is twice the 1/256 used for a single one.
        EXPECT_NEAR(minus.Get(p, x, y) - own, own - plus.Get(p, x, y), 2.0 / 256);
      }
    }
  }
}

TEST_F(RippleTest, KeysArePinnedAndUnknownSizesAreSmall) {
  Document doc = Noise(ImageMode::Grey, 8, 60, 50);
  // The amount 5000 must be recorded as 999 and the unknown size as small, so a replay gets the
  // values really used.
  const RunResult run = RunRipple(doc, 5000, "Huge");
  ASSERT_TRUE(run.Ok());
  ASSERT_NE(run.recorded, nullptr);
  const auto* amount = run.recorded->Find(standin::FourCCFromText("Amnt"));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(std::get<std::int32_t>(amount->v), 999);
  const auto* size = run.recorded->Find(standin::FourCCFromText("RplS"));
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(std::get<standin::Enumerated>(size->v).type, standin::FourCCFromText("RplS"));
  EXPECT_EQ(std::get<standin::Enumerated>(size->v).value, standin::FourCCFromText("Sml "));
}

TEST_F(RippleTest, MissingPatternFailsStartAndTheNextRunWorks) {
  FilterHost host(fixture::NoisyImage(60, 50, 3, 8));
  ASSERT_EQ(host.Run(RippleMain, {Integer("Amnt", 100)}), 0);
  RippleParams params{};
  std::memcpy(&params, *host.record.parameters, sizeof params);
  // The first run has created the parameter block; changing it in place gets a size past the
  // script's own checks.
  params.size = 999;  // no such resource
  std::memcpy(*host.record.parameters, &params, sizeof params);
  // The empty script leaves the altered record in force. -192 is the classic resource-not-found
  // code.
  EXPECT_EQ(host.Run(RippleMain, {}), -192);
  EXPECT_EQ(CurrentRippleEngine()->workers, nullptr);
  EXPECT_EQ(RippleTableSize(), 0);
  const Image before = host.result;
  // Naming a size replaces the bad one in the record, so the same host can run again.
  ASSERT_EQ(host.Run(RippleMain, {Enum("RplS", "Lrg ")}), 0);
  EXPECT_FALSE(host.result == before);
}

TEST_F(RippleTest, UnselectedPixelsStayInPlace) {
  const Document image = Noise(ImageMode::RGB, 16, 120, 100);
  Document doc = image;
  doc.selection = std::vector<std::uint8_t>(120 * 100, 0);
  // Rows 50 to 99 are selected; the rows above them must not change even though the amount is the
  // largest allowed.
  for (int i = 50 * 120; i < 100 * 120; ++i) (*doc.selection)[i] = 255;
  ASSERT_TRUE(RunRipple(doc, 999, "Lrg ").Ok());
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 120; ++x) ASSERT_EQ(doc.Get(2, x, y), image.Get(2, x, y)) << x << ", " << y;
  }
  // Without this check, a run that moved nothing would pass.
  EXPECT_FALSE(SamePlanes(doc, image));
}

}  // namespace
}  // namespace Project
