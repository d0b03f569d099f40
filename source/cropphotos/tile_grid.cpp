/*
 * Divides a rectangle into rows and columns of tiles whose inner parts abut without gaps or
 * overlaps. The inner size is the outer size less the overlap on both sides, and it sets both the
 * number of tiles and the step between them. Inner parts in the last row and column are cut off at
 * the margin, so those tiles may be smaller.
 */
#include "cropphotos/tile_grid.h"

#include <algorithm>

namespace Project::CropPhotos {
namespace {

// Rounds up, so 1000 pixels in steps of 256 need 4 tiles. An empty extent or step gives 0, which
// also avoids a division by zero.
std::int32_t CeilQuotient(std::int32_t a, std::int32_t b) {
  if (a <= 0 || b <= 0) return 0;
  return a / b + (a % b > 0 ? 1 : 0);
}

}  // namespace

std::int32_t TileGridColumns(const TileGrid& grid) {
  return CeilQuotient(grid.width - 2 * grid.margin, grid.tileWidth - 2 * grid.overlap);
}

std::int32_t TileGridCount(const TileGrid& grid) {
  return CeilQuotient(grid.height - 2 * grid.margin, grid.tileHeight - 2 * grid.overlap) * TileGridColumns(grid);
}

std::int32_t BuildTiles(TileGrid& grid) {
  const std::int32_t innerHeight = grid.tileHeight - 2 * grid.overlap;
  const std::int32_t innerWidth = grid.tileWidth - 2 * grid.overlap;
  // An overlap that uses up the whole tile leaves no step to advance by, so the grid ends up
  // empty.
  if (innerHeight < 1 || innerWidth < 1) {
    grid.tiles.clear();
    return 0;
  }
  const std::int32_t rows = CeilQuotient(grid.height - 2 * grid.margin, innerHeight);
  const std::int32_t columns = CeilQuotient(grid.width - 2 * grid.margin, innerWidth);
  const std::int32_t count = rows * columns;
  grid.tiles.assign(static_cast<std::size_t>(count), Tile{});
  // When columns is 0 so is count, and the divisions by columns are never reached.
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t row = i / columns, column = i % columns;
    const std::int32_t innerTop = grid.top + grid.margin + row * innerHeight;
    const std::int32_t innerLeft = grid.left + grid.margin + column * innerWidth;
    // For a width of 1000 and a step of 256 without margin, the last column starts at 768 and is
    // 232 wide.
    const std::int32_t innerBottom = std::min(innerTop + innerHeight, grid.top + grid.height - grid.margin);
    const std::int32_t innerRight = std::min(innerLeft + innerWidth, grid.left + grid.width - grid.margin);
    // The overlap is added back on all sides, even at the rectangle's edges. The outer tile stays
    // inside the rectangle only if the margin is at least the overlap.
    grid.tiles[static_cast<std::size_t>(i)] =
        Tile{innerTop - grid.overlap, innerLeft - grid.overlap, innerBottom - innerTop + 2 * grid.overlap,
             innerRight - innerLeft + 2 * grid.overlap, grid.overlap};
  }
  return count;
}

TileGrid PlainTiles(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                    std::int32_t tileWidth, std::int32_t tileHeight) {
  TileGrid grid;
  grid.left = left;
  grid.top = top;
  grid.width = width;
  grid.height = height;
  grid.tileWidth = tileWidth;
  grid.tileHeight = tileHeight;
  BuildTiles(grid);
  return grid;
}

IntRect TileRect(const Tile& tile) { return IntRect{0, 0, tile.height, tile.width}; }

IntRect TileInnerRect(const Tile& tile) {
  return IntRect{tile.overlap, tile.overlap, tile.height - tile.overlap, tile.width - tile.overlap};
}

}  // namespace Project::CropPhotos
