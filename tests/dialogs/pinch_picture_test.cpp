// The Pinch dialog's picture: the profile's worked values, and at amount 0 the square grid of spacing 8 with its
// axes, every line the full height or width of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "dialogs/pinch/pinch_picture.h"
#include "picture_model.h"

namespace Project {
namespace {

using Tarvo::os::Fixed;

constexpr int kEntries = 101;

TEST(PinchPicture, TheProfileFallsFromTheCentreToNothingAt64) {
  Fixed profile[kEntries];
  FillPinchProfile(50, profile, kEntries);
  // -50 / 32 = -1.5625: at the centre (1 x 0.5 x 0.5) it is -0.390625, half way (0.25 x 0.75 x 0.75) -0.2197...
  EXPECT_EQ(profile[0], -25600);
  EXPECT_EQ(profile[32], -14400);
  for (int i = 64; i < kEntries; ++i) EXPECT_EQ(profile[i], 0) << i;
  FillPinchProfile(-100, profile, kEntries);
  EXPECT_EQ(profile[0], 51200);
}

// Every entry of every amount against the profile worked in real numbers: b = max(0, (64 - i) / 64), entry
// b^2 (1 - b/2)^2 (-amount / 32), within the rounding of three fixed-point products.
TEST(PinchPicture, TheProfileMatchesItsRealValueForEveryAmountAndDistance) {
  Fixed profile[kEntries];
  for (int amount = -100; amount <= 100; ++amount) {
    FillPinchProfile(static_cast<std::int16_t>(amount), profile, kEntries);
    for (int i = 0; i < kEntries; ++i) {
      const double b = std::max(0, 64 - i) / 64.0;
      const double real = b * b * (1 - b / 2) * (1 - b / 2) * (-amount / 32.0);
      ASSERT_NEAR(profile[i] / 65536.0, real, 3.0 / 65536) << "amount " << amount << " entry " << i;
    }
  }
}

TEST(PinchPicture, AtAmountZeroTheGridIsRegularAtSpacing8) {
  Fixed profile[kEntries];
  FillPinchProfile(0, profile, kEntries);
  for (Fixed entry : profile) ASSERT_EQ(entry, 0);
  HypotTable hypot{};
  CopyHypotTable(hypot);
  const auto segments = PinchPictureSegments(profile, kEntries, hypot);
  ASSERT_EQ(segments.size(), 2u + 7 * 16 * 8);
  // The length drawn along each vertical (x) and horizontal (y) line.
  std::map<std::pair<char, int>, int> drawn;
  for (const PinchSegment& s : segments) {
    if (s[0] == s[2]) {
      drawn[{'x', s[0]}] += std::abs(s[3] - s[1]);
    } else {
      ASSERT_EQ(s[1], s[3]) << "a bent line at amount 0";
      drawn[{'y', s[1]}] += std::abs(s[2] - s[0]);
    }
  }
  std::map<std::pair<char, int>, int> expected;
  for (char axis : {'x', 'y'}) {
    for (int at = 8; at <= 120; at += 8) expected[{axis, at}] = 128;
  }
  EXPECT_EQ(drawn, expected);
}

TEST(PinchPicture, APositiveAmountPullsTheLinesTowardsTheCentre) {
  Fixed profile[kEntries];
  FillPinchProfile(100, profile, kEntries);
  HypotTable hypot{};
  CopyHypotTable(hypot);
  const auto segments = PinchPictureSegments(profile, kEntries, hypot);
  // The first piece of the line 8 left of the centre starts on the horizontal axis, pulled right.
  const PinchSegment& first = segments[2];
  EXPECT_GT(first[0], 56);
  EXPECT_LT(first[0], 64);
  EXPECT_EQ(first[1], 64);
}

// The whole picture against the drawing as described, with a profile that changes with the distance (so that a
// sample read at the wrong distance shows): X = 64 + d + d x m and Y = 64 + u + u x m, each product of a plain
// integer and a 16.16 value rounded half away from zero, then placed eight ways about the 128-unit square.
TEST(PinchPicture, BothTermsOfEverySampleFollowTheProfileAtItsDistance) {
  Fixed profile[kEntries];
  for (int i = 0; i < kEntries; ++i) profile[i] = i < 64 ? -30000 + 733 * i : 0;
  HypotTable hypot{};
  CopyHypotTable(hypot);
  const auto rounded = [](std::int64_t v, std::int64_t m) {
    const std::int64_t p = v * m, magnitude = (p < 0 ? -p : p) + 32768;
    return p < 0 ? -(magnitude / 65536) : magnitude / 65536;
  };
  std::vector<PinchSegment> expected{{64, 0, 64, 128}, {0, 64, 128, 64}};
  for (int k = 1; k <= 7; ++k) {
    const std::int64_t d = -8 * k;
    std::int64_t xs[65] = {}, ys[65] = {};
    for (int u = 0; u <= 64; u += 2) {
      const Fixed m = profile[ApproxHypot(hypot, static_cast<std::int32_t>(d), u)];
      xs[u] = 64 + d + rounded(d, m);
      ys[u] = 64 + u + rounded(u, m);
    }
    for (int u = 0; u + 4 <= 64; u += 4) {
      picture_model::EightPlacements(xs[u], ys[u], xs[u + 4], ys[u + 4], expected);
    }
  }
  EXPECT_EQ(PinchPictureSegments(profile, kEntries, hypot), expected);
}

}  // namespace
}  // namespace Project
