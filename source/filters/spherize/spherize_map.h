// Spherize's profile and coordinate map.
#pragma once

#include <cstdint>

#include "filters/common/coordinates.h"
#include "filters/spherize/spherize.h"

namespace Project {

// The profile length N of a rectangle: the diagonal of the stretched square, in quarter pixels.
std::int32_t SpherizeProfileSteps(std::int32_t width, std::int32_t height);
// hypotf of whole numbers up to 60000 and 32768 in size, the map's distances, without a call: their squares add up
// exactly in double precision, so the root rounded to float is the same number.
float SpherizeHypot(float a, float b);
// Geometry, ratios and profile from the record's rectangles and the working amount; may throw bad_alloc.
void BuildSpherizeProfile(SpherizeEngine& engine);
void FillSpherizeDialogProfile(SpherizeEngine& engine);
void MapSpherizeRows(const SpherizeEngine& engine, const MapJob& job);
// Horizontal only without a mask: the source column, in 16.16 over 64 bits, of each column in [firstColumn,
// endColumn), the same for every row of a tile.
void MapSpherizeColumns(const SpherizeEngine& engine, std::int64_t* columns, std::int32_t firstColumn,
                        std::int32_t endColumn);
// The tile routine of horizontal only without a mask, in place of the shared one: maps and samples the record's
// output rectangle, one row of coordinates for each tile.
void ProcessSpherizeColumns(SpherizeEngine& engine);
// The tile routine with a selection mask, in place of the shared one: maps on the calling thread, row by row.
void ProcessSpherizeMasked(SpherizeEngine& engine);

}  // namespace Project
