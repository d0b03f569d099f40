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
// Rows [firstRow, endRow) and columns [firstColumn, endColumn) of a tile, relative to the geometry's top-left corner,
// mapped into `points` row after row.
struct SpherizeRows {
  WideMapPoint* points;
  std::int32_t firstColumn;
  std::int32_t endColumn;
  std::int32_t firstRow;
  std::int32_t endRow;
  MaskRows mask;  // empty without a selection mask
};
// Each pixel's source as a 64-bit pair, in every mode; a mask byte weakens the pixel's factor.
void MapSpherizeRows(const SpherizeEngine& engine, const SpherizeRows& job);
// Horizontal only without a mask: the source column, in 16.16 over 64 bits, of each column in [firstColumn,
// endColumn), the same for every row of a tile.
void MapSpherizeColumns(const SpherizeEngine& engine, std::int64_t* columns, std::int32_t firstColumn,
                        std::int32_t endColumn);
// The tile routine: maps and samples the record's output rectangle in tile-sized pieces.
void ProcessSpherizeTile(SpherizeEngine& engine);

}  // namespace Project
