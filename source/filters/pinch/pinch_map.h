// Pinch's radial profile and coordinate map.
#pragma once

#include "filters/common/coordinates.h"
#include "filters/pinch/pinch.h"

namespace Project {

// The profile runs over twice the longer side in quarter pixels; above this the offsets leave 16 bits.
inline constexpr std::int32_t kPinchMaxDiameter = 23000;

// 1 when the geometry is too large, else 0; may throw bad_alloc.
std::int16_t BuildPinchProfile(PinchEngine& engine);
void MapPinchRows(const PinchEngine& engine, const MapJob& job);
std::int32_t PinchProfileSteps(const PinchEngine& engine, std::int32_t width, std::int32_t height);

}  // namespace Project
