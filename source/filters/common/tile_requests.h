// The rectangles, planes and edges that a tiled engine asks the host for, and the walk over the output tiles.
//
// The whole input is asked for once, grown by one row and one column; the output goes tile by tile, left to right
// in rows of tiles. Tiles are moved in 32 bits, as an int16 edge plus a tile can overflow before it is clipped.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/coordinates.h"
#include "os/fixed_point.h"

namespace Project {

enum class MaskBlend {
  ByEngine,  // the engine weakens its map with the mask itself, so the host must not blend again
  ByHost,    // the map ignores the mask and the host blends as it set out to
};

// Input, output and mask rectangles, planes and edge modes for the first tile of a run.
void RequestFirstTile(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight, MaskBlend blend);

// Input and output planes of a run: every plane, or with layers those up to the layer's last mask.
void RequestRunPlanes(abi::FilterRecord& record);
// Planes, edges and mask as for the first tile, but the input and output rectangles stay as prepare set them for a
// whole-image preview.
void KeepPreviewRequests(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight, MaskBlend blend);

// The next tile, or empty rectangles after the last one.
void MoveToNextTile(abi::FilterRecord& record, std::int32_t tileWidth, std::int32_t tileHeight);

// Asks for nothing more: the state a cancelled dialog leaves.
void CancelRequests(abi::FilterRecord& record);

bool AnythingRequested(const abi::FilterRecord& record);

// The mask that weakens a map: only for a selection that is not floating and whose mask was delivered.
MaskRows SelectionMask(const abi::FilterRecord& record);

// The whole part of a 16.16 rate, at least 1.
std::int32_t WholeRate(Tarvo::os::Fixed rate);

// The filter rectangle's top-left corner in the coordinates of the delivered input (reduced by the input rate).
struct Origin {
  std::int32_t column;
  std::int32_t row;
};
Origin InputOrigin(const abi::FilterRecord& record);

}  // namespace Project
