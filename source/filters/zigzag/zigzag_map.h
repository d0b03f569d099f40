// ZigZag's tables and coordinate maps.
#pragma once

#include <cstdint>

#include "filters/common/coordinates.h"
#include "filters/zigzag/zigzag.h"

namespace Project {

// N of a rectangle: its stretched diagonal in eighths of a pixel.
std::int32_t ZigzagProfileSteps(const ZigzagEngine& engine, std::int32_t width, std::int32_t height);
// Geometry and the working style's tables; may throw bad_alloc.
void BuildZigzagTables(ZigzagEngine& engine);
void FreeZigzagTables(ZigzagEngine& engine);
void FillZigzagPictureTables(ZigzagEngine& engine);
void MapZigzagRows(const ZigzagEngine& engine, const MapJob& job);

}  // namespace Project
