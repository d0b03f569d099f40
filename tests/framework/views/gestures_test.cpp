/*
 * Checks how gestures interpret their numbers: a swipe turns the signs of its deltas into a
 * direction code, while rotation and magnification count as empty only at zero.
 */
#include <gtest/gtest.h>

#include "framework/views/gestures.h"

namespace Tarvo {
namespace {

TEST(Gestures, ASwipesDirectionFollowsTheSignsOfItsDeltas) {
  struct Case {
    float dx, dy;
    std::int32_t direction;
  };
  // No horizontal movement with dy of 0 or -1 gives the same code, 3; the other pairs have codes
  // of their own.
  for (const Case& c : {Case{-1, 1, 4}, Case{-1, 0, 0}, Case{-1, -1, 7}, Case{0, 1, 1}, Case{0, 0, 3}, Case{0, -1, 3},
                        Case{1, 1, 5}, Case{1, 0, 2}, Case{1, -1, 6}}) {
    const CSwipeGesture swipe(CMouseEvent(), c.dx, c.dy);
    EXPECT_EQ(swipe.GetDirection(), c.direction) << c.dx << ", " << c.dy;
    // Unlike the other two gestures, a swipe reports itself empty even with non-zero deltas.
    EXPECT_TRUE(swipe.IsEmpty());
  }
}

TEST(Gestures, OnlyANonZeroRotationOrMagnificationCarriesSomething) {
  const CMouseEvent at({12.5, 40}, CKeyboardMod(), CSystemTime());
  EXPECT_TRUE(CRotateGesture(at, 0).IsEmpty());
  EXPECT_FALSE(CRotateGesture(at, -3.5f).IsEmpty());
  EXPECT_TRUE(CMagnifyGesture(at, 0).IsEmpty());
  EXPECT_FALSE(CMagnifyGesture(at, 0.25f).IsEmpty());
  EXPECT_EQ(GetPosition(CMagnifyGesture(at, 0.25f)), (CPointD{12.5, 40}));
}

}  // namespace
}  // namespace Tarvo
