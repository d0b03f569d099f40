// Twirl's tables and coordinate map.
#pragma once

#include "filters/common/coordinates.h"
#include "filters/twirl/twirl.h"

namespace Project {

// Radius tables for the geometry of the run: the filter rectangle, or the output rectangle in a reduced preview.
void BuildTwirlRadiusTables(TwirlEngine& engine);
void FillTwirlGridTables(TwirlEngine& engine);
void MapTwirlRows(const TwirlEngine& engine, const MapJob& job);

// The longest radius, in quarter pixels, of a rectangle of the given sides.
std::int32_t TwirlRadiusSteps(const TwirlEngine& engine, std::int32_t width, std::int32_t height);

}  // namespace Project
