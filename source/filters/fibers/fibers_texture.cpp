#include "filters/fibers/fibers_texture.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Project {

namespace {

constexpr std::size_t kEntries = 256;
constexpr std::int64_t kNoiseOffset = 24576;  // 0.375 in 16.16
constexpr int kNoiseShift = 16;

struct Tables {
  std::array<std::int32_t, kEntries> radius{};
  std::array<std::int32_t, kEntries> cosine{};

  Tables() {
    for (std::size_t i = 0; i < kEntries; ++i) {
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

std::int64_t FibersNoise(std::uint32_t x, std::int32_t variance) {
  const Tables& tables = TheTables();
  const std::int64_t product =
      static_cast<std::int64_t>(tables.radius[(x >> 1) & 255]) * variance * tables.cosine[(x >> 9) & 255];
  return (product + kNoiseOffset) >> kNoiseShift;
}

}  // namespace Project
