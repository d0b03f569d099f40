// Fixed-point arithmetic of the classic filters: 16.16 `Fixed` and 2.30 `Fract`.
//
// Every operation works in 64 bits, rounds to nearest with halves away from zero, and saturates to the int32 range.
// A division by zero saturates by the sign of the dividend (0 / 0 counts as positive). `FixRatio` alone truncates
// toward zero, as the distortion profiles that are tabulated with it expect. Pixels depend on these roundings.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tarvo::os {

using Fixed = std::int32_t;  // 16.16
using Fract = std::int32_t;  // 2.30

inline constexpr Fixed kFixedOne = 1 << 16;
inline constexpr Fract kFractOne = 1 << 30;
inline constexpr int kFixedShift = 16;
inline constexpr int kFractShift = 30;

namespace detail {

inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

constexpr std::int32_t Saturate(std::int64_t value) {
  if (value > kInt32Max) return static_cast<std::int32_t>(kInt32Max);
  if (value < kInt32Min) return static_cast<std::int32_t>(kInt32Min);
  return static_cast<std::int32_t>(value);
}

// numerator / denominator rounded to nearest, halves away from zero; denominator > 0.
constexpr std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
  const std::int64_t quotient = (magnitude + denominator / 2) / denominator;
  return numerator < 0 ? -quotient : quotient;
}

constexpr std::int32_t MultiplyShifted(std::int32_t a, std::int32_t b, int shift) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return Saturate(DivideRounded(product, std::int64_t{1} << shift));
}

constexpr std::int32_t DivideShifted(std::int32_t dividend, std::int32_t divisor, int shift) {
  if (divisor == 0) {
    return dividend < 0 ? static_cast<std::int32_t>(kInt32Min) : static_cast<std::int32_t>(kInt32Max);
  }
  std::int64_t numerator = static_cast<std::int64_t>(dividend) * (std::int64_t{1} << shift);
  std::int64_t denominator = divisor;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  return Saturate(DivideRounded(numerator, denominator));
}

inline std::int32_t FromDouble(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);  // halves away from zero
  if (rounded >= static_cast<double>(kInt32Max)) return static_cast<std::int32_t>(kInt32Max);
  if (rounded <= static_cast<double>(kInt32Min)) return static_cast<std::int32_t>(kInt32Min);
  return static_cast<std::int32_t>(rounded);
}

}  // namespace detail

constexpr Fixed FixMul(Fixed a, Fixed b) { return detail::MultiplyShifted(a, b, kFixedShift); }
constexpr Fract FracMul(Fract a, Fract b) { return detail::MultiplyShifted(a, b, kFractShift); }
constexpr Fixed FixDiv(Fixed dividend, Fixed divisor) { return detail::DivideShifted(dividend, divisor, kFixedShift); }
constexpr Fract FracDiv(Fract dividend, Fract divisor) { return detail::DivideShifted(dividend, divisor, kFractShift); }

// numerator / denominator as 16.16, truncated toward zero.
constexpr Fixed FixRatio(std::int16_t numerator, std::int16_t denominator) {
  if (denominator == 0) {
    return numerator < 0 ? static_cast<Fixed>(detail::kInt32Min) : static_cast<Fixed>(detail::kInt32Max);
  }
  return detail::Saturate((static_cast<std::int64_t>(numerator) << kFixedShift) / denominator);
}

constexpr Fixed Frac2Fix(Fract value) {
  return static_cast<Fixed>(detail::DivideRounded(value, 1 << (kFractShift - kFixedShift)));
}

// The nearest whole number, saturated to int16 (32767.99 rounds to 32768, which does not fit).
constexpr std::int16_t FixRound(Fixed value) {
  const auto rounded = detail::DivideRounded(value, kFixedOne);
  if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded);
}

inline Fixed X2Fix(double value) { return detail::FromDouble(value * kFixedOne); }
inline double Fix2X(Fixed value) { return static_cast<double>(value) / kFixedOne; }

// Sine and cosine of an angle in radians given as 16.16, answered as 2.30.
inline Fract FracSin(Fixed radians) { return detail::FromDouble(std::sin(Fix2X(radians)) * kFractOne); }
inline Fract FracCos(Fixed radians) { return detail::FromDouble(std::cos(Fix2X(radians)) * kFractOne); }

}  // namespace Tarvo::os
