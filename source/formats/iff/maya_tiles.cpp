/*
 * Flips tile rows by swapping them in place and maps depths to bytes through a range collected
 * beforehand.
 */
#include "formats/iff/maya_tiles.h"

#include <algorithm>
#include <cmath>

namespace Project {

void ReverseTileRows(std::uint8_t* data, std::int64_t planes, std::int64_t rows, std::int64_t rowBytes) {
  for (std::int64_t p = 0; p < planes; ++p) {
    std::uint8_t* plane = data + p * rows * rowBytes;
    // With an odd number of rows the middle one stays where it is.
    for (std::int64_t r = 0; r < rows / 2; ++r) {
      std::swap_ranges(plane + r * rowBytes, plane + (r + 1) * rowBytes, plane + (rows - 1 - r) * rowBytes);
    }
  }
}

void DepthRange::Take(float z) {
  if (!std::isfinite(z)) return;
  if (!any) {
    low = high = z;
    any = true;
    return;
  }
  low = std::min(low, z);
  high = std::max(high, z);
}

std::uint8_t DepthRange::Byte(float z) const {
  if (!any || !(high > low) || std::isnan(z)) return 0;
  const double scale = 255.0 / (static_cast<double>(high) - static_cast<double>(low));
  // Adding 0.5 rounds: with a range of 1 to 5, depth 2 gives 63.75 + 0.5 and so 64. Infinities end
  // at 0 or 255.
  const double value = static_cast<double>(z - low) * scale + 0.5;
  if (!(value > 0)) return 0;
  return static_cast<std::uint8_t>(std::min(value, 255.0));
}

}  // namespace Project
