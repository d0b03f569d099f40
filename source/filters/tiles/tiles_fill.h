// The fill of Tiles: one output row of the filter rectangle, before any tile is placed.
#pragma once

#include <cstdint>

#include "filters/tiles/tiles.h"

namespace Project {

// What one worker fills; null rows mean nothing to do.
struct TilesJob {
  const TilesEngine* engine;
  const std::uint8_t* input;
  std::uint8_t* output;
  std::int16_t fill;  // TilesFill; any other value leaves the row as it is
};

// The worker callback, also called directly for a band of one row. Every sample is one byte.
void TilesFillRow(void* job, std::int32_t index, std::int32_t count);

// Bytes of the host's colour that a colour fill uses in an image mode.
std::int16_t TilesColourBytes(std::int16_t imageMode);

}  // namespace Project
