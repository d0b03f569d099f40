// The one process-wide pseudo-random generator that several classic filters draw from: the minimal-standard
// generator (multiplier 16807, modulus 2^31 - 1). Its state starts at 1 and may be drawn from several threads.
#pragma once

#include <cstdint>

namespace Project {

// A seed outside 1..2147483646 stores 1.
void ParkMillerSeed(std::int32_t seed);
// The next value in -32767..32766.
std::int16_t ParkMillerNext();
// The raw state, for checks against the generator's published values.
std::int32_t ParkMillerState();

}  // namespace Project
