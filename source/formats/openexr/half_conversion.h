#pragma once

#include <cstdint>
#include <span>

// Floats to the bits of halves, limited to the halves' range first (NaN stays NaN) and rounded to the nearest half,
// ties to even: the same bits as the library's own conversion. It is written without branches, so that the
// compiler converts several values at once.
namespace Project {

std::uint16_t LimitedHalfBits(float value);

// out[i] = LimitedHalfBits(in[i]) for every i of in; out is at least as long.
void LimitedHalfBits(std::span<const float> in, std::span<std::uint16_t> out);

}  // namespace Project
