#pragma once

#include <cstdint>
#include <span>

// Conversions of one row between Targa's pixels and the host's transfer rows.
namespace Project {

// Bytes of one converted pixel in the host row: 16-bit pixels become red, green, blue.
int TargaHostBytesPerPixel(int pixelDepth);

// File pixels to host pixels: indexes are complemented to match the reversed colour map, 16-bit pixels widened to
// red, green, blue, others copied (the plane map puts blue, green, red in place). Right-to-left rows land mirrored.
void ConvertTargaRowForHost(std::span<const std::uint8_t> fileRow, int pixelDepth, bool indexed, bool rightToLeft,
                            std::span<std::uint8_t> hostRow);

void ComplementIndexes(std::span<const std::uint8_t> hostRow, std::span<std::uint8_t> fileRow);

// Rows the host hands over plane after plane (red, green, blue) to blue, green, red and an opaque alpha, or to
// 16-bit pixels of 5 bits a channel.
void PlanarToBgra(std::span<const std::uint8_t> hostRow, std::int32_t columns, std::span<std::uint8_t> fileRow);
void PlanarTo555(std::span<const std::uint8_t> hostRow, std::int32_t columns, std::span<std::uint8_t> fileRow);

}  // namespace Project
