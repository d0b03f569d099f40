/*
 * Folds a separate transparency image into the work image when some of its pixels are not fully
 * opaque. ApplyTransparency first looks for such a pixel; if there is one, it builds a new image
 * holding the premultiplied planes followed by the transparency itself. It then points the context
 * at that image, rescales the thresholds and has AddPlaneBuffers provide blocks for the extra
 * plane. Until the new image is complete the context's images, plane count and thresholds stay as
 * they were, so a failure up to then leaves them usable.
 */
#include <cmath>

#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

constexpr std::uint8_t kOpaque = 255;

Status ReadTile(An8BitImage& image, std::int32_t channel, const Tile& tile, const PixelBlock& block) {
  return image.ReadChannel(channel, TileRect(tile), tile.left, tile.top, block.Bytes(), std::int32_t(block.width),
                           std::int32_t(block.height), 0, 0);
}

Status PremultiplyPlanes(An8BitImage& source, std::int32_t planes, const Area& area, PixelBlock* const* planeBlocks,
                         An8BitImage& transparency, const PixelBlock& transparencyBlock, An8BitImage& destination,
                         std::int32_t tileWidth, std::int32_t tileHeight, GenProgress* progress) {
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    // The planes and the transparency of a tile must all be in memory before the multiplication,
    // so each needs a block of its own.
    for (std::int32_t p = 0; p < planes; ++p)
      if (const Status s = ReadTile(source, p, tile, *planeBlocks[p]); s != Status::Ok) return s;
    if (const Status s = ReadTile(transparency, 0, tile, transparencyBlock); s != Status::Ok) return s;
    if (progress && progress->TestAbort()) return Status::Stopped;
    for (std::int32_t p = 0; p < planes; ++p) {
      for (std::int32_t y = 0; y < tile.height; ++y) {
        std::uint8_t* row = planeBlocks[p]->Bytes() + std::int64_t(y) * planeBlocks[p]->width;
        const std::uint8_t* alpha = transparencyBlock.Bytes() + std::int64_t(y) * transparencyBlock.width;
        // Works in place: a value of 200 at transparency 128 becomes 100, and at 255 it stays 200.
        // The two rows advance by their own block widths, which may differ.
        for (std::int32_t x = 0; x < tile.width; ++x) row[x] = Premultiply(row[x], alpha[x]);
      }
    }
    // Runs one step past the colour planes: index planes is the added channel, which receives the
    // transparency unchanged. The destination therefore needs planes + 1 channels.
    for (std::int32_t p = 0; p <= planes; ++p) {
      const PixelBlock& block = p < planes ? *planeBlocks[p] : transparencyBlock;
      const Status s = destination.WriteChannel(p, TileRect(tile), tile.left, tile.top, block.Bytes(),
                                                std::int32_t(block.width), std::int32_t(block.height));
      if (s != Status::Ok) return s;
    }
    if (progress) progress->AddProgress(double(planes) * tile.height * tile.width);
  }
  return Status::Ok;
}

}  // namespace

Status HasPartialTransparency(An8BitImage& image, const Area& area, const PixelBlock& block, std::int32_t tileWidth,
                              std::int32_t tileHeight, bool& found, GenProgress* progress) {
  found = false;
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    if (const Status s = ReadTile(image, 0, tile, block); s != Status::Ok) return s;
    if (progress && progress->TestAbort()) return Status::Stopped;
    // The break below leaves only the current row, so the row loop tests found as well.
    for (std::int32_t y = 0; y < tile.height && !found; ++y) {
      const std::uint8_t* row = block.Bytes() + std::int64_t(y) * block.width;
      for (std::int32_t x = 0; x < tile.width; ++x)
        if (row[x] != kOpaque) {
          found = true;
          break;
        }
    }
    if (progress) progress->AddProgress(double(tile.height) * tile.width);
    // One pixel below 255 settles the question, and the remaining tiles are not read.
    if (found) return Status::Ok;
  }
  return Status::Ok;
}

// planeIndex counts from 0, so the images made here need planeIndex + 1 planes. With 3 planes
// already present, the new one has index 3 and the diffused image is made with 4.
Status AddPlaneBuffers(CropContext& context, std::int32_t planeIndex) {
  if (context.diffusionIterations > 0) {
    context.deleteWorkImage(context.diffusedImage);
    // Cleared at once, so that the context does not keep a pointer to the deleted image while its
    // replacement is made.
    context.diffusedImage = nullptr;
    const Status made =
        context.makeWorkImage(planeIndex + 1, context.workRect, context.portSuite, &context.diffusedImage);
    if (made != Status::Ok) return made;
  }
  const std::int32_t width = context.BlockWidth(), height = context.BlockHeight();
  const auto index = static_cast<std::size_t>(planeIndex);
  // Only empty slots are filled, so blocks from an earlier call are reused. The gradient blocks
  // are 32 bits deep because the strength stage stores its integer sums in them.
  if (!context.byteBlocks[index])
    context.byteBlocks[index] = context.allocateBlock(width, height, 8, context.bufferSuite);
  if (!context.gradientXBlocks[index])
    context.gradientXBlocks[index] = context.allocateBlock(width, height, 32, context.bufferSuite);
  if (!context.gradientYBlocks[index])
    context.gradientYBlocks[index] = context.allocateBlock(width, height, 32, context.bufferSuite);
  // Checked once for all three; the blocks that were obtained stay in the context.
  if (!context.byteBlocks[index] || !context.gradientXBlocks[index] || !context.gradientYBlocks[index])
    return Status::OutOfMemory;
  return Status::Ok;
}

Status ApplyTransparency(CropContext& context, GenProgress* progress) {
  const std::int32_t planes = context.planeCount;
  const Area area = AreaOf(context.sourceRect);
  if (!context.transparencyImage) return Status::Ok;
  bool found = false;
  const Status checked = HasPartialTransparency(*context.transparencyImage, area, *context.byteBlocks[0],
                                                context.tileWidth, context.tileHeight, found, progress);
  // Covers two exits: a failed or stopped check returns its status, and a fully opaque image
  // returns Ok with nothing to combine.
  if (checked != Status::Ok || !found) return checked;
  An8BitImage* combined = nullptr;
  if (const Status made = context.makeWorkImage(planes + 1, context.sourceRect, context.portSuite, &combined);
      made != Status::Ok) {
    context.deleteWorkImage(combined);
    return made;
  }
  // The transparency is read into the sum block's memory, seen as an 8-bit block four times as wide.
  const PixelBlock transparencyView{context.sumBlock->width * 4, context.sumBlock->height, 8,
                                    context.sumBlock->samples};
  const Status status =
      PremultiplyPlanes(*context.sourceImage, planes, area, context.byteBlocks.data(), *context.transparencyImage,
                        transparencyView, *combined, context.tileWidth, context.tileHeight, progress);
  if (status != Status::Ok) {
    context.deleteWorkImage(combined);
    return status;
  }
  // These three pointers now share one image, so it must not be deleted through more than one of
  // them.
  context.sourceImage = combined;
  context.refineSourceImage = combined;
  context.transparencyStageImage = combined;
  context.planeCount = planes + 1;
  // The strength is averaged over the planes, so its thresholds shrink with the added plane.
  const double factor = std::sqrt(double(planes) / double(planes + 1));
  context.edgeThreshold = static_cast<std::uint8_t>(AddHalfAndTruncate(context.edgeThreshold * factor));
  context.refineMinScore *= factor;
  // The old plane count is the index of the added plane.
  return AddPlaneBuffers(context, planes);
}

}  // namespace Project::CropPhotos
