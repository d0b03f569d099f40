// The distortion pictures are symmetric about the square's two axes and its two diagonals: each works out one eighth
// of its grid lines and mirrors every segment into the other seven.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Project {

// A line from (x0, y0) to (x1, y1) in a picture's pixels; the pictures keep each coordinate in a byte.
using PictureSegment = std::array<std::uint8_t, 4>;

// Adds the segment and its seven mirror images in a square of the given side.
void AddMirroredSegments(std::int32_t side, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                         std::vector<PictureSegment>& segments);

}  // namespace Project
