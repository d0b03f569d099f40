/*
 * Builds two 256-entry tables scaled by 256, from which one step value yields a radius, a cosine
 * and their scaled product as noise, and prepares the multiplier and shift that replace a
 * division. The tables are filled once, on first use.
 */
#include "filters/fibers/fibers_texture.h"

#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace Project {

namespace {

constexpr std::size_t kEntries = 256;

struct Tables {
  std::array<std::int32_t, kEntries> radius{};
  std::array<std::int32_t, kEntries> cosine{};

  Tables() {
    for (std::size_t i = 0; i < kEntries; ++i) {
      // Starting at 1 / 256 keeps the logarithm finite; the last entry, with share 1, has radius
      // 0.
      const double share = static_cast<double>(i + 1) / kEntries;
      radius[i] = static_cast<std::int32_t>(std::lround(256.0 * std::sqrt(-2.0 * std::log(share))));
      cosine[i] =
          static_cast<std::int32_t>(256.0 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kEntries));
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

std::int32_t FibersRadius(std::uint32_t index) { return TheTables().radius[index & 255]; }
std::int32_t FibersCosine(std::uint32_t index) { return TheTables().cosine[index & 255]; }

std::int64_t FibersNoise(std::uint32_t x, std::int32_t variance) { return FibersNoiseSource(variance)(x); }

FibersNoiseSource::FibersNoiseSource(std::int32_t variance)
    : radius_(TheTables().radius.data()), cosine_(TheTables().cosine.data()), variance_(variance) {}

// The divisor must be at least 1. For 3, ceilingLog is 2, the shift 32 and the multiplier
// 1431655766, so Of(10) gives 14316557660 >> 32 = 3.
FibersQuotient::FibersQuotient(std::uint32_t divisor) {
  const int ceilingLog = std::bit_width(divisor - 1);
  shift_ = 30 + ceilingLog;
  multiplier_ = ((std::uint64_t{1} << shift_) + divisor - 1) / divisor;
}

}  // namespace Project
