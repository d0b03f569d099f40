#pragma once

#include <ImfRgba.h>

#include <cstdint>
#include <span>

// Floats to the bits of halves, limited to the halves' range first (NaN stays NaN) and rounded to the nearest half,
// ties to even: the same bits as the library's own conversion. It is written without branches, so that the
// compiler converts several values at once.
namespace Project {

std::uint16_t LimitedHalfBits(float value);

// How a host row holds a pixel: its plane count (at least 3) and the plane of alpha (negative: none).
struct HostPixel {
  std::int64_t planes;
  int alphaPlane;
};

// Each pixel of `in` (layout.planes floats apart) narrowed into one of `out`: red, green and blue from the first
// three planes, alpha from layout.alphaPlane or, without one, an opaque 1. `in` holds out.size() pixels.
void NarrowRow(std::span<const float> in, HostPixel layout, std::span<Imf::Rgba> out);

}  // namespace Project
