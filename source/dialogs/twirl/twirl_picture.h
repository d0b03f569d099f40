// The Twirl dialog's picture: four arms from the centre of the static view, pointing down, left, up and right
// when the angle is 0 and bent by the twirl, most near the centre, from the engine's rotation tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "os/fixed_point.h"

namespace Project {

class PStaticView;
struct TwirlEngine;

struct TwirlArmPoint {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  bool operator==(const TwirlArmPoint&) const = default;
};

// The four arms' points around a centre of `half` units, one per radius 1..half; none when half is 1 or less.
// Radii beyond the tables take their last entry.
std::array<std::vector<TwirlArmPoint>, 4> TwirlArms(std::int32_t half, const Tarvo::os::Fract* sines,
                                                    const Tarvo::os::Fract* cosines, int tableSize);

// The static view's draw callback: the arms from the engine's tables as grid lines.
void DrawTwirlPicture(PStaticView& view, const TwirlEngine& engine);

}  // namespace Project
