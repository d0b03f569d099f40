/*
 * Keeps one atomic generator state for the process; each draw advances it without a lock and maps
 * the new state to 16 bits.
 */
#include "host/classic/park_miller.h"

#include <atomic>

namespace Project {

namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kMultiplier = 16807;
constexpr std::int32_t kQuotient = kModulus / kMultiplier;   // 127773
constexpr std::int32_t kRemainder = kModulus % kMultiplier;  // 2836
constexpr std::int32_t kValueSpan = 65534;
constexpr std::int32_t kValueOffset = 32767;

std::atomic<std::int32_t> gState{1};

// 16807 x s mod (2^31 - 1) without overflow (Schrage).
constexpr std::int32_t Step(std::int32_t state) {
  std::int32_t next = kMultiplier * (state % kQuotient) - kRemainder * (state / kQuotient);
  if (next <= 0) next += kModulus;
  return next;
}

}  // namespace

// Zero and the modulus are kept out because every step from either gives the modulus again.
void ParkMillerSeed(std::int32_t seed) { gState.store(seed >= 1 && seed < kModulus ? seed : 1); }

std::int16_t ParkMillerNext() {
  std::int32_t state = gState.load();
  // A failed exchange reloads state, so next must be computed afresh in the loop.
  std::int32_t next = Step(state);
  while (!gState.compare_exchange_weak(state, next)) next = Step(state);
  // From state 1, next is 16807 and the value is 16806 - 32767 = -15961.
  return static_cast<std::int16_t>((next - 1) % kValueSpan - kValueOffset);
}

std::int32_t ParkMillerState() { return gState.load(); }

}  // namespace Project
