/*
 * Checks the arithmetic that keeps sample coordinates inside a source range, and the sums and
 * factors behind the reduced preview. The clamp is a pure calculation, tested from a table. The
 * preview functions share state that outlives a call, so their tests run in a fixture that resets
 * it.
 */
#include <gtest/gtest.h>

#include "filters/common/preview_state.h"
#include "filters/common/samplers.h"

namespace Project {
namespace {

TEST(Samplers, ClampIntoTheSourceRangeByMethod) {
  const SourceRange range{0, 100};
  struct Case {
    std::int64_t coordinate;
    std::int16_t method;
    std::int64_t clamped;
  };
  // The range's end is exclusive, so coordinate 120 comes down into pixel 99. Method 0 stops half
  // a pixel from an edge, methods 1 and 2 at 128, and a coordinate well inside passes unchanged.
  const Case cases[] = {
      {-65536, 0, 0x8000}, {120 * 65536, 0, 99 * 65536 + 0x8000}, {-65536, 1, 128}, {120 * 65536, 1, 99 * 65536 + 128},
      {-65536, 2, 128},    {50 * 65536 + 7, 0, 50 * 65536 + 7},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampCoordinate(c.coordinate, range, c.method), c.clamped) << c.coordinate;
  EXPECT_EQ(ClampCoordinate(0, SourceRange{10, 20}, 0), 10 * 65536 + 0x8000);
}

// The preview state keeps the address of the last record reserved for. The reset drops it before
// record_ goes away with the test.
class PreviewState : public testing::Test {
 protected:
  void TearDown() override { ResetPreviewState(); }
  abi::FilterRecord record_{};
};

TEST_F(PreviewState, GreyReservesTwoPreviewPlanesAndSlack) {
  record_.imageMode = 1;
  record_.planes = 2;
  record_.maxSpace = 1 << 30;
  record_.bufferSpace = 1000;
  std::int16_t result = 0;
  ReservePreviewSpace(&record_, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(record_.bufferSpace, 1000 + 1014 * 2028 + 100000);
  EXPECT_EQ(PreviewRecord(), &record_);
  EXPECT_TRUE(PreviewUnavailable());  // no display or advance-state procedure
}

TEST_F(PreviewState, LayersAddTheirMaskPlanes) {
  record_.imageMode = 3;
  record_.planes = 5;
  record_.maxSpace = 1 << 30;
  record_.inLayerPlanes = 3;
  record_.inTransparencyMask = 1;
  record_.inLayerMasks = 1;
  std::int16_t result = 0;
  ReservePreviewSpace(&record_, &result);
  // bufferSpace starts at 0 here. The total is 10381976: three blocks of 2056392, the two mask
  // terms and the slack.
  EXPECT_EQ(record_.bufferSpace, 3 * 1014 * 2028 + 2056392 + 2056408 + 100000);
}

TEST_F(PreviewState, NoRoomLeftGivesOutOfMemoryAndChangesNothing) {
  record_.maxSpace = 10;
  // The space already asked for exceeds the maximum before anything is added.
  record_.bufferSpace = 11;
  std::int16_t result = 0;
  ReservePreviewSpace(&record_, &result);
  EXPECT_EQ(result, -108);
  EXPECT_EQ(record_.bufferSpace, 11);
}

TEST_F(PreviewState, SamplingFactorFitsTheWholeImage) {
  const abi::Rect16 filter{0, 0, 3000, 4000};
  abi::Rect16 reduced{};
  Tarvo::os::Fixed rate = 0;
  // The width needs 4000 / 300, rounded up to 14, and the height 3000 / 150 = 20. The larger
  // factor wins, giving 200 by 150.
  EXPECT_EQ(FitSamplingFactor(filter, &reduced, &rate, 300, 150, 1.0), 1.0);
  EXPECT_EQ(PreviewSamplingFactor(), 20);
  EXPECT_EQ(rate, 20 * 65536);
  EXPECT_EQ(reduced.right - reduced.left, 200);
  EXPECT_EQ(reduced.bottom - reduced.top, 150);
  EXPECT_TRUE(PreviewWholeImageMode());
  // Top and left round down, bottom and right up.
  FitSamplingFactor(abi::Rect16{5, 7, 301, 299}, &reduced, &rate, 100, 100, 1.0);
  EXPECT_EQ(rate, 3 * 65536);
  EXPECT_EQ(reduced.top, 1);
  EXPECT_EQ(reduced.left, 2);
  EXPECT_EQ(reduced.bottom, 101);
  EXPECT_EQ(reduced.right, 100);
  ResetPreviewState();
  EXPECT_EQ(PreviewSamplingFactor(), 1);
  EXPECT_FALSE(PreviewWholeImageMode());
}

}  // namespace
}  // namespace Project
