// Conversions between integer and double points.
#pragma once

#include "framework/core/geometry/point.h"

namespace Tarvo {

// Each coordinate converted toward zero.
CPointL TruncatePoint(const CPointD& point);
CPointL TruncatePoint(double x, double y);
void TruncatePointTo(const CPointD& point, CPointL& out);
// Each coordinate floored.
CPointL FloorPoint(const CPointD& point);
CPointD ToDoublePoint(const CPointL& point);
CPointD MakeDoublePoint(const CPointL& point);

}  // namespace Tarvo
