// How a flare lightens a channel value at each depth: 8 bits screen (0..255), 16 bits screen on the host's
// 0..32768 scale, 32 bits add the linearised sample.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "abi/image_mode.h"
#include "filters/lensflare/flare_primitives.h"

namespace Project {

inline constexpr std::int32_t kFlareHalf16 = 0x4000;
inline constexpr int kFlareShift16 = 15;
inline constexpr double kFlareInverse255 = 0.00392156862745098;
inline constexpr float kFlareGamma = 1.8f;

// (v / 255)^1.8 for every profile sample.
inline const std::array<float, 256>& FlareLinearTable() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> built{};
    for (int v = 0; v < 256; ++v)
      built[static_cast<std::size_t>(v)] = std::pow(static_cast<float>(v * kFlareInverse255), kFlareGamma);
    return built;
  }();
  return table;
}

struct Sample8 {
  using Type = std::uint8_t;
  static Type Lighten(Type p, std::uint8_t v) { return static_cast<Type>(p + v - ScreenScale(v * p)); }
  // A ray's value s, at most 255.
  static Type Screen(Type p, std::int32_t s) { return static_cast<Type>(p + s - ScreenScale(s * p)); }
  static constexpr float kRayScale = 255.0f;
  static constexpr std::int32_t kRayMax = 255;
};

struct Sample16 {
  using Type = std::uint16_t;
  static Type Screen(Type p, std::int32_t s) {
    const std::int64_t product = std::int64_t{s} * p;
    return static_cast<Type>(s + p - ((product + kFlareHalf16) >> kFlareShift16));
  }
  static Type Lighten(Type p, std::uint8_t v) { return Screen(p, (v * 257 + 1) >> 1); }
  static constexpr float kRayScale = static_cast<float>(abi::kMaxSample16);
  static constexpr std::int32_t kRayMax = abi::kMaxSample16;
};

struct Sample32 {
  using Type = float;
  static Type Lighten(Type p, std::uint8_t v) { return p + FlareLinearTable()[v]; }
};

}  // namespace Project
