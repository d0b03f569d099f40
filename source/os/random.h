// The random sources that some filters seed and draw from: rand and srand, random and srandom. Each pair has a
// generator of its own, never the C library's shared state, so the module draws the same numbers however the host
// uses the library's. Values run from 0 to kRandomMax.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvo::os {

inline constexpr std::int32_t kRandomMax = 0x7FFFFFFF;

std::int32_t Rand();
// The next `count` values of Rand, in order, drawn at once.
void RandFill(std::int32_t* values, std::size_t count);
void Srand(std::uint32_t seed);
std::int32_t Random();
void Srandom(std::uint32_t seed);

}  // namespace Tarvo::os
