// The noise of the fibre texture: an approximately normal sample from one generator step.
#pragma once

#include <cstdint>

namespace Project {

// R[i] = round(256 sqrt(-2 ln((i + 1) / 256))) and C[i] = trunc(256 cos(2 pi i / 256)).
std::int32_t FibersRadius(std::uint32_t index);
std::int32_t FibersCosine(std::uint32_t index);

// The noise of step value x, scaled by the variance; computed in 64 bits, so that any variance is safe.
std::int64_t FibersNoise(std::uint32_t x, std::int32_t variance);

}  // namespace Project
