// The Spherize dialog's picture: at amount 0 (a profile of 1.0) the square grid of spacing 8 in every mode, the
// one-axis modes moving only their own lines, and nothing for a mode the filter does not know.
#include <gtest/gtest.h>

#include <map>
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

}  // namespace
}  // namespace Project
