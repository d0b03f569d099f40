#pragma once

#include <cstdint>
#include <span>

// Pixel work on one Maya tile in the host's layouts: rows run bottom-up in the file, 16-bit samples are split into
// high and low byte planes, and depth values are spread over the bytes 0 to 255.
namespace Project {

// Reverses the order of the rows of every plane of a tile (planes one after another, rowBytes a row).
void ReverseTileRows(std::uint8_t* data, std::int64_t planes, std::int64_t rows, std::int64_t rowBytes);

// 16-bit samples between the host's 0-32768 and the file's 0-65535.
constexpr std::uint16_t HostToFileSample(std::uint16_t v) {
  return static_cast<std::uint16_t>((std::uint32_t{v} * 65535 + 16384) >> 15);
}

// The depth range over the finite values seen.
struct DepthRange {
  float low = 0;
  float high = 0;
  bool any = false;

  void Take(float z);
  // 0 for the nearest value seen and 255 for the farthest; NaN, an empty or a flat range give 0.
  std::uint8_t Byte(float z) const;
};

}  // namespace Project
