// The Spherize dialog's picture: a square grid of spacing 8 in a 128 x 128 view, bent round the centre in the
// normal mode, or with only its vertical or only its horizontal lines moved in the one-axis modes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "os/fixed_point.h"

namespace Project {

class PStaticView;
struct SpherizeEngine;

// A line of the picture, from (x0, y0) to (x1, y1), in units of the view; coordinates wrap at 256.
using SpherizeSegment = std::array<std::uint8_t, 4>;

// The lines for a mode (0 normal, 1 horizontal only, 2 vertical only; any other mode has none) from the radial
// profile, `entries` 16.16 factors by distance from the centre.
std::vector<SpherizeSegment> SpherizePictureSegments(std::int16_t mode, const Tarvo::os::Fixed* profile, int entries);

// The static view's draw callback: the engine's mode and profile as grid lines.
void DrawSpherizePicture(PStaticView& view, const SpherizeEngine& engine);

}  // namespace Project
