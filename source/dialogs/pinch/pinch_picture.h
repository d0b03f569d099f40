// The Pinch dialog's picture: the grid lines 8, 16, ..., 56 units from the axes of a 128 x 128 view, pulled towards
// the centre by a positive amount and pushed out by a negative one, as the profile table bends them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/engine_services/hypot_table.h"
#include "os/fixed_point.h"

namespace Project {

class PStaticView;
struct PinchEngine;

// A line of the picture, from (x0, y0) to (x1, y1), in units of the view; coordinates wrap at 256.
using PinchSegment = std::array<std::uint8_t, 4>;

// The profile by distance from the centre, 0..100, from the amount: entry i is b^2 (1 - b/2)^2 (-amount / 32) with
// b = max(0, (64 - i) / 64), all 16.16; nothing moves from 64 on.
void FillPinchProfile(std::int16_t amount, Tarvo::os::Fixed* profile, int entries);

// The axes, then the bent grid lines, each piece drawn in the eight placements of the square's symmetry.
std::vector<PinchSegment> PinchPictureSegments(const Tarvo::os::Fixed* profile, int entries, const HypotTable& hypot);

// The engine's picture table from its working amount.
void BuildPinchPictureProfile(PinchEngine& engine);

// The static view's draw callback: the segments from the engine's tables as grid lines.
void DrawPinchPicture(PStaticView& view, const PinchEngine& engine);

}  // namespace Project
