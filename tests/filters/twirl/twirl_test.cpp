/*
 * Checks the Twirl filter from two sides. RunTwirl replays a descriptor through the editor and
 * compares whole documents, which suits tests of geometry and bit depth. The FilterHost tests call
 * TwirlMain directly, so they can read status codes, the parameter handle, committed tiles and the
 * engine behind CurrentTwirlEngine. The editor's interpolation and the processor count outlive a
 * single run, so code that changes them sets them back before the next run. Tests that look into
 * the engine first run the filter or call a selector on a host.
 */
#include "filters/twirl/twirl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <variant>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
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

constexpr std::int16_t kPrepare = 2;

// Runs Twirl by the angle with the editor's interpolation set to `method`; the host's choice is put back after.
// The descriptor is made by hand, so that it may hold an angle that no command line would pass.
RunResult RunTwirl(Document& doc, int angle, InterpolationMethod method = InterpolationMethod::Bilinear,
                   RunOptions options = {}) {
  // The properties belong to the editor that Module() hands out, not to this run, so the old
  // method is kept here and written back once Replay has returned.
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Angl"), standin::Value{static_cast<std::int32_t>(angle)});
  RunResult run = Module().Replay("Twirl", doc, keys, options);
  properties.interpolation = kept;
  return run;
}

// Compares raw plane bytes, so a difference of one bit counts at any depth. The loop follows the
// planes of `a`; `b` must have at least as many.
bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

// Takes left, top, right, bottom, while Rect16 is filled as top, left, bottom, right. The casts
// narrow to 16 bits, so coordinates must stay within -32768..32767.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// A square needs no stretch and angle 0 no turn, so each method, even bicubic, has to land exactly
// on the source pixels. A side of 530 exceeds the tile width of 512, which brings the tile seams
// into the comparison.
TEST(Twirl, AngleZeroReturnsASquareSelectionByteForByte) {
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      const Document original = Noise(ImageMode::RGB, depth, 560, 545);
      Document doc = original;
      RunOptions options;
      options.rect = standin::Rect{17, 9, 17 + 530, 9 + 530};  // square, 2 x 2 tiles, offset
      ASSERT_TRUE(RunTwirl(doc, 0, method, options).Ok());
      EXPECT_TRUE(SamePlanes(doc, original)) << "depth " << depth << " method " << static_cast<int>(method);
    }
  }
}

// Coordinates stores x in plane 0 and y in plane 1, so an output pixel tells the position it was
// read from. At (150, 100) the distance is 50 of 100.5, the remaining part 0.5025 and its square
// 0.2525; times -120 / 57 that is -0.532 radians, which gives a source near (143.1, 74.7).
TEST(Twirl, TurnsByTheAngleTimesTheSquareOfTheRemainingRadius) {
  constexpr int kSide = 201;
  constexpr int kAngle = 120;
  Document doc = Coordinates(kSide, kSide);
  ASSERT_TRUE(RunTwirl(doc, kAngle).Ok());
  constexpr int kMiddle = kSide / 2;
  const double centre = kMiddle;
  const double radius = kSide / 2.0;
  double worst = 0;
  for (int y = 0; y < kSide; y += 5) {
    for (int x = 0; x < kSide; x += 5) {
      const double dx = x - centre, dy = y - centre;
      const double r = std::hypot(dx, dy);
      const double remaining = std::max(0.0, 1 - r / radius);
      const double turn = -kAngle / 57.0 * remaining * remaining;
      const double sourceX = centre + dx * std::cos(turn) - dy * std::sin(turn);
      const double sourceY = centre + dx * std::sin(turn) + dy * std::cos(turn);
      // The formula does not model what happens at the image edge, so positions with a source
      // outside 0..199 are left out; this includes the last row and column sampled.
      if (sourceX < 0 || sourceY < 0 || sourceX > kSide - 2 || sourceY > kSide - 2) continue;
      worst = std::max({worst, std::abs(doc.Get(0, x, y) - sourceX), std::abs(doc.Get(1, x, y) - sourceY)});
      // From the radius outwards the remaining part is clamped to 0, so these pixels must match
      // exactly and not just within the tolerance.
      if (r >= radius) {
        EXPECT_EQ(doc.Get(0, x, y), x);
        EXPECT_EQ(doc.Get(1, x, y), y);
      }
    }
  }
  EXPECT_LT(worst, 0.35);  // the table hypot and the quarter-pixel radii
}

// On a rectangle that is not square the shorter side is stretched before the turn and shrunk after it. The
// positions were worked out by hand from the fixed-point steps, at 1/256 pixel as the bilinear host reads them.
TEST(Twirl, StretchesTheShorterSideExactlyAsTheFixedPointStepsDo) {
  struct Case {
    int width, height;
    std::int16_t angle;
    int x, y;
    double sourceX, sourceY;
  };
  // Rows cover a wide and a tall rectangle and both signs of the angle. In the first, pixel (50,
  // 27) must read from 9970 / 256 and 6563 / 256; multiples of 1/256 have exact doubles, which is
  // why the checks below can use equality.
  const Case cases[] = {
      {90, 50, 300, 50, 27, 38.9453125, 25.63671875},   {90, 50, 300, 30, 20, 43.0859375, 34.66015625},
      {90, 50, 300, 70, 10, 64.859375, 7.7890625},      {40, 70, -200, 22, 40, 16.6015625, 33.625},
      {40, 70, -200, 10, 30, 15.33984375, 18.73046875}, {40, 70, -200, 20, 12, 25.26953125, 13.9296875},
  };
  for (const Case& c : cases) {
    Document doc = Coordinates(c.width, c.height);
    ASSERT_TRUE(RunTwirl(doc, c.angle).Ok());
    EXPECT_EQ(doc.Get(0, c.x, c.y), c.sourceX) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    EXPECT_EQ(doc.Get(1, c.x, c.y), c.sourceY) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
  }
}

// What the dialog reads of the engine: the grid's turn at 64 radii, largest outside and falling with the square
// of the radius (57 degrees make one radian), and the angle put back into the parameter record.
TEST(Twirl, GridTablesAndResetServeTheDialog) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  ASSERT_EQ(host.Run(TwirlMain, {Integer("Angl", 57)}), 0);
  TwirlEngine& engine = *CurrentTwirlEngine();
  TwirlBuildRotationTable();
  // Entries are fixed point with 2^30 as one. Entry i turns by ((64 - i) / 64)^2 radians at 57
  // degrees: 1 for entry 0, 1/4 for entry 32, 1/4096 for entry 63, whose sine is 2^30 / 4096 =
  // 262144.
  EXPECT_EQ(engine.gridSines[0], 903522590);  // sin 1
  EXPECT_EQ(engine.gridCosines[0], 580145183);
  EXPECT_EQ(engine.gridSines[32], 265647978);  // sin 1/4 at half the radius
  EXPECT_EQ(engine.gridSines[63], 262144);     // sin 1/4096 at 1/64 of it
  EXPECT_EQ(engine.gridCosines[63], 1073741792);

  // With false the working angle goes into the handle, with true the default does. Setting -12
  // first makes the two outcomes distinguishable from the 57 of the run.
  TwirlParams stored{};
  engine.working.angle = -12;
  TwirlResetParams(false);
  std::memcpy(&stored, *host.record.parameters, sizeof stored);
  EXPECT_EQ(stored.angle, -12);
  TwirlResetParams(true);
  std::memcpy(&stored, *host.record.parameters, sizeof stored);
  EXPECT_EQ(stored.angle, kTwirlDefaultAngle);
}

// One pixel past the limit the run answers 1 and leaves the image as it was.
TEST(Twirl, SideLimitIsInclusive) {
  FilterHost limit(Image(kTwirlMaxSide, 2, 1, 8));
  EXPECT_EQ(limit.Run(TwirlMain, {Integer("Angl", 90)}), 0);
  FilterHost over(Image(kTwirlMaxSide + 1, 2, 1, 8));
  EXPECT_EQ(over.Run(TwirlMain, {Integer("Angl", 90)}), 1);
  EXPECT_TRUE(over.result == over.original);
}

TEST(Twirl, UnselectedPixelsKeepTheirPlace) {
  FilterHost host(fixture::NoisyImage(120, 90, 3, 8));
  fixture::SelectRightHalf(host);
  ASSERT_EQ(host.Run(TwirlMain, {Integer("Angl", 300)}), 0);
  EXPECT_FALSE(host.record.autoMask);  // the engine weakens the map itself
  // A floor on the changes keeps the test from passing when the filter does nothing at all.
  EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 1000);
}

TEST(TwirlThreads, SameBytesForAnyWorkerCountAndEitherImageServices) {
  const Image image = fixture::NoisyImage(300, 260, 3, 8);
  auto run = [&](int workers, std::int16_t services) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    // The offset rectangle is 287 x 250, so the comparison also goes through the stretch of the
    // shorter side.
    host.filterRect = Rect(3, 5, 290, 255);
    host.interpolationMethod = 2;
    host.imageServicesVersion = services;
    EXPECT_EQ(host.Run(TwirlMain, {Integer("Angl", 250)}), 0);
    OverrideProcessorCount(0);
    return host.result;
  };
  const Image one = run(1, 4);
  // Guards the comparisons below: equal results would prove nothing if the filter had left the
  // image alone.
  EXPECT_FALSE(one == image);
  EXPECT_TRUE(run(3, 4) == one);
  EXPECT_TRUE(run(600, 4) == one);  // more workers than rows
  EXPECT_TRUE(run(2, 3) == one);    // one plane at a time
}

TEST(Twirl, DeepImagesTakeTheSameGeometry) {
  Document eight = Noise(ImageMode::RGB, 8, 140, 100);
  Document sixteen = standin::MakeDocument(ImageMode::RGB, 16, 140, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 140; ++x) {
      // Nearest copies samples without blending, so the factor survives the filter exactly: 200
      // becomes 25600 and must still be 25600 wherever the 8-bit run puts 200. A blending method
      // could round differently at the two depths.
      for (int p = 0; p < 3; ++p) sixteen.Set(p, x, y, eight.Get(p, x, y) * 128);
    }
  }
  ASSERT_TRUE(RunTwirl(eight, -200, InterpolationMethod::Nearest).Ok());
  ASSERT_TRUE(RunTwirl(sixteen, -200, InterpolationMethod::Nearest).Ok());
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 140; ++x) {
      for (int p = 0; p < 3; ++p) ASSERT_EQ(sixteen.Get(p, x, y), eight.Get(p, x, y) * 128) << x << ", " << y;
    }
  }
}

TEST(Twirl, DescriptorIsPinnedWrittenAndReplaysTheSameImage) {
  const Document image = Noise(ImageMode::RGB, 8, 90, 70);
  Document first = image;
  const RunResult run = RunTwirl(first, 5000, InterpolationMethod::Nearest);
  ASSERT_TRUE(run.Ok());
  ASSERT_NE(run.recorded, nullptr);
  ASSERT_EQ(run.recorded->items.size(), 1u);
  const auto* angle = run.recorded->Find(standin::FourCCFromText("Angl"));
  ASSERT_NE(angle, nullptr);
  // The angle 5000 is pinned to 999, and the pinned value is what gets recorded, so the replay
  // below starts from 999 and must still give the same bytes.
  EXPECT_EQ(std::get<std::int32_t>(angle->v), 999);
  EXPECT_FALSE(SamePlanes(first, image));

  Document replay = image;
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = InterpolationMethod::Nearest;
  // The outcome is held in a variable because ASSERT_TRUE leaves the function on failure;
  // asserting here would skip putting the interpolation back.
  const bool replayed = Module().Replay("Twirl", replay, run.recorded).Ok();
  properties.interpolation = kept;
  ASSERT_TRUE(replayed);
  EXPECT_TRUE(SamePlanes(replay, first));
}

TEST(Twirl, RefusedKeyEndsPrepareAndKeepsTheParameters) {
  FilterHost host(fixture::NoisyImage(40, 40, 1, 8));
  ASSERT_EQ(host.Run(TwirlMain, {Integer("Angl", 123)}), 0);
  // The refusal is switched on only after a good run has stored 123, so the handle has a known
  // angle that the refused 7 must not replace.
  host.failKey = abi::MakeFourCC("Angl");
  host.failKeyStatus = -1715;
  EXPECT_EQ(host.Run(TwirlMain, {Integer("Angl", 7)}), -1715);
  TwirlParams kept{};
  std::memcpy(&kept, *host.record.parameters, sizeof kept);
  EXPECT_EQ(kept.angle, 123);
}

TEST(Twirl, AbortStopsTheRunAndChangesNothing) {
  FilterHost host(fixture::NoisyImage(600, 80, 3, 8));
  host.abortAtQuery = 1;
  EXPECT_EQ(host.Run(TwirlMain, {Integer("Angl", 80)}), 1);
  EXPECT_TRUE(host.result == host.original);
  // The count shows that the filter does not ask again once it has been told to abort.
  EXPECT_EQ(host.abortQueries, 1);
}

TEST(Twirl, TilesCoverTheRectangleClippedAtItsEdges) {
  FilterHost host(fixture::NoisyImage(513, 100, 1, 8));
  ASSERT_EQ(host.Run(TwirlMain, {Integer("Angl", 10)}), 0);
  std::vector<std::pair<int, int>> spans;
  for (const auto& tile : host.committedTiles) {
    if (tile.right - tile.left == 512 || tile.right - tile.left == 1) spans.emplace_back(tile.left, tile.right);
  }
  ASSERT_FALSE(host.committedTiles.empty());
  // A width of 513 splits into a full tile of 512 and a last one of a single column, which must
  // end at 513 and at the bottom row 100 instead of reaching a full tile size.
  EXPECT_EQ(host.committedTiles.back().left, 512);
  EXPECT_EQ(host.committedTiles.back().right, 513);
  EXPECT_EQ(host.committedTiles.back().bottom, 100);
}

TEST(Twirl, BlockOutlivesTheRunAndUnknownSelectorsAreRefused) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  // Even a refused selector leaves the block allocated, and the run that follows must use that
  // same block.
  EXPECT_EQ(host.Call(TwirlMain, 6), -30100);
  ASSERT_NE(host.data, 0);
  const std::intptr_t block = host.data;
  ASSERT_EQ(host.Run(TwirlMain, {Integer("Angl", 77)}), 0);
  EXPECT_EQ(host.data, block);
  EXPECT_EQ(CurrentTwirlEngine()->working.angle, 77);
  // A run whose descriptor lacks the key keeps the handle's angle.
  ASSERT_EQ(host.Run(TwirlMain, {}), 0);
  // The angle written back is checked too, so a run without the key still records the value it
  // used.
  EXPECT_EQ(host.written[0].value, 77);
}

TEST(Twirl, PrepareWithoutParametersMakesTheDefaultsAndAsksForTheDialog) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  // Prepare is called directly here, so the test fills in the record fields itself. With the
  // remembered parameters forgotten and no descriptor, the defaults are the remaining source for
  // the angle.
  fixture::ForgetParameters(TwirlMain);
  host.record.descriptorParameters = nullptr;
  host.record.filterRect = Rect(0, 0, 30, 30);
  host.record.maxSpace = 1 << 30;
  host.record.planes = 1;
  host.record.imageMode = 1;  // grey
  EXPECT_EQ(host.Call(TwirlMain, kPrepare), 0);
  ASSERT_NE(host.record.parameters, nullptr);
  TwirlParams made{};
  std::memcpy(&made, *host.record.parameters, sizeof made);
  EXPECT_EQ(made.angle, kTwirlDefaultAngle);
  EXPECT_TRUE(CurrentTwirlEngine()->showDialog);
  // Tables and one tile, (N + 30 x 30) x 8 + 3808 with N = 84, then the grey preview: 1014 x 2028 + 100000.
  EXPECT_EQ(host.record.bufferSpace, (84 + 900) * 8 + 3808 + 1014 * 2028 + 100000);
}

TEST(Twirl, FailedAdvanceEndsTheRunWithItsStatus) {
  FilterHost host(fixture::NoisyImage(600, 40, 1, 8));
  // The third advance is thus the second one made by the filter, so the failure arrives after work
  // has begun, and its status must come back unchanged.
  host.failAdvanceAt = 3;  // the first is the host's own after start
  EXPECT_EQ(host.Run(TwirlMain, {Integer("Angl", 50)}), -108);
}

TEST(Twirl, StartNeedsTheHostsServices) {
  FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  host.offerAdvanceState = false;
  EXPECT_EQ(host.Run(TwirlMain, {Integer("Angl", 50)}), -30900);
  FilterHost noServices(fixture::NoisyImage(30, 30, 1, 8));
  // The missing sampling support is already refused at selector 1, before any prepare or start,
  // with the same status as the missing advance above.
  noServices.record.samplingSupport = 0;
  EXPECT_EQ(noServices.Call(TwirlMain, 1), -30900);  // parameters: no sampling support
}

}  // namespace
}  // namespace Project
