/*
 * Checks the fixed-point arithmetic at the places where an implementation is likely to slip: exact
 * halves, both signs, division by zero and results too large for 32 bits. Expected values are raw
 * integers, so a Fixed of 1.0 counts 65536 units and a Fract of 1.0 counts 2^30. The tests share
 * no state and may run in any order.
 */
#include "os/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Tarvo::os {
namespace {

constexpr std::int32_t kMax = INT32_MAX;
constexpr std::int32_t kMin = INT32_MIN;

TEST(FixedPoint, MultiplicationRoundsHalvesAwayFromZero) {
  struct Case {
    Fixed a, b, product;
  };
  // The raw product is divided by 65536: 1 x 32768 gives 0.5 and becomes 1, while 1 x 32767 gives
  // 0.49998 and becomes 0. The last two rows leave the 32-bit range and must stick at its ends,
  // not wrap.
  const Case cases[] = {
      {kFixedOne, kFixedOne, kFixedOne},
      {3 * kFixedOne / 2, 3 * kFixedOne / 2, 9 * kFixedOne / 4},
      {1, kFixedOne / 2, 1},      // 0.5 ulp rounds up
      {-1, kFixedOne / 2, -1},    // and down, away from zero
      {1, kFixedOne / 2 - 1, 0},  // under half truncates
      {kMax, 2 * kFixedOne, kMax},
      {kMin, 2 * kFixedOne, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(FixMul(c.a, c.b), c.product) << c.a << " x " << c.b;
  EXPECT_EQ(FracMul(kFractOne, kFractOne), kFractOne);
  EXPECT_EQ(FracMul(kFractOne / 2, -kFractOne), -kFractOne / 2);
}

TEST(FixedPoint, DivisionRoundsAndSaturates) {
  EXPECT_EQ(FixDiv(kFixedOne, 3 * kFixedOne), 21845);  // 0.33333 -> 21845.33
  // Two thirds is 43690.67 units, so rounding gives 43691; FixRatio cuts the same quotient to
  // 43690.
  EXPECT_EQ(FixDiv(2 * kFixedOne, 3 * kFixedOne), 43691);
  EXPECT_EQ(FixDiv(-2 * kFixedOne, 3 * kFixedOne), -43691);
  // A zero divisor answers the limit with the dividend's sign, and 0 / 0 counts as positive.
  EXPECT_EQ(FixDiv(kFixedOne, 0), kMax);
  EXPECT_EQ(FixDiv(-kFixedOne, 0), kMin);
  EXPECT_EQ(FixDiv(0, 0), kMax);
  EXPECT_EQ(FixDiv(kMax, kFixedOne / 4), kMax);
  EXPECT_EQ(FracDiv(kFractOne / 2, kFractOne), kFractOne / 2);
  EXPECT_EQ(FracDiv(1, 0), kMax);
}

TEST(FixedPoint, RatioTruncatesTowardZero) {
  EXPECT_EQ(FixRatio(1, 3), 21845);
  EXPECT_EQ(FixRatio(2, 3), 43690);
  EXPECT_EQ(FixRatio(-2, 3), -43690);
  EXPECT_EQ(FixRatio(5, 0), kMax);
  EXPECT_EQ(FixRatio(-5, 0), kMin);
}

TEST(FixedPoint, ConversionsRoundToNearest) {
  EXPECT_EQ(X2Fix(1.5), 3 * kFixedOne / 2);
  // This is minus half a unit, which goes away from zero to -1.
  EXPECT_EQ(X2Fix(-0.5 / kFixedOne), -1);
  EXPECT_EQ(X2Fix(1e12), kMax);
  EXPECT_EQ(X2Fix(-1e12), kMin);
  EXPECT_EQ(X2Fix(std::nan("")), 0);
  EXPECT_EQ(Frac2Fix(kFractOne), kFixedOne);
  // A Fixed unit is 2^30 / 2^16 = 16384 Fract units, hence 8192 is exactly half.
  EXPECT_EQ(Frac2Fix(8192), 1);  // half of 16384
  EXPECT_EQ(Frac2Fix(-8192), -1);
  EXPECT_EQ(FixRound(kFixedOne / 2), 1);
  EXPECT_EQ(FixRound(-kFixedOne / 2), -1);
  // kMax is just under 32768 and would round up to it, one more than 16 bits hold, so the answer
  // stays at 32767.
  EXPECT_EQ(FixRound(kMax), 32767);
  EXPECT_EQ(FixRound(kMin), -32768);
}

TEST(FixedPoint, SineAndCosineAreRoundedDoubles) {
  EXPECT_EQ(FracSin(0), 0);
  EXPECT_EQ(FracCos(0), kFractOne);
  // In radians these are one unit, about pi/2, -pi and 2 pi, then both ends of the range, where a
  // coarse reduction of the angle would show.
  for (Fixed angle : {1, 102943, -205887, 411775, kMax, kMin}) {
    const double radians = angle / 65536.0;
    EXPECT_EQ(FracSin(angle), static_cast<Fract>(std::llround(std::sin(radians) * (1 << 30))));
    EXPECT_EQ(FracCos(angle), static_cast<Fract>(std::llround(std::cos(radians) * (1 << 30))));
  }
}

}  // namespace
}  // namespace Tarvo::os
