/*
 * Copies the strength map into the candidate map tile by tile, replacing weak strengths with 0.
 * Each tile is read into one block, filtered into a second and written back at the same position,
 * so both images share the coordinates of the area. A failed read or write, or an abort, ends the
 * run with the earlier tiles already written.
 */
#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {

Status ThresholdStrengthMap(An8BitImage& strength, const PixelBlock& inputBlock, const Area& area,
                            std::uint8_t threshold, std::int32_t tileWidth, std::int32_t tileHeight,
                            An8BitImage& candidates, const PixelBlock& outputBlock, GenProgress* progress) {
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    const IntRect rect = TileRect(tile);
    const Status read = strength.ReadChannel(0, rect, tile.left, tile.top, inputBlock.Bytes(),
                                             std::int32_t(inputBlock.width), std::int32_t(inputBlock.height), 0, 0);
    if (read != Status::Ok) return read;
    if (progress && progress->TestAbort()) return Status::Stopped;
    for (std::int32_t y = 0; y < tile.height; ++y) {
      const std::uint8_t* in = inputBlock.Bytes() + std::int64_t(y) * inputBlock.width;
      std::uint8_t* out = outputBlock.Bytes() + std::int64_t(y) * outputBlock.width;
      // With a threshold of 20, a strength of 20 becomes 0 and 21 stays 21. A kept value is
      // therefore never 0, which lets later steps take 0 to mean no candidate.
      for (std::int32_t x = 0; x < tile.width; ++x) out[x] = in[x] > threshold ? in[x] : 0;
    }
    const Status written = candidates.WriteChannel(0, rect, tile.left, tile.top, outputBlock.Bytes(),
                                                   std::int32_t(outputBlock.width), std::int32_t(outputBlock.height));
    if (written != Status::Ok) return written;
    if (progress) progress->AddProgress(double(tile.height) * tile.width);
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos
