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

// The state `steps` draws after `state` (16807^steps x state mod 2^31 - 1), so that work split over threads can
// take the draws in the order one thread would.
std::int32_t ParkMillerJump(std::int32_t state, std::int64_t steps);

// A private run of the sequence from a given state: draws the same values as `ParkMillerNext` would from there.
class ParkMillerStream {
 public:
  explicit ParkMillerStream(std::int32_t state) : state_(state) {}
  std::int16_t Next();
  std::int32_t State() const { return state_; }

 private:
  std::int32_t state_;
};

// Takes `count` draws of the shared generator at once: answers the state they start from and moves the shared
// state past them.
std::int32_t ParkMillerReserve(std::int64_t count);

}  // namespace Project
