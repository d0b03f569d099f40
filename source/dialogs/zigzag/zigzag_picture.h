// The ZigZag dialog's picture in a 128 x 128 view: four arms from the centre turned by the rings around it, a grid
// whose lines the rings move along their rays, or a grid shifted diagonally by the pond's ripples.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/engine_services/hypot_table.h"
#include "os/fixed_point.h"

namespace Project {

class PStaticView;
struct ZigzagEngine;

// A line of the picture, from (x0, y0) to (x1, y1), in units of the view; coordinates wrap at 256.
using ZigzagSegment = std::array<std::uint8_t, 4>;

// What the picture reads: the style and ridges, and the engine's picture tables of `entries` entries.
struct ZigzagPictureTables {
  std::int16_t style = 0;
  std::int16_t ridges = 0;
  const Tarvo::os::Fixed* table = nullptr;
  const Tarvo::os::Fract* sines = nullptr;
  const Tarvo::os::Fract* cosines = nullptr;
  int entries = 0;
  const HypotTable* hypot = nullptr;
};

// Samples every fourth unit below 7 ridges, every second up to 10 and every one above.
std::int32_t ZigzagPictureStep(std::int16_t ridges);

// The lines for the style; none for a style the filter does not know.
std::vector<ZigzagSegment> ZigzagPictureSegments(const ZigzagPictureTables& tables);

// The static view's draw callback: the engine's picture tables as grid lines.
void DrawZigzagPicture(PStaticView& view, const ZigzagEngine& engine);

}  // namespace Project
