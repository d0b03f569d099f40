/*
 * Stateless helpers: a string length that accepts null, the byte hash, and rounding and angle
 * functions on doubles.
 */
#include "framework/core/process/utilities.h"

#include <cmath>
#include <cstring>

namespace Tarvo {

std::size_t SafeStrLen(const char* text) { return text == nullptr ? 0 : std::strlen(text); }

std::uint32_t HashBytes(const void* bytes, std::size_t length, std::uint32_t bucketCount) {
  if (bytes == nullptr || length == 0 || bucketCount == 0) return 0;
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  std::uint64_t hash = 0;
  // Reducing at each step gives the same remainder as reducing the whole number, and keeps the
  // product within 64 bits. For "ab" and 1021 buckets: 97, then (97 * 256 + 98) % 1021 = 426.
  for (std::size_t i = 0; i < length; ++i) hash = (hash * 256 + at[i]) % bucketCount;
  return static_cast<std::uint32_t>(hash);
}

double RadiansToDegrees(double angle) { return angle * 180.0 / kPi; }
double DegreesToRadians(double angle) { return angle / 180.0 * kPi; }
double TruncateTowardZero(double x) { return x < 0 ? std::ceil(x) : std::floor(x); }
// The sign picks the direction: 2.5 gives 3 and -2.5 gives -3.
double RoundHalfAwayFromZero(double x) { return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }
double FloorValue(double x) { return std::floor(x); }
double CeilValue(double x) { return std::ceil(x); }
bool IsWithinTolerance(double value, double target, double tolerance) {
  return target - tolerance <= value && value <= target + tolerance;
}
double Cotangent(double angle) { return 1.0 / std::tan(angle); }
double Cosecant(double angle) { return 1.0 / std::sin(angle); }
double Secant(double angle) { return 1.0 / std::cos(angle); }

}  // namespace Tarvo
