// Ripple's pattern preparation and coordinate map.
#pragma once

#include "filters/common/coordinates.h"
#include "filters/ripple/ripple.h"

namespace Project {

// Frees any loaded pattern, loads the one of the working size in host byte order and folds the amount into it.
std::int16_t LoadScaledRipplePattern(RippleEngine& engine);
void FreeRipplePattern(RippleEngine& engine);
void MapRippleRows(const RippleEngine& engine, const MapJob& job);

}  // namespace Project
