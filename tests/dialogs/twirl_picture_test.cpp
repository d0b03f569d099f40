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

// r x f is rounded in 16.16 before the whole units are taken: a third of a radius of 3k is k, though the fraction
// (357913941 / 2^30) lies a hair below a third, and a fraction one below 1 keeps the radius.
TEST(TwirlPicture, TheRadiusTimesTheFractionIsRoundedBeforeItsWholeUnitsAreTaken) {
  Fract thirds[kTable], nearlyOne[kTable];
  for (Fract& f : thirds) f = kOne / 3;
  for (Fract& f : nearlyOne) f = kOne - 1;
  const auto turned = TwirlArms(64, thirds, nearlyOne, kTable);  // x = -r/3, y = r
  const auto shrunk = TwirlArms(64, nearlyOne, thirds, kTable);  // x = -r, y = r/3
  for (int r = 1; r <= 64; ++r) {
    const int third = r / 3;
    EXPECT_EQ(turned[0][r - 1], (TwirlArmPoint{std::uint8_t(64 - third), std::uint8_t(64 + r)})) << r;
    EXPECT_EQ(turned[3][r - 1], (TwirlArmPoint{std::uint8_t(64 + r), std::uint8_t(64 + third)})) << r;
    EXPECT_EQ(shrunk[1][r - 1], (TwirlArmPoint{std::uint8_t(64 - third), std::uint8_t(64 - r)})) << r;
    EXPECT_EQ(shrunk[2][r - 1], (TwirlArmPoint{std::uint8_t(64 + r), std::uint8_t(64 - third)})) << r;
  }
}

TEST(TwirlPicture, AViewOfOneUnitOrLessDrawsNoArms) {
  Fract tables[kTable] = {};
  for (std::int32_t half : {0, 1}) EXPECT_TRUE(TwirlArms(half, tables, tables, kTable)[0].empty());
}

}  // namespace
}  // namespace Project
