/*
 * Smooths the image planes while holding back across strong differences. DiffuseImage first copies
 * the source into the destination, then repeatedly reads overlapping tiles from the destination,
 * updates them in memory and writes their inner pixels back, so the source is never changed. The
 * flux of each step comes from a table built once per call. Both loops test for an abort on every
 * tile and return the first status that is not Ok.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr std::int32_t kLevels = 256;
// Differences of two bytes run from -255 to 255, which makes 511 values.
constexpr std::int32_t kDifferences = 511;

struct Neighbour {
  std::int32_t dx, dy;
};
constexpr Neighbour kNeighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// Every flux of an iteration comes from the values as read; the new values go to the flux blocks first and are
// copied back into the plane blocks once the whole tile is done.
void UpdateTile(std::int32_t planes, const Tile& tile, PixelBlock* const* planeBlocks, PixelBlock* const* updated,
                const ConductionTable& table) {
  // The outermost ring of the tile is read only as neighbours and never updated; without it the
  // first and last inner pixels would index outside the tile.
  const std::int32_t innerWidth = tile.width - 2, innerHeight = tile.height - 2;
  for (std::int32_t y = 1; y <= innerHeight; ++y) {
    for (std::int32_t x = 1; x <= innerWidth; ++x) {
      std::int32_t flux[kMaxPlanes] = {};
      for (const Neighbour& n : kNeighbours) {
        std::int32_t delta[kMaxPlanes];
        std::int32_t spread = 0;
        for (std::int32_t p = 0; p < planes; ++p) {
          const PixelBlock& block = *planeBlocks[p];
          const std::uint8_t* pixels = block.Bytes();
          delta[p] = std::int32_t(pixels[std::int64_t(y + n.dy) * block.width + x + n.dx]) -
                     std::int32_t(pixels[std::int64_t(y) * block.width + x]);
          spread += std::abs(delta[p]);
        }
        // All planes share one mean difference, so an edge in one plane slows the smoothing in the
        // others as well. Each plane adds at most 255, which keeps the mean within the table's 256
        // rows.
        const std::int32_t shared = spread / planes;
        for (std::int32_t p = 0; p < planes; ++p) flux[p] += table.At(shared, delta[p]);
      }
      for (std::int32_t p = 0; p < planes; ++p) {
        const PixelBlock& block = *planeBlocks[p];
        // Each neighbour contributes a quarter of its flux. For one plane with scale 10, a pixel
        // of 100 beside one neighbour of 110 and three of 100 gets a flux of 4 and becomes 101.
        const float value = float(block.Bytes()[std::int64_t(y) * block.width + x]) + 0.25f * float(flux[p]);
        const float clamped = std::clamp(value, 0.0f, 255.0f);
        updated[p]->Ints()[std::int64_t(y) * updated[p]->width + x] = AddHalfAndTruncate(clamped);
      }
    }
  }
  for (std::int32_t p = 0; p < planes; ++p)
    for (std::int32_t y = 1; y <= innerHeight; ++y)
      for (std::int32_t x = 1; x <= innerWidth; ++x)
        planeBlocks[p]->Bytes()[std::int64_t(y) * planeBlocks[p]->width + x] =
            static_cast<std::uint8_t>(updated[p]->Ints()[std::int64_t(y) * updated[p]->width + x]);
}

}  // namespace

ConductionTable MakeConductionTable(double scale) {
  ConductionTable table;
  // One row per mean difference, with difference 0 in column 255: row 2, difference -3 is entry 2
  // * 511 + 252 = 1274.
  table.entries.assign(std::size_t(kLevels) * kDifferences, 0);
  for (std::int32_t g = 0; g < kLevels; ++g) {
    const double conduction = std::exp(-g / scale);
    for (std::int32_t d = 0; d <= 255; ++d) {
      // With scale 10, row 20 conducts exp(-2), about 0.135, so a difference of 100 gives 14. The
      // negative entry is mirrored instead of rounded by itself, because adding a half and
      // truncating is not symmetric around zero.
      const auto v = static_cast<std::int16_t>(AddHalfAndTruncate(d * conduction));
      table.entries[std::size_t(g) * kDifferences + std::size_t(255 + d)] = v;
      table.entries[std::size_t(g) * kDifferences + std::size_t(255 - d)] = static_cast<std::int16_t>(-v);
    }
  }
  return table;
}

// Copies one channel tile by tile through two blocks, each of which must hold a whole tile.
Status CopyImageChannel(An8BitImage& source, std::int32_t sourceChannel, const PixelBlock& copyBlock, const Area& area,
                        std::int32_t tileWidth, std::int32_t tileHeight, An8BitImage& destination,
                        std::int32_t destinationChannel, const PixelBlock& transferBlock, GenProgress* progress) {
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    const Status read = source.ReadChannel(sourceChannel, TileRect(tile), tile.left, tile.top, copyBlock.Bytes(),
                                           std::int32_t(copyBlock.width), std::int32_t(copyBlock.height), 0, 0);
    if (read != Status::Ok) return read;
    if (progress && progress->TestAbort()) return Status::Stopped;
    // Row by row, since the two blocks may differ in width.
    for (std::int32_t y = 0; y < tile.height; ++y)
      std::memcpy(transferBlock.Bytes() + std::int64_t(y) * transferBlock.width,
                  copyBlock.Bytes() + std::int64_t(y) * copyBlock.width, std::size_t(tile.width));
    const Status written =
        destination.WriteChannel(destinationChannel, TileRect(tile), tile.left, tile.top, transferBlock.Bytes(),
                                 std::int32_t(transferBlock.width), std::int32_t(transferBlock.height));
    if (written != Status::Ok) return written;
    if (progress) progress->AddProgress(double(tile.height) * tile.width);
  }
  return Status::Ok;
}

Status DiffuseImage(An8BitImage& source, const PixelBlock& copyBlock, std::int32_t planes, const Area& area,
                    double scale, std::int32_t iterations, std::int32_t tileWidth, std::int32_t tileHeight,
                    PixelBlock* const* fluxX, PixelBlock* const* /*fluxY*/, An8BitImage& destination,
                    PixelBlock* const* planeBlocks, GenProgress* progress) {
  for (std::int32_t p = 0; p < planes; ++p) {
    // The copy is made even when no iteration follows, so the destination holds the image whenever
    // the answer is Ok.
    const Status copied =
        CopyImageChannel(source, p, copyBlock, area, tileWidth, tileHeight, destination, p, *planeBlocks[0], progress);
    if (copied != Status::Ok) return copied;
  }
  ConductionTable table;
  try {
    table = MakeConductionTable(scale);
  } catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
  }
  // Besides skipping needless work, this keeps UpdateTile from dividing by zero planes.
  if (iterations < 1 || planes < 1) return Status::Ok;
  TileGrid grid;
  // Area and tiles grow by one pixel on each side to supply the neighbour ring. An area 100 wide
  // at left 0 gives a grid 102 wide at left -1, and a tile width of 256 becomes 258.
  grid.left = area.left - 1;
  grid.top = area.top - 1;
  grid.width = area.width + 2;
  grid.height = area.height + 2;
  grid.margin = 1;
  grid.tileWidth = tileWidth + 2;
  grid.tileHeight = tileHeight + 2;
  grid.overlap = 1;
  BuildTiles(grid);
  for (std::int32_t iteration = 0; iteration < iterations; ++iteration) {
    // Tiles read from and write to the same image, so a ring that reaches into a tile already done
    // picks up its new values. The tile size and order can therefore affect the result.
    for (const Tile& tile : grid.tiles) {
      for (std::int32_t p = 0; p < planes; ++p) {
        const PixelBlock& block = *planeBlocks[p];
        const Status read = destination.ReadChannel(p, TileRect(tile), tile.left, tile.top, block.Bytes(),
                                                    std::int32_t(block.width), std::int32_t(block.height), 0, 0);
        if (read != Status::Ok) return read;
      }
      if (progress && progress->TestAbort()) return Status::Stopped;
      // The fluxX blocks hold the new values as integers until the whole tile is computed.
      UpdateTile(planes, tile, planeBlocks, fluxX, table);
      for (std::int32_t p = 0; p < planes; ++p) {
        const PixelBlock& block = *planeBlocks[p];
        // Only the inner pixels go back; the ring was never updated.
        const Status written = destination.WriteChannel(p, TileInnerRect(tile), tile.left, tile.top, block.Bytes(),
                                                        std::int32_t(block.width), std::int32_t(block.height));
        if (written != Status::Ok) return written;
      }
      if (progress) progress->AddProgress(double(planes) * (tile.height - 2) * (tile.width - 2));
    }
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos
