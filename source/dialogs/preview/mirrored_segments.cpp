/*
 * Expands one line segment into the eight placements that a square's symmetries give it and
 * appends them as byte coordinates.
 */
#include "dialogs/preview/mirrored_segments.h"

namespace Project {

namespace {

// Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
std::uint8_t Unit(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xff); }

}  // namespace

void AddMirroredSegments(std::int32_t side, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                         std::vector<PictureSegment>& segments) {
  // With side 100, the point (10, 20) gives (10, 80), (90, 20), (90, 80), then with the axes
  // swapped (20, 10), (20, 90), (80, 10), (80, 90).
  const std::int32_t placements[8][4] = {
      {x0, y0, x1, y1},
      {x0, side - y0, x1, side - y1},
      {side - x0, y0, side - x1, y1},
      {side - x0, side - y0, side - x1, side - y1},
      {y0, x0, y1, x1},
      {y0, side - x0, y1, side - x1},
      {side - y0, x0, side - y1, x1},
      {side - y0, side - x0, side - y1, side - x1},
  };
  for (const auto& p : placements) segments.push_back({Unit(p[0]), Unit(p[1]), Unit(p[2]), Unit(p[3])});
}

}  // namespace Project
