// Fixed-point products and quotients whose operands or results may leave 32 bits: the same rounding as the
// platform's routines, carried in 64 bits. Only a final coordinate is saturated, never an intermediate.
#pragma once

#include <cstdint>
#include <limits>

#include "os/fixed_point.h"

namespace Project::wide {

// a x b / 2^shift, rounded to nearest with halves away from zero, as FixMul and FracMul round.
constexpr std::int64_t MulShift(std::int64_t a, std::int64_t b, int shift) {
  return Tarvo::os::detail::DivideRounded(a * b, std::int64_t{1} << shift);
}
constexpr std::int64_t FixMul(std::int64_t a, std::int64_t b) { return MulShift(a, b, Tarvo::os::kFixedShift); }
constexpr std::int64_t FracMul(std::int64_t a, std::int64_t b) { return MulShift(a, b, Tarvo::os::kFractShift); }

// dividend x 2^16 / divisor rounded, saturated to 32 bits as FixDiv saturates; a zero divisor gives the largest
// value of the dividend's sign.
constexpr std::int64_t FixDiv(std::int64_t dividend, std::int64_t divisor) {
  if (divisor == 0) {
    return dividend < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
  }
  std::int64_t numerator = dividend * Tarvo::os::kFixedOne;
  if (divisor < 0) {
    numerator = -numerator;
    divisor = -divisor;
  }
  return Tarvo::os::detail::Saturate(Tarvo::os::detail::DivideRounded(numerator, divisor));
}

constexpr Tarvo::os::Fixed Saturate(std::int64_t value) { return Tarvo::os::detail::Saturate(value); }

}  // namespace Project::wide
