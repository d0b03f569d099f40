#include "host/engine_services/park_miller.h"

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

std::int16_t ValueOf(std::int32_t state) { return static_cast<std::int16_t>((state - 1) % kValueSpan - kValueOffset); }

}  // namespace

void ParkMillerSeed(std::int32_t seed) { gState.store(seed >= 1 && seed < kModulus ? seed : 1); }

std::int16_t ParkMillerNext() {
  std::int32_t state = gState.load();
  std::int32_t next = Step(state);
  while (!gState.compare_exchange_weak(state, next)) next = Step(state);
  return ValueOf(next);
}

std::int32_t ParkMillerState() { return gState.load(); }

std::int32_t ParkMillerJump(std::int32_t state, std::int64_t steps) {
  std::uint64_t result = static_cast<std::uint64_t>(state);
  std::uint64_t factor = kMultiplier;
  for (std::uint64_t n = steps > 0 ? static_cast<std::uint64_t>(steps) : 0; n != 0; n >>= 1) {
    if (n & 1) result = result * factor % kModulus;
    factor = factor * factor % kModulus;
  }
  return static_cast<std::int32_t>(result);
}

std::int16_t ParkMillerStream::Next() {
  state_ = Step(state_);
  return ValueOf(state_);
}

std::int32_t ParkMillerReserve(std::int64_t count) {
  std::int32_t state = gState.load();
  while (!gState.compare_exchange_weak(state, ParkMillerJump(state, count))) {
  }
  return state;
}

}  // namespace Project
