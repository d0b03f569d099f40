/*
 * Turns 16.16 fixed-point sizes into text and pixel counts into such sizes, without shared state.
 */
#include "formats/pathexport/point_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Project {
namespace {

constexpr double kFixedOne = 65536.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kLargestSide = 32767.0;

}  // namespace

// The value is widened to 64 bits before llabs, since the lowest 32-bit value has no positive
// counterpart. -98304 (-1.5) gives "-1".
std::string IntegerPoints(std::int32_t fixed) {
  char text[24];
  std::snprintf(text, sizeof text, "%s%lld", fixed < 0 ? "-" : "",
                static_cast<long long>(std::llabs(std::int64_t{fixed}) / 65536));
  return text;
}

std::string DecimalPoints(std::int32_t fixed) {
  const double x = static_cast<double>(std::llabs(std::int64_t{fixed})) * (1.0 / kFixedOne);
  const double d = x * 10 * 10 * 10 * 10;
  const double n = std::floor(d / 10 / 10 / 10 / 10);
  const int f = static_cast<int>(std::floor(d - n * 10 * 10 * 10 * 10));
  char text[48];
  std::snprintf(text, sizeof text, "%s%.0f.%04d", fixed < 0 ? "-" : "", n, f);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  // The zeros stop at the point, so 100 goes from "100.0000" to "100." and then "100", keeping its
  // own zeros.
  if (out.back() == '.') out.pop_back();
  return out;
}

bool PointsFromPixels(std::int32_t pixels, std::int32_t resolution, std::int32_t& points) {
  const double perInch = resolution / kFixedOne;
  // The negated test also refuses the NaN that 0 pixels at resolution 0 would give.
  if (!(kPointsPerInch * pixels / perInch <= kLargestSide)) return false;
  points = static_cast<std::int32_t>(std::floor((kPointsPerInch / perInch) * pixels * kFixedOne + 0.5));
  return true;
}

}  // namespace Project
