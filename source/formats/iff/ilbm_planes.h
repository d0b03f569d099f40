#pragma once

#include <cstdint>

#include "formats/common/colour_tables.h"

// Bit planes and chunky pixels. Plane k of a row holds bit k of every pixel's value, pixel x in bit 7 - (x mod 8)
// of byte x / 8; a chunky pixel of q = (planes + 7) / 8 bytes holds plane k in bit (k mod 8) of byte k / 8.
namespace Project {

// planes: planeCount rows of planeRowBytes each, one after another.
void PlanesToChunky(const std::uint8_t* planes, std::int64_t planeRowBytes, int planeCount, std::int32_t width,
                    std::uint8_t* chunky);
// Clears the plane rows, padding included, and sets the bits of the chunky row.
void ChunkyToPlanes(const std::uint8_t* chunky, std::int32_t width, int planeCount, std::int64_t planeRowBytes,
                    std::uint8_t* planes);

// Hold-and-modify: each value's top two bits pick a palette entry (0) or replace blue (1), red (2) or green (3)
// of the previous pixel's colour by its low four bits; the row starts from entry 0. Writes red, green, blue.
void DecodeHamRow(const std::uint8_t* values, std::int32_t width, const ColourTables& tables, std::uint8_t* rgb);

}  // namespace Project
