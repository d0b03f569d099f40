#include "filters/pinch/pinch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;

// Runs Pinch by the amount with the editor's interpolation set to `method`; the host's choice is put back after.
// The descriptor is made by hand, so that it may hold an amount that no command line would pass.
RunResult RunPinch(Document& doc, int amount, InterpolationMethod method = InterpolationMethod::Bilinear,
                   RunOptions options = {}) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Amnt"), standin::Value{static_cast<std::int32_t>(amount)});
  RunResult run = Module().Replay("Pinch", doc, keys, options);
  properties.interpolation = kept;
  return run;
}

TEST(Pinch, AmountZeroReturnsASquareSelectionByteForByte) {
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      const Document original = Noise(ImageMode::RGB, depth, 600, 560);
      Document doc = original;
      RunOptions options;
      options.rect = standin::Rect{40, 11, 40 + 530, 11 + 530};
      ASSERT_TRUE(RunPinch(doc, 0, method, options).Ok());
      for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(doc.planes[p] == std::vector<std::uint8_t>(original.planes[p].begin(), original.planes[p].end()))
            << "depth " << depth << " method " << static_cast<int>(method) << " plane " << p;
      }
    }
  }
}

// Near the centre the source lies at 1 + amount/128 times the distance: 1.78 at 100, 0.22 at -100.
TEST(Pinch, ScalesTheRadiusByTheProfileAndLeavesTheCornersAlone) {
  struct Case {
    int amount;
    double factor;
  };
  for (const Case c : {Case{100, 1.78}, Case{-100, 0.22}}) {
    constexpr int kSide = 201;
    Document doc = Coordinates(kSide, kSide);
    ASSERT_TRUE(RunPinch(doc, c.amount).Ok());
    const int centre = kSide / 2;
    EXPECT_EQ(doc.Get(0, centre, centre), centre);
    EXPECT_NEAR((doc.Get(0, centre + 2, centre) - centre) / 2, c.factor, 0.01) << c.amount;
    EXPECT_NEAR((doc.Get(1, centre, centre - 2) - centre) / -2, c.factor, 0.01) << c.amount;
    // The corners lie outside the inscribed circle.
    EXPECT_EQ(doc.Get(0, 3, 3), 3);
    EXPECT_EQ(doc.Get(1, kSide - 4, 2), 2);
  }
}

// On a rectangle that is not square the profile is taken after the shorter side is stretched, and the source
// position is shrunk back. The positions were worked out by hand from the fixed-point steps, at 1/256 pixel as
// the bilinear host reads them.
TEST(Pinch, StretchesTheShorterSideExactlyAsTheFixedPointStepsDo) {
  struct Case {
    int width, height;
    int amount;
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
    Document doc = Coordinates(c.width, c.height);
    ASSERT_TRUE(RunPinch(doc, c.amount).Ok());
    EXPECT_EQ(doc.Get(0, c.x, c.y), c.sourceX) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    EXPECT_EQ(doc.Get(1, c.x, c.y), c.sourceY) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
  }
}

TEST(Pinch, UnselectedPixelsKeepTheirPlace) {
  const Document image = Noise(ImageMode::RGB, 8, 100, 80);
  Document doc = image;
  doc.selection = std::vector<std::uint8_t>(100 * 80, 255);
  for (int i = 0; i < 100 * 40; ++i) (*doc.selection)[i] = 0;
  ASSERT_TRUE(RunPinch(doc, 100).Ok());
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_EQ(doc.Get(1, x, y), image.Get(1, x, y)) << x << ", " << y;
  }
}

// The stand-in editor has no floating selections; this host does.
TEST(Pinch, AFullSelectionWeakensTheMapUnlessItFloats) {
  const Image image = fixture::NoisyImage(100, 80, 3, 8);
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
  Document limit = standin::MakeDocument(ImageMode::Grey, 8, 2, kPinchMaxSide);
  const RunResult run = RunPinch(limit, 500);
  ASSERT_TRUE(run.Ok());
  const auto* amount = run.recorded->Find(standin::FourCCFromText("Amnt"));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(standin::AsInteger(*amount), kPinchMaxAmount);
  Document over = standin::MakeDocument(ImageMode::Grey, 8, 2, kPinchMaxSide + 1);
  EXPECT_EQ(RunPinch(over, 50).result, 1);
}

// The tiles that the engine commits are this host's to count.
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
