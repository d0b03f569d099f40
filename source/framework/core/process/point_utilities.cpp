/*
 * Converts points coordinate by coordinate; truncation and flooring differ only for negative
 * fractions.
 */
#include "framework/core/process/point_utilities.h"

#include <cmath>
#include <cstdint>

#include "framework/core/process/utilities.h"

namespace Tarvo {

namespace {
// The truncated value must fit in 32 bits, as the cast is undefined beyond that.
std::int32_t Toward0(double v) { return static_cast<std::int32_t>(TruncateTowardZero(v)); }
}  // namespace

CPointL TruncatePoint(const CPointD& point) { return CPointL{Toward0(point.x), Toward0(point.y)}; }
CPointL TruncatePoint(double x, double y) { return CPointL{Toward0(x), Toward0(y)}; }
void TruncatePointTo(const CPointD& point, CPointL& out) { out = TruncatePoint(point); }
// For (-1.5, 2.5) this gives (-2, 2), where TruncatePoint gives (-1, 2).
CPointL FloorPoint(const CPointD& point) {
  return CPointL{static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}
CPointD ToDoublePoint(const CPointL& point) { return CPointD{double(point.x), double(point.y)}; }
CPointD MakeDoublePoint(const CPointL& point) { return ToDoublePoint(point); }

}  // namespace Tarvo
