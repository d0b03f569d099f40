// The Spherize dialog's picture: at amount 0 (a profile of 1.0) the square grid of spacing 8 in every mode, the
// one-axis modes moving only their own lines, and nothing for a mode the filter does not know.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "dialogs/spherize/spherize_picture.h"

namespace Project {
namespace {

using Tarvo::os::Fixed;

constexpr int kEntries = 101;

// The length drawn along each vertical (x) and horizontal (y) line; a slanted piece counts under 's'.
std::map<std::pair<char, int>, int> Drawn(const std::vector<SpherizeSegment>& segments) {
  std::map<std::pair<char, int>, int> drawn;
  for (const SpherizeSegment& s : segments) {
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

std::map<std::pair<char, int>, int> Grid(int lengthOfCentreLines) {
  std::map<std::pair<char, int>, int> grid;
  for (char axis : {'x', 'y'}) {
    for (int at = 8; at <= 120; at += 8) grid[{axis, at}] = at == 64 ? lengthOfCentreLines : 128;
  }
  return grid;
}

TEST(SpherizePicture, AtAmountZeroEveryModeDrawsTheRegularGrid) {
  Fixed flat[kEntries];
  for (Fixed& entry : flat) entry = Tarvo::os::kFixedOne;
  // Normal draws the centre lines once; the one-axis modes draw them twice (k = 0 on both sides).
  EXPECT_EQ(Drawn(SpherizePictureSegments(0, flat, kEntries)), Grid(128));
  EXPECT_EQ(Drawn(SpherizePictureSegments(1, flat, kEntries)), Grid(256));
  EXPECT_EQ(Drawn(SpherizePictureSegments(2, flat, kEntries)), Grid(256));
}

TEST(SpherizePicture, HorizontalOnlyMovesTheVerticalLinesAndVerticalOnlyTheHorizontalOnes) {
  Fixed half[kEntries];
  for (Fixed& entry : half) entry = Tarvo::os::kFixedOne / 2;
  std::map<std::pair<char, int>, int> expected;
  for (int k = 0; k <= 7; ++k) {
    for (int sign : {-1, 1}) {
      expected[{'x', 64 + sign * 4 * k}] += 128;  // floor(8k x 0.5) from the centre
      expected[{'y', 64 + sign * 8 * k}] += 128;
    }
  }
  EXPECT_EQ(Drawn(SpherizePictureSegments(1, half, kEntries)), expected);
  std::map<std::pair<char, int>, int> swapped;
  for (const auto& [line, length] : expected) swapped[{line.first == 'x' ? 'y' : 'x', line.second}] = length;
  EXPECT_EQ(Drawn(SpherizePictureSegments(2, half, kEntries)), swapped);
}

TEST(SpherizePicture, ANormalProfileAboveOneBulgesTheGridAndAnUnknownModeDrawsNothing) {
  Fixed bulge[kEntries];
  for (Fixed& entry : bulge) entry = Tarvo::os::kFixedOne * 5 / 4;
  const auto segments = SpherizePictureSegments(0, bulge, kEntries);
  // The line 8 left of the centre starts 10 left of it on the horizontal axis.
  EXPECT_EQ(segments[2][0], 54);
  EXPECT_EQ(segments[2][1], 64);
  EXPECT_TRUE(SpherizePictureSegments(3, bulge, kEntries).empty());
  EXPECT_TRUE(SpherizePictureSegments(-1, bulge, kEntries).empty());
}

// Every segment of every mode for random profiles, against the picture worked from its description: the bent
// lines sampled at float distances and mirrored eight ways in order, and the one-axis lines at floor(8k x P[8k]).
TEST(SpherizePicture, EverySegmentFollowsTheProfileForRandomProfiles) {
  std::mt19937 random(17);
  std::uniform_int_distribution<Fixed> factor(-Tarvo::os::kFixedOne, 3 * Tarvo::os::kFixedOne);
  const auto unit = [](std::int64_t v) { return static_cast<std::uint8_t>(v & 0xff); };
  for (int round = 0; round < 300; ++round) {
    Fixed profile[kEntries];
    for (Fixed& entry : profile) entry = factor(random);
    std::vector<SpherizeSegment> bent{{64, 0, 64, 128}, {0, 64, 128, 64}};
    for (int t = 1; t <= 7; ++t) {
      std::int64_t a[65] = {}, b[65] = {};
      for (int i = 0; i <= 64; i += 2) {
        const auto d = static_cast<int>(std::sqrt(static_cast<float>(64 * t * t + i * i)));
        const std::int64_t v = profile[d];
        a[i] = unit(64 + ((-8 * t * v + 32768) >> 16));
        b[i] = unit(64 + ((i * v + 32768) >> 16));
      }
      for (int i = 0; i <= 60; i += 4) {
        const std::int64_t p = a[i], q = b[i], c = a[i + 4], e = b[i + 4];
        for (const auto& s : {std::array{p, q, c, e}, std::array{p, 128 - q, c, 128 - e},
                              std::array{128 - p, q, 128 - c, e}, std::array{128 - p, 128 - q, 128 - c, 128 - e},
                              std::array{q, p, e, c}, std::array{q, 128 - p, e, 128 - c},
                              std::array{128 - q, p, 128 - e, c}, std::array{128 - q, 128 - p, 128 - e, 128 - c}}) {
          bent.push_back({unit(s[0]), unit(s[1]), unit(s[2]), unit(s[3])});
        }
      }
    }
    ASSERT_EQ(SpherizePictureSegments(0, profile, kEntries), bent) << "round " << round;
    std::map<std::pair<char, int>, int> horizontal, vertical;
    for (int k = 0; k <= 7; ++k) {
      const auto shift = static_cast<int>(std::floor(8.0 * k * profile[8 * k] / 65536));
      for (int sign : {-1, 1}) {
        horizontal[{'x', unit(64 + sign * shift)}] += 128;
        horizontal[{'y', 64 + sign * 8 * k}] += 128;
        vertical[{'y', unit(64 + sign * shift)}] += 128;
        vertical[{'x', 64 + sign * 8 * k}] += 128;
      }
    }
    ASSERT_EQ(Drawn(SpherizePictureSegments(1, profile, kEntries)), horizontal) << "round " << round;
    ASSERT_EQ(Drawn(SpherizePictureSegments(2, profile, kEntries)), vertical) << "round " << round;
  }
}

}  // namespace
}  // namespace Project
