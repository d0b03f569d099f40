// The Twirl dialog's picture: four arms from the centre, straight at angle 0 and turned by the rotation tables.
#include <gtest/gtest.h>

#include "dialogs/twirl/twirl_picture.h"

namespace Project {
namespace {

using Tarvo::os::Fract;

constexpr Fract kOne = Fract(1) << 30;
constexpr int kTable = 64;

TEST(TwirlPicture, AtAngleZeroTheArmsRunDownLeftUpAndRightFromTheCentre) {
  Fract sines[kTable] = {}, cosines[kTable];
  for (Fract& c : cosines) c = kOne;
  const auto arms = TwirlArms(64, sines, cosines, kTable);
  for (const auto& arm : arms) ASSERT_EQ(arm.size(), 64u);
  for (int r = 1; r <= 64; ++r) {
    const auto u = std::uint8_t(64 + r), d = std::uint8_t(64 - r);
    EXPECT_EQ(arms[0][r - 1], (TwirlArmPoint{64, u})) << r;
    EXPECT_EQ(arms[1][r - 1], (TwirlArmPoint{d, 64})) << r;
    EXPECT_EQ(arms[2][r - 1], (TwirlArmPoint{64, d})) << r;
    EXPECT_EQ(arms[3][r - 1], (TwirlArmPoint{u, 64})) << r;
  }
}

TEST(TwirlPicture, AQuarterTurnTurnsTheDownwardArmToTheLeft) {
  Fract sines[kTable], cosines[kTable] = {};
  for (Fract& s : sines) s = kOne;
  const auto arms = TwirlArms(64, sines, cosines, kTable);
  EXPECT_EQ(arms[0][9], (TwirlArmPoint{54, 64}));  // radius 10: x = -10, y = 0
  EXPECT_EQ(arms[1][9], (TwirlArmPoint{64, 54}));
}

TEST(TwirlPicture, AViewOfOneUnitOrLessDrawsNoArms) {
  Fract tables[kTable] = {};
  for (std::int32_t half : {0, 1}) EXPECT_TRUE(TwirlArms(half, tables, tables, kTable)[0].empty());
}

}  // namespace
}  // namespace Project
