// The host's interface scale as the controls apply it to their built-in sizes: at least 1, and 1 for a view marked
// not to scale.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"

namespace Tarvo {

double InterfaceScale();
// Each multiplied by the scale and taken to the nearest integer, unless the options forbid scaling.
CPointL ScaleForInterface(CPointL size, std::uint32_t viewOptions);
std::int32_t ScaleLength(std::int32_t length, double scale);

}  // namespace Tarvo
