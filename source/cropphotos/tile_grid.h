// Cuts a rectangle into tiles with an optional margin and overlap, so that every stage can work on an image of any
// size through fixed-size pixel blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "cropphotos/crop_types.h"

namespace Project::CropPhotos {

// The tile covers (left, top) with its size; its inner part, which belongs to no other tile, lies `overlap` inside
// each edge.
struct Tile {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t overlap = 0;
};

struct TileGrid {
  std::vector<Tile> tiles;
  std::int32_t top = 0, left = 0, height = 0, width = 0;  // the rectangle to cover
  std::int32_t margin = 0;                     // a band along the rectangle's edges that no inner part covers
  std::int32_t tileHeight = 0, tileWidth = 0;  // outer size
  std::int32_t overlap = 0;
};

// Fills the tiles row by row, left to right, and answers their number.
std::int32_t BuildTiles(TileGrid& grid);
std::int32_t TileGridColumns(const TileGrid& grid);
// Rows times columns, whether built or not.
std::int32_t TileGridCount(const TileGrid& grid);

// A grid of plain tiles over a rectangle: no margin, no overlap.
TileGrid PlainTiles(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                    std::int32_t tileWidth, std::int32_t tileHeight);

// In tile coordinates.
IntRect TileRect(const Tile& tile);
IntRect TileInnerRect(const Tile& tile);

}  // namespace Project::CropPhotos
