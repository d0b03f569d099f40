// What every distortion engine shares: the output depends neither on the number of workers nor on how the
// preview cuts the output rectangle, and the host gets only clamped points.
#include <gtest/gtest.h>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/pinch/pinch.h"
#include "filters/polar/polar.h"
#include "filters/ripple/ripple.h"
#include "filters/spherize/spherize.h"
#include "filters/twirl/twirl.h"
#include "filters/zigzag/zigzag.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::Script;

struct Engine {
  const char* name;
  fixture::EngineMain main;
  void (*render)();
  Script script;
};

// NOLINTNEXTLINE(cert-err58-cpp)
const Engine kEngines[] = {
    {"Twirl", TwirlMain, TwirlRenderPreview, {Integer("Angl", 222)}},
    {"Pinch", PinchMain, PinchRenderPreview, {Integer("Amnt", -70)}},
    {"Ripple", RippleMain, RippleRenderPreview, {Integer("Amnt", 300), Enum("RplS", "Lrg ")}},
    {"Polar", PolarMain, PolarRenderPreview, {Enum("Cnvr", "PlrR")}},
    {"Spherize", SpherizeMain, SpherizeRenderPreview, {Integer("Amnt", -80)}},
    {"Spherize horizontal", SpherizeMain, SpherizeRenderPreview, {Integer("Amnt", 90), Enum("SphM", "HrzO")}},
    {"ZigZag around", ZigzagMain, ZigzagRenderPreview, {Integer("Amnt", 60), Enum("ZZTy", "ArnC")}},
    {"ZigZag out", ZigzagMain, ZigzagRenderPreview, {Integer("Amnt", -70), Enum("ZZTy", "OtFr")}},
    {"ZigZag pond", ZigzagMain, ZigzagRenderPreview, {Integer("Amnt", 90), Integer("NmbR", 7)}},
};

constexpr std::int16_t kShowDialog = 1;

TEST(DistortionEnginesThreads, SameBytesForOneWorkerAndManyAndForEitherImageServices) {
  const Image image = fixture::NoisyImage(530, 140, 3, 8, 7);
  for (const Engine& engine : kEngines) {
    auto run = [&](int workers, std::int16_t services) {
      OverrideProcessorCount(workers);
      FilterHost host(image);
      host.filterRect = abi::Rect16{4, 6, 136, 525};
      host.interpolationMethod = 1;
      host.imageServicesVersion = services;
      EXPECT_EQ(host.Run(engine.main, engine.script), 0) << engine.name;
      OverrideProcessorCount(0);
      EXPECT_EQ(host.pointsOutsideClamp, 0) << engine.name << " on " << workers << " workers";
      return host.result;
    };
    const Image one = run(1, 4);
    EXPECT_FALSE(one == image) << engine.name;
    EXPECT_TRUE(run(3, 4) == one) << engine.name;
    EXPECT_TRUE(run(200, 4) == one) << engine.name;  // more workers than rows
    EXPECT_TRUE(run(3, 3) == one) << engine.name;
  }
}

// Odd shapes: one-pixel sides, ragged last tiles, offsets, one to four planes, any depth.
TEST(DistortionEnginesThreads, OddRectanglesGiveTheSameBytesForAnyWorkerCount) {
  std::uint32_t state = 12345;
  auto next = [&state](int below) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
  };
  for (int round = 0; round < 24; ++round) {
    const int width = 1 + next(600), height = 1 + next(300);
    constexpr int kDepths[] = {8, 16, 32};
    const int depth = kDepths[next(3)];
    const Image image = fixture::NoisyImage(width + 9, height + 5, 1 + next(4), depth, round);
    const abi::Rect16 rect{static_cast<std::int16_t>(next(5)), static_cast<std::int16_t>(next(9)),
                           static_cast<std::int16_t>(0), static_cast<std::int16_t>(0)};
    const Engine& engine = kEngines[round % 4];
    auto run = [&](int workers) {
      OverrideProcessorCount(workers);
      FilterHost host(image);
      host.filterRect = abi::Rect16{rect.top, rect.left, static_cast<std::int16_t>(rect.top + height),
                                    static_cast<std::int16_t>(rect.left + width)};
      host.interpolationMethod = static_cast<std::int16_t>(round % 3);
      EXPECT_EQ(host.Run(engine.main, engine.script), 0) << engine.name << " " << width << " x " << height;
      OverrideProcessorCount(0);
      return host.result;
    };
    EXPECT_TRUE(run(1) == run(1 + next(7))) << engine.name << " " << width << " x " << height;
  }
}

// The dialog's 1:1 preview may ask for more than a tile at once; it is rendered in pieces of other shapes than the
// run's tiles (at 8 bits whole rows of the output, deeper a tile wide), moves no rectangle, and gives the bytes of
// the real run.
TEST(DistortionEngines, PreviewRendersAnyOutputRectangleAsTheRunWould) {
  for (const int depth : {8, 16}) {
    const Image image = fixture::NoisyImage(700, 600, 3, depth, 3);
    for (const Engine& engine : kEngines) {
      FilterHost run(image);
      run.interpolationMethod = 2;
      ASSERT_EQ(run.Run(engine.main, engine.script), 0) << engine.name;

      FilterHost preview(image);
      preview.interpolationMethod = 2;
      ASSERT_EQ(preview.Begin(engine.main, engine.script, kShowDialog), 0) << engine.name;
      abi::FilterRecord& record = preview.record;
      record.inRect = abi::Rect16{0, 0, 601, 701};
      record.outRect = abi::Rect16{0, 0, 600, 700};
      record.maskRect = record.inRect;
      preview.Advance();
      engine.render();
      EXPECT_EQ(record.outRect.right, 700) << engine.name;
      EXPECT_EQ(record.outRect.bottom, 600) << engine.name;
      preview.Commit();
      EXPECT_TRUE(preview.result == run.result) << engine.name << " at " << depth << " bits";
      EXPECT_EQ(preview.Call(engine.main, 5), 0);
    }
  }
}

// Without a window a dialog counts as cancelled: -128, nothing more is asked for and nothing changes.
TEST(DistortionEngines, CancelledDialogAsksForNothingAndChangesNothing) {
  const Image image = fixture::NoisyImage(90, 60, 3, 8);
  for (const Engine& engine : kEngines) {
    FilterHost host(image);
    EXPECT_EQ(host.Run(engine.main, engine.script, kShowDialog), -128) << engine.name;
    const abi::FilterRecord& record = host.record;
    EXPECT_GE(record.inRect.top, record.inRect.bottom) << engine.name;
    EXPECT_GE(record.outRect.top, record.outRect.bottom) << engine.name;
    EXPECT_TRUE(host.result == image) << engine.name;
    // The next scripted run shows no dialog and filters.
    EXPECT_EQ(host.Run(engine.main, engine.script), 0) << engine.name;
    EXPECT_FALSE(host.result == image) << engine.name;
  }
}

}  // namespace
}  // namespace Project
