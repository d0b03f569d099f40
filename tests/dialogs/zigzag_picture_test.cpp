// The ZigZag dialog's picture: with tables that move nothing each style draws straight lines (arms along the axes,
// the grid of spacing 8), sampled every fourth unit below 7 ridges, every second to 10 and every one above.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "dialogs/zigzag/zigzag_picture.h"

namespace Project {
namespace {

using Tarvo::os::Fixed;
using Tarvo::os::Fract;

constexpr int kEntries = 101;
constexpr Fract kFractOne = Fract(1) << 30;

struct StillTables {
  StillTables() {
    CopyHypotTable(hypot);
    for (int i = 0; i < kEntries; ++i) {
      scale[i] = Tarvo::os::kFixedOne;
      cosines[i] = kFractOne;
    }
  }
  ZigzagPictureTables For(std::int16_t style, std::int16_t ridges) const {
    const bool offsets = style == 2;
    return {style, ridges, offsets ? none : scale, sines, cosines, kEntries, &hypot};
  }
  Fixed scale[kEntries]{};
  Fixed none[kEntries]{};
  Fract sines[kEntries]{};
  Fract cosines[kEntries]{};
  HypotTable hypot{};
};

std::map<std::pair<char, int>, int> Drawn(const std::vector<ZigzagSegment>& segments) {
  std::map<std::pair<char, int>, int> drawn;
  for (const ZigzagSegment& s : segments) {
    if (s[0] == s[2]) {
      drawn[{'x', s[0]}] += std::abs(s[3] - s[1]);
    } else if (s[1] == s[3]) {
      drawn[{'y', s[1]}] += std::abs(s[2] - s[0]);
    } else {
      drawn[{'s', 0}] += 1;
    }
  }
  return drawn;
}

TEST(ZigzagPicture, TheSamplingStepFollowsTheRidges) {
  const std::pair<std::int16_t, std::int32_t> cases[] = {{0, 4}, {5, 4}, {6, 4}, {7, 2}, {10, 2}, {11, 1}, {20, 1}};
  for (const auto& [ridges, step] : cases) EXPECT_EQ(ZigzagPictureStep(ridges), step) << ridges;
}

TEST(ZigzagPicture, PondRipplesWithoutOffsetsDrawTheGridAtTheRidgesStep) {
  const StillTables tables;
  for (const auto& [ridges, step] : {std::pair{5, 4}, std::pair{12, 1}}) {
    const auto segments = ZigzagPictureSegments(tables.For(2, static_cast<std::int16_t>(ridges)));
    EXPECT_EQ(segments.size(), 15u * (128 / step) * 2) << ridges;
    std::map<std::pair<char, int>, int> expected;
    for (char axis : {'x', 'y'}) {
      for (int at = 8; at <= 120; at += 8) expected[{axis, at}] = 128;
    }
    EXPECT_EQ(Drawn(segments), expected) << ridges;
  }
}

TEST(ZigzagPicture, OutFromCentreWithUnitScalesDrawsTheAxesAndTheGrid) {
  const StillTables tables;
  const auto segments = ZigzagPictureSegments(tables.For(1, 8));
  EXPECT_EQ(segments.size(), 2u + 7 * (64 / 2) * 8);
  std::map<std::pair<char, int>, int> expected;
  for (char axis : {'x', 'y'}) {
    for (int at = 8; at <= 120; at += 8) expected[{axis, at}] = 128;
  }
  EXPECT_EQ(Drawn(segments), expected);
}

TEST(ZigzagPicture, AroundCentreUnturnedDrawsFourArmsAlongTheAxesAndAnUnknownStyleNothing) {
  const StillTables tables;
  const auto segments = ZigzagPictureSegments(tables.For(0, 5));
  ASSERT_EQ(segments.size(), 4u * 63);
  // Down, left, up and right from one unit off the centre to 64 units.
  EXPECT_EQ(Drawn(segments), (std::map<std::pair<char, int>, int>{{{'x', 64}, 126}, {{'y', 64}, 126}}));
  EXPECT_EQ(segments.front(), (ZigzagSegment{64, 65, 64, 66}));
  EXPECT_TRUE(ZigzagPictureSegments(tables.For(3, 5)).empty());
}

}  // namespace
}  // namespace Project
