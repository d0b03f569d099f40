/*
 * Builds the four arms of the twirl picture from sine and cosine tables and draws them as short
 * lines. TwirlArms works out one arm and gets the others by quarter turns about the centre.
 */
#include "dialogs/twirl/twirl_picture.h"

#include <algorithm>

#include "dialogs/preview/p_static_view.h"
#include "filters/twirl/twirl.h"

namespace Project {

namespace {

constexpr int kArms = 4;

// A radius times a 2.30 fraction: the rounded 16.16 product, in whole units.
std::int32_t Scaled(std::int32_t radius, Tarvo::os::Fract fraction) {
  // The shift rounds down: 3 times -0.5 gives -2. The radius must stay below 32768 or the 16.16
  // value overflows.
  return Tarvo::os::FracMul(radius * Tarvo::os::kFixedOne, fraction) >> Tarvo::os::kFixedShift;
}

TwirlArmPoint Point(std::int32_t x, std::int32_t y) {
  return {static_cast<std::uint8_t>(x & 0xff), static_cast<std::uint8_t>(y & 0xff)};
}

}  // namespace

std::array<std::vector<TwirlArmPoint>, 4> TwirlArms(std::int32_t half, const Tarvo::os::Fract* sines,
                                                    const Tarvo::os::Fract* cosines, int tableSize) {
  std::array<std::vector<TwirlArmPoint>, kArms> arms;
  if (half <= 1) return arms;
  for (std::int32_t i = 0; i < half; ++i) {
    // Radii beyond the table reuse its last angle; tableSize must be at least 1.
    const int entry = std::min<int>(i, tableSize - 1);
    const std::int32_t radius = i + 1;
    const std::int32_t x = -Scaled(radius, sines[entry]);
    const std::int32_t y = Scaled(radius, cosines[entry]);
    // With half 50, x 0 and y 10, the arms get (50, 60), (40, 50), (50, 40) and (60, 50).
    arms[0].push_back(Point(half + x, half + y));
    arms[1].push_back(Point(half - y, half + x));
    arms[2].push_back(Point(half - x, half - y));
    arms[3].push_back(Point(half + y, half - x));
  }
  return arms;
}

void DrawTwirlPicture(PStaticView& view, const TwirlEngine& engine) {
  view.BeginGrid();
  const auto arms = TwirlArms(view.GetImageRect().Width() / 2, engine.gridSines, engine.gridCosines, kTwirlGridSteps);
  const std::size_t points = arms[0].size();
  // Written as i + 1 < points because points - 1 would wrap round when the arms are empty. All
  // arms have equal length, so the first one's size serves for all.
  for (std::size_t i = 0; i + 1 < points; ++i) {
    for (const auto& arm : arms) {
      view.GridMoveTo(arm[i].x, arm[i].y);
      view.GridLineTo(arm[i + 1].x, arm[i + 1].y);
    }
  }
  view.ShowGrid();
}

}  // namespace Project
