// The ZigZag dialog's picture: with tables that move nothing each style draws straight lines (arms along the axes,
// the grid of spacing 8), sampled every fourth unit below 7 ridges, every second to 10 and every one above; with
// tables that move, the lines follow a model of the picture worked out below.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "dialogs/zigzag/zigzag_picture.h"
#include "picture_model.h"

namespace Project {
namespace {

using Tarvo::os::Fixed;
using Tarvo::os::Fract;

// Compares the segments the picture returns with lines worked out independently here. The tables
// are indexed by a sample's approximate distance from the centre at (64, 64), and 101 entries
// cover the furthest sample used, 56 by 64 units away, about 85. Tables that move nothing are
// checked by the total length drawn along each line, whatever the order of the segments. Moving
// tables are checked segment by segment, so there the order in which the expected lines are built
// matters as well.
constexpr int kEntries = 101;
constexpr Fract kFractOne = Fract(1) << 30;

// Tables that leave each point in place: scales and cosines of one, with sines and offsets left at
// zero by their initialisers.
struct StillTables {
  StillTables() {
    CopyHypotTable(hypot);
    for (int i = 0; i < kEntries; ++i) {
      scale[i] = Tarvo::os::kFixedOne;
      cosines[i] = kFractOne;
    }
  }
  // Style 2 adds its table entry to a point, so standing still takes zeros; the scaling style
  // multiplies and takes ones. The result refers to this object's arrays, which must therefore
  // outlive it.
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

// Adds up lengths by line, so direction and order drop out: {64, 65, 64, 66} adds 1 to the line x
// = 64. A slanted segment is counted under 's', a key no expectation holds, so a single one fails
// the comparison.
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
  // Holds both sides of each switch: 6 and 7, 10 and 11.
  const std::pair<std::int16_t, std::int32_t> cases[] = {{0, 4}, {5, 4}, {6, 4}, {7, 2}, {10, 2}, {11, 1}, {20, 1}};
  for (const auto& [ridges, step] : cases) EXPECT_EQ(ZigzagPictureStep(ridges), step) << ridges;
}

TEST(ZigzagPicture, PondRipplesWithoutOffsetsDrawTheGridAtTheRidgesStep) {
  const StillTables tables;
  for (const auto& [ridges, step] : {std::pair{5, 4}, std::pair{12, 1}}) {
    const auto segments = ZigzagPictureSegments(tables.For(2, static_cast<std::int16_t>(ridges)));
    // Fifteen lines in each of two directions: at step 4 that is 15 x 32 x 2 = 960 segments.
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
  // The two axes are one segment each; seven lines of 32 samples, placed eight ways, give the
  // other 1792.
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
  // Each arm has 64 points and so 63 segments; two opposite arms share an axis, which makes the
  // 126 below.
  ASSERT_EQ(segments.size(), 4u * 63);
  // Down, left, up and right from one unit off the centre to 64 units.
  EXPECT_EQ(Drawn(segments), (std::map<std::pair<char, int>, int>{{{'x', 64}, 126}, {{'y', 64}, 126}}));
  EXPECT_EQ(segments.front(), (ZigzagSegment{64, 65, 64, 66}));
  EXPECT_TRUE(ZigzagPictureSegments(tables.For(3, 5)).empty());
}

using picture_model::Byte;
using picture_model::EightPlacements;

// Plain division rounds towards zero, which is wrong left of or above the centre. With d = -8 and
// a scale of 62248 the quotient is -7.6: the floor gives -8 and x = 56, where plain division would
// give 57.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Reads the low byte as signed: 255, the entry for distance 1, becomes -1.
std::int64_t SignedLowByte(std::int64_t v) {
  const std::int64_t low = (v % 256 + 256) % 256;
  return low >= 128 ? low - 256 : low;
}

// The thresholds are written out again so that the model does not take its step from the code it
// checks.
int Step(int ridges) { return ridges < 7 ? 4 : ridges <= 10 ? 2 : 1; }

// A 16.16 table that changes with the distance, and offsets whose low byte (-5 to 5) is all that counts.
struct MovingTables : StillTables {
  MovingTables() {
    for (int i = 0; i < kEntries; ++i) {
      scale[i] = 65536 - 411 * i;
      offsets[i] = (i * 37 % 11 - 5) + i * 256;
    }
  }
  Fixed offsets[kEntries]{};
};

TEST(ZigzagPicture, OutFromCentreScalesEachSampleByTheTableAtItsDistance) {
  const MovingTables tables;
  for (int ridges : {5, 8, 12}) {
    const int s = Step(ridges);
    // The axes come first and unscaled, as whole lines; the comparison is of ordered lists.
    std::vector<ZigzagSegment> expected{{64, 0, 64, 128}, {0, 64, 128, 64}};
    for (int k = 1; k <= 7; ++k) {
      const std::int64_t d = -8 * k;
      std::int64_t xs[65] = {}, ys[65] = {};
      for (int u = 0; u <= 64; u += s) {
        const std::int64_t t = tables.scale[ApproxHypot(tables.hypot, static_cast<std::int32_t>(d), u)];
        xs[u] = 64 + FloorDiv(d * t, 65536);
        ys[u] = 64 + FloorDiv(u * t, 65536);
      }
      for (int u = 0; u <= 64 - s; u += s) EightPlacements(xs[u], ys[u], xs[u + s], ys[u + s], expected);
    }
    EXPECT_EQ(ZigzagPictureSegments(tables.For(1, static_cast<std::int16_t>(ridges))), expected) << ridges;
  }
}

TEST(ZigzagPicture, PondRipplesShiftEachSampleDiagonallyByTheLowByteOfItsEntry) {
  const MovingTables tables;
  for (int ridges : {5, 12}) {
    const int s = Step(ridges);
    std::vector<ZigzagSegment> expected;
    for (int k = -7; k <= 7; ++k) {
      const std::int64_t d = -8 * k;
      std::int64_t xs[129] = {}, ys[129] = {};
      for (int u = 0; u <= 128; u += s) {
        // Runs from -64 to 64, because the distance is measured from the centre and not from the
        // edge.
        const std::int64_t t = u - 64;
        const std::int64_t m = SignedLowByte(
            tables.offsets[ApproxHypot(tables.hypot, static_cast<std::int32_t>(d), static_cast<std::int32_t>(t))]);
        // The same shift goes to x and y, which is what makes the movement diagonal.
        xs[u] = 64 + d + m;
        ys[u] = 64 + t + m;
      }
      for (int u = 0; u <= 128 - s; u += s) {
        expected.push_back({Byte(xs[u]), Byte(ys[u]), Byte(xs[u + s]), Byte(ys[u + s])});
        // The same segment with x and y exchanged, which draws the crossing line of the grid.
        expected.push_back({Byte(ys[u]), Byte(xs[u]), Byte(ys[u + s]), Byte(xs[u + s])});
      }
    }
    ZigzagPictureTables pond = tables.For(2, static_cast<std::int16_t>(ridges));
    // For() gives style 2 the zero offsets, so the moving ones are put in by hand.
    pond.table = tables.offsets;
    EXPECT_EQ(ZigzagPictureSegments(pond), expected) << ridges;
  }
}

// r x f is rounded in 16.16 before its whole units are taken: a third of a radius of 3k is k, though the fraction
// lies a hair below a third, and a fraction one below 1 keeps the radius.
TEST(ZigzagPicture, AroundCentreTurnsTheArmsByTheRoundedProductOfRadiusAndFraction) {
  StillTables tables;
  for (int i = 0; i < kEntries; ++i) {
    // Truncated to 357913941: at radius 3 the product is just under 1 and rounds to 65536 in
    // 16.16, one whole unit. Without the rounding it would drop to 0.
    tables.sines[i] = kFractOne / 3;
    tables.cosines[i] = kFractOne - 1;
  }
  std::vector<std::array<std::int64_t, 2>> arms[4];
  for (int r = 1; r <= 64; ++r) {
    const std::int64_t x = -(r / 3), y = r;
    // Each arm is the one before turned by a quarter. At r = 3 the points are (63, 67), (61, 63),
    // (65, 61) and (67, 65).
    arms[0].push_back({64 + x, 64 + y});
    arms[1].push_back({64 - y, 64 + x});
    arms[2].push_back({64 - x, 64 - y});
    arms[3].push_back({64 + y, 64 - x});
  }
  std::vector<ZigzagSegment> expected;
  for (const auto& arm : arms) {
    for (std::size_t i = 0; i + 1 < arm.size(); ++i) {
      expected.push_back({Byte(arm[i][0]), Byte(arm[i][1]), Byte(arm[i + 1][0]), Byte(arm[i + 1][1])});
    }
  }
  EXPECT_EQ(ZigzagPictureSegments(tables.For(0, 5)), expected);
}

}  // namespace
}  // namespace Project
