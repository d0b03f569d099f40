/*
 * Turns the candidate map into photo quads through two back-ends that share one wrapper. The
 * single-photo path scans the map tile by tile for the rectangle around its nonzero pixels,
 * collects outline points for that rectangle and fits one quad to them. The multi-photo path
 * leaves the search to SweepCandidateRegions. Both fill a local FoundList, which CollectQuads
 * passes on to the caller's quads. The map must be thresholded beforehand, because a pixel of any
 * nonzero value counts as a candidate.
 */
#include <algorithm>
#include <limits>

#include "cropphotos/fitting.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

// The result is half-open and in image coordinates, and stays IntRect{} when no pixel is nonzero.
// After an early return it covers only the tiles scanned so far.
Status BoundCandidatePixels(An8BitImage& image, const PixelBlock& block, const Area& area, std::int32_t tileWidth,
                            std::int32_t tileHeight, IntRect& box, GenProgress* progress) {
  box = IntRect{};
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    const Status read = image.ReadChannel(0, TileRect(tile), tile.left, tile.top, block.Bytes(),
                                          std::int32_t(block.width), std::int32_t(block.height), 0, 0);
    if (read != Status::Ok) return read;
    if (progress && progress->TestAbort()) return Status::Stopped;
    std::int32_t minX = std::numeric_limits<std::int32_t>::max(), minY = minX, maxX = -1, maxY = -1;
    for (std::int32_t y = 0; y < tile.height; ++y)
      for (std::int32_t x = 0; x < tile.width; ++x)
        if (block.Bytes()[std::int64_t(y) * block.width + x] != 0)
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    // If maxX is still -1 the tile held only zeros, and minX and minY are still the int32 maximum,
    // which must not reach the union. With tile.left 100 and nonzero pixels from x 3 to 7, the
    // columns run from 103 to 108.
    if (maxX >= 0)
      box = UnionIntRect(box, SetIntRect(tile.left + minX, tile.top + minY, tile.left + maxX + 1, tile.top + maxY + 1));
    if (progress) progress->AddProgress(double(tile.width) * tile.height);
  }
  return Status::Ok;
}

// All candidate pixels of the image are one photo.
Status FitSingleCandidate(CropContext& context, FoundList& found, GenProgress* progress) {
  An8BitImage& candidates = *context.candidateMap;
  const PixelBlock& scanBlock = *context.byteBlocks[0];
  const PixelBlock& markBlock = *context.byteBlocks[1];
  IntRect box;
  if (const Status s = BoundCandidatePixels(candidates, scanBlock, AreaOf(context.workRect), context.tileWidth,
                                            context.tileHeight, box, progress);
      s != Status::Ok)
    return s;
  // A blank map is a successful run that finds nothing.
  if (IsIntRectEmpty(box)) return Status::Ok;
  FoundPhoto photo;
  // The photo's far corner is inclusive, so a box.right of 108 gives an x1 of 107.
  photo.x0 = box.left, photo.y0 = box.top, photo.x1 = box.right - 1, photo.y1 = box.bottom - 1;
  PointArray xs, ys;
  if (const Status s = CollectOutlinePoints(candidates, box, scanBlock, candidates, markBlock, xs, ys); s != Status::Ok)
    return s;
  const FitInputs inputs = MakeFitInputs(context, &candidates, &scanBlock, progress);
  bool accepted = false;
  return FitPhotoQuad(photo, xs, ys, inputs, accepted, found);
}

// What a back-end found reaches the list even when it stops early.
template <typename Find>
Status CollectQuads(QuadList& quads, Find&& find) {
  quads.clear();
  FoundList found;
  const Status status = find(found);
  AppendPhotoQuads(found, quads);
  return status;
}

}  // namespace

Status RunSinglePhotoBackEnd(CropContext& context, QuadList& quads, GenProgress* progress) {
  return CollectQuads(quads, [&](FoundList& found) { return FitSingleCandidate(context, found, progress); });
}

Status RunMultiPhotoBackEnd(CropContext& context, QuadList& quads, GenProgress* progress) {
  return CollectQuads(quads, [&](FoundList& found) { return SweepCandidateRegions(context, found, progress); });
}

}  // namespace Project::CropPhotos
