// Polar Coordinates' map, in single-precision floating point.
#pragma once

#include "filters/common/coordinates.h"
#include "filters/polar/polar.h"

namespace Project {

void MapPolarRows(const PolarEngine& engine, const MapJob& job);

// A map position in 16.16, truncated toward zero and saturated; NaN gives 0.
Tarvo::os::Fixed PolarToFixed(double position);

}  // namespace Project
