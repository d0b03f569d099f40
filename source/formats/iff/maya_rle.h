#pragma once

#include <cstdint>
#include <span>

// The run-length code of Maya tiles: a header byte h; with bit 7 set the next byte is repeated (h & 127) + 1
// times, otherwise the next (h & 127) + 1 bytes are copied. One stream covers all byte planes of a tile; the packer
// never lets a packet cross from one byte plane into the next.
namespace Project {

// Packs one byte plane into out (room for plane.size() + plane.size() / 128 + 1 bytes); answers the bytes written.
std::size_t PackMayaPlane(std::span<const std::uint8_t> plane, std::uint8_t* out);

// Decodes into out until it is full or fewer than two input bytes remain; false when out was not filled.
bool UnpackMayaTile(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

}  // namespace Project
