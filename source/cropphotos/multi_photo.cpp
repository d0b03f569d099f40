/*
 * Finds several photos in one candidate map: a non-zero pixel seeds a region, the region is grown
 * into the mark map, a quad is fitted to its outline, and what was used is erased from the
 * candidates. The scan runs over its own copy of a strip, so an erase is followed by a reread of
 * the part it touched. The marks are zeroed before the first region and again by each erase, so a
 * region starts without marks left by the one before it.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cropphotos/fitting.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

// A host read error, memory or a stop ends the sweep; an unfit region is only rejected.
bool EndsSweep(Status status) {
  // Other failures cost one region only. A box one pixel wide, for example, makes
  // CollectOutlinePoints answer BadRequest; the region is erased and the sweep goes on.
  return status == Status::ReadFailed || status == Status::OutOfMemory || status == Status::Stopped;
}

// Borrowed from the context, which must outlive it. The scan block is kept apart from the other
// two because its strip has to last while growing, fitting and erasing reuse those.
struct SweepInputs {
  An8BitImage& candidates;
  An8BitImage& marks;
  const PixelBlock& scanBlock;
  const PixelBlock& candidateBlock;
  const PixelBlock& markBlock;
  const IntRect& workRect;
  std::int32_t tileWidth, tileHeight;
  GenProgress* progress;
};

// Erases over `area` tile by tile; `quad` null erases the marked pixels only.
Status EraseArea(const SweepInputs& in, const IntRect& area, const PhotoQuad* quad) {
  const TileGrid grid =
      PlainTiles(area.left, area.top, IntRectWidth(area), IntRectHeight(area), in.tileWidth, in.tileHeight);
  for (const Tile& tile : grid.tiles) {
    const IntRect rect = TileRect(tile);
    Status s =
        in.candidates.ReadChannel(0, rect, tile.left, tile.top, in.candidateBlock.Bytes(),
                                  std::int32_t(in.candidateBlock.width), std::int32_t(in.candidateBlock.height), 0, 0);
    if (s == Status::Ok)
      s = in.marks.ReadChannel(0, rect, tile.left, tile.top, in.markBlock.Bytes(), std::int32_t(in.markBlock.width),
                               std::int32_t(in.markBlock.height), 0, 0);
    if (s != Status::Ok) return s;
    for (std::int32_t r = 0; r < tile.height; ++r) {
      std::uint8_t* candidate = in.candidateBlock.Bytes() + std::int64_t(r) * in.candidateBlock.width;
      std::uint8_t* mark = in.markBlock.Bytes() + std::int64_t(r) * in.markBlock.width;
      std::int32_t xFirst = -1, xLast = -1;
      if (quad) {
        // On a row that the quad does not cross, both limits come back equal, so no column passes
        // the strict test below.
        QuadRowSpan(*quad, tile.top + r, xFirst, xLast);
        xFirst -= tile.left, xLast -= tile.left;
      }
      for (std::int32_t c = 0; c < tile.width; ++c) {
        // Marked pixels are erased even outside the quad; one left behind would seed another
        // region later in the scan.
        if (mark[c] != 0) {
          mark[c] = 0;
          candidate[c] = 0;
        } else if (quad && xFirst < c && c < xLast) {
          candidate[c] = 0;
        }
      }
    }
    s = in.candidates.WriteChannel(0, rect, tile.left, tile.top, in.candidateBlock.Bytes(),
                                   std::int32_t(in.candidateBlock.width), std::int32_t(in.candidateBlock.height));
    if (s == Status::Ok)
      s = in.marks.WriteChannel(0, rect, tile.left, tile.top, in.markBlock.Bytes(), std::int32_t(in.markBlock.width),
                                std::int32_t(in.markBlock.height));
    if (s != Status::Ok) return s;
  }
  return Status::Ok;
}

}  // namespace

Status FillChannel(An8BitImage& image, std::int32_t channel, const PixelBlock& block, const Area& area,
                   std::uint8_t value, std::int32_t tileWidth, std::int32_t tileHeight, GenProgress* progress) {
  // The block is filled once and written for each tile, so tileWidth by tileHeight must fit inside
  // it.
  for (std::int32_t y = 0; y < tileHeight; ++y)
    std::memset(block.Bytes() + std::int64_t(y) * block.width, value, std::size_t(tileWidth));
  const TileGrid grid = PlainTiles(area.left, area.top, area.width, area.height, tileWidth, tileHeight);
  for (const Tile& tile : grid.tiles) {
    if (progress && progress->TestAbort()) return Status::Stopped;
    const Status s = image.WriteChannel(channel, TileRect(tile), tile.left, tile.top, block.Bytes(),
                                        std::int32_t(block.width), std::int32_t(block.height));
    if (s != Status::Ok) return s;
    if (progress) progress->AddProgress(double(tile.width) * tile.height);
  }
  return Status::Ok;
}

// Intersects the row with the four edges and keeps the outermost crossings. Both limits are
// exclusive and rounded outwards: crossings at 10.3 and 20.6 give 9 and 22, so columns 10 to 21
// lie inside.
bool QuadRowSpan(const PhotoQuad& quad, double y, std::int32_t& xFirst, std::int32_t& xLast) {
  double low = 0.0, high = 0.0;
  std::int32_t recorded = 0;
  for (std::int32_t k = 0; k < 4; ++k) {
    const Point2D& a = quad.corner[k];
    const Point2D& b = quad.corner[(k + 1) % 4];
    // A horizontal edge would divide by zero. Its end points also belong to the neighbouring
    // edges, which supply the crossings.
    if (a.y == b.y) continue;
    const double t = (y - a.y) / (b.y - a.y);
    if (t < 0.0 || t > 1.0) continue;
    const double x = a.x + t * (b.x - a.x);
    low = recorded ? std::min(low, x) : x;
    high = recorded ? std::max(high, x) : x;
    ++recorded;
  }
  // A corner exactly on the row counts once for each sloping edge that meets there, so the tip of
  // a tilted quad still gives two crossings.
  if (recorded < 2) {
    xFirst = xLast = -1;
    return false;
  }
  xFirst = static_cast<std::int32_t>(std::floor(low)) - 1;
  xLast = static_cast<std::int32_t>(std::ceil(high)) + 1;
  return true;
}

IntRect QuadEraseBounds(const PhotoQuad& quad, const IntRect& regionBox, const IntRect& workRect) {
  double minX = quad.corner[0].x, maxX = minX, minY = quad.corner[0].y, maxY = minY;
  for (const Point2D& p : quad.corner)
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  // The right and bottom limits are exclusive, hence the extra 1: a corner at x = 20.2 gives 22,
  // which keeps column 21, the last one that QuadRowSpan lets through.
  const IntRect quadBox =
      SetIntRect(static_cast<std::int32_t>(std::floor(minX)), static_cast<std::int32_t>(std::floor(minY)),
                 static_cast<std::int32_t>(std::ceil(maxX)) + 1, static_cast<std::int32_t>(std::ceil(maxY)) + 1);
  IntRect result;
  // The region box is joined in because marked pixels can lie outside the fitted quad, and their
  // marks have to be cleared as well.
  IntersectIntRect(UnionIntRect(quadBox, regionBox), workRect, result);
  return result;
}

Status SweepCandidateRegions(CropContext& context, FoundList& found, GenProgress* progress) {
  const SweepInputs in{*context.candidateMap,  *context.strengthMap,   *context.byteBlocks[0],
                       *context.byteBlocks[2], *context.byteBlocks[1], context.workRect,
                       context.tileWidth,      context.tileHeight,     progress};
  const Area work = AreaOf(context.workRect);
  // The strength map serves as the mark map from here on, so its earlier content is lost.
  if (const Status s = FillChannel(in.marks, 0, in.markBlock, work, 0, in.tileWidth, in.tileHeight, progress);
      s != Status::Ok)
    return s;
  // A strip takes as many full rows as the block has samples for: 262144 samples and a work width
  // of 1000 give 262 rows. If not even one row fits, the strips are one row high and as wide as
  // the capacity.
  const auto capacity = static_cast<std::int64_t>(in.scanBlock.Capacity());
  std::int64_t stripWidth = work.width, stripHeight = work.width > 0 ? capacity / work.width : 0;
  if (stripHeight < 1) stripWidth = capacity, stripHeight = 1;
  if (stripWidth < 1 || stripHeight < 1) stripWidth = in.scanBlock.width, stripHeight = in.scanBlock.height;
  const TileGrid strips =
      PlainTiles(work.left, work.top, work.width, work.height, std::int32_t(stripWidth), std::int32_t(stripHeight));
  // Refinement reads the region from the mark map, so the erase must wait until the fit is done.
  const FitInputs fit = MakeFitInputs(context, &in.marks, &in.markBlock, progress);
  Status pending = Status::Ok;
  for (const Tile& strip : strips.tiles) {
    const std::int32_t stride = strip.width;  // the scan block seen as the strip, rows packed
    auto readStrip = [&](const IntRect& part) {
      return in.candidates.ReadChannel(0, part, strip.left, strip.top, in.scanBlock.Bytes(), stride, strip.height, 0,
                                       0);
    };
    if (const Status s = readStrip(TileRect(strip)); s != Status::Ok) return s;
    if (progress && progress->TestAbort()) return Status::Stopped;
    for (std::int32_t r = 0; r < strip.height; ++r) {
      for (std::int32_t c = 0; c < strip.width; ++c) {
        if (in.scanBlock.Bytes()[std::int64_t(r) * stride + c] == 0) continue;
        const std::int32_t x = strip.left + c, y = strip.top + r;
        IntRect box;
        const Status grown = GrowRegion(in.candidates, in.candidateBlock, x, y, context.workRect, in.marks,
                                        in.markBlock, in.tileWidth, in.tileHeight, progress, box);
        // The first failure is held back so that the region is still erased before the sweep ends.
        // An error in the erase itself returns at once instead.
        if (grown != Status::Ok && pending == Status::Ok) pending = grown;
        bool accepted = false;
        FoundPhoto photo;
        if (grown == Status::Ok && !IsIntRectEmpty(box)) {
          // The box is half-open, the photo's limits are inclusive: left 10 and right 50 become x0
          // = 10 and x1 = 49.
          photo.x0 = box.left, photo.y0 = box.top, photo.x1 = box.right - 1, photo.y1 = box.bottom - 1;
          PointArray xs, ys;
          Status fitted = CollectOutlinePoints(in.candidates, box, in.candidateBlock, in.marks, in.markBlock, xs, ys);
          if (fitted == Status::Ok) fitted = FitPhotoQuad(photo, xs, ys, fit, accepted, found);
          if (EndsSweep(fitted)) {
            // Without this the erase below could use found.back() although this region added no
            // photo.
            accepted = false;
            if (pending == Status::Ok) pending = fitted;
          }
        }
        if (accepted) {
          // Relies on FitPhotoQuad having appended the accepted photo as the last entry.
          box = QuadEraseBounds(found.back().quad, box, context.workRect);
          if (const Status s = EraseArea(in, box, &found.back().quad); s != Status::Ok) return s;
        } else if (!IsIntRectEmpty(box)) {
          if (const Status s = EraseArea(in, box, nullptr); s != Status::Ok) return s;
        }
        IntRect refresh;
        // The erase changed the image but not the strip in memory; without a reread, the region's
        // remaining pixels would seed it again. Rows above r have been scanned already and are
        // left out.
        if (IntersectIntRect(box,
                             SetIntRect(strip.left, strip.top + r, strip.left + strip.width, strip.top + strip.height),
                             refresh)) {
          // Relative to the strip, and in the order top, left, bottom, right, unlike the arguments
          // of SetIntRect.
          const IntRect part{refresh.top - strip.top, refresh.left - strip.left, refresh.bottom - strip.top,
                             refresh.right - strip.left};
          if (const Status s = readStrip(part); s != Status::Ok) return s;
        }
        if (pending != Status::Ok) break;
      }
      if (pending != Status::Ok) break;
    }
    if (pending != Status::Ok) return pending;
    if (progress) progress->AddProgress(double(strip.width) * strip.height);
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos
