/*
 * Marks the connected region of non-zero candidate pixels around a start pixel while holding one
 * tile in memory at a time. GrowRegion keeps a stack of seeds in image coordinates, loads the tile
 * of the newest seed with a one-pixel ring, and lets SeedFill mark inside it through the three
 * callbacks. The marks are written back, then PushSeedsAcrossEdges compares the tile's edges with
 * the ring and stacks seeds for the neighbouring tiles. This goes on until the stack is empty,
 * with regionBox growing after each fill.
 */
#include <algorithm>
#include <cstdint>
#include <deque>

#include "cropphotos/fitting.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

// Interior coordinates: (0, 0) is block row 1, column 1; -1 and the interior size address the ring.
struct RegionFillData {
  // Both pointers address interior pixel (0, 0), one row and one column into their blocks, which
  // is what lets index -1 reach the ring.
  std::uint8_t* candidate;
  std::uint8_t* mark;
  std::int32_t candidateStride;
  std::int32_t markStride;
  // The box of the current fill in interior coordinates, limits included; GrowRegion resets it to
  // the seed before each fill.
  std::int32_t minX, minY, maxX, maxY;

  std::uint8_t& Candidate(std::int32_t x, std::int32_t y) { return candidate[std::int64_t(y) * candidateStride + x]; }
  std::uint8_t& Mark(std::int32_t x, std::int32_t y) { return mark[std::int64_t(y) * markStride + x]; }
};

std::int32_t GetCandidate(std::int32_t x, std::int32_t y, void* data) {
  return static_cast<RegionFillData*>(data)->Candidate(x, y);
}

// Neither the pixel value nor the seed value is looked at, so one region may mix different
// non-zero candidate values.
bool IsUnmarkedCandidate(std::int32_t, std::int32_t x, std::int32_t y, std::int32_t, void* data) {
  auto* fill = static_cast<RegionFillData*>(data);
  return fill->Candidate(x, y) != 0 && fill->Mark(x, y) == 0;
}

// Copying the candidate value leaves a non-zero mark, so the test fails for this pixel from now on
// and the fill does not come back to it.
void MarkCandidate(std::int32_t x, std::int32_t y, void* data) {
  auto* fill = static_cast<RegionFillData*>(data);
  fill->Mark(x, y) = fill->Candidate(x, y);
  fill->minX = std::min(fill->minX, x), fill->maxX = std::max(fill->maxX, x);
  fill->minY = std::min(fill->minY, y), fill->maxY = std::max(fill->maxY, y);
}

constexpr SeedFillCallbacks kRegionCallbacks{&GetCandidate, &IsUnmarkedCandidate, &MarkCandidate};

using PackedPoint = std::uint64_t;
// The casts through 32 unsigned bits keep a negative y from spreading its sign into x: (3, -1)
// packs to 0x00000003FFFFFFFF and unpacks unchanged.
PackedPoint Pack(std::int32_t x, std::int32_t y) {
  return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint64_t(std::uint32_t(y));
}
std::int32_t UnpackX(PackedPoint p) { return static_cast<std::int32_t>(std::uint32_t(p >> 32)); }
std::int32_t UnpackY(PackedPoint p) { return static_cast<std::int32_t>(std::uint32_t(p & 0xFFFFFFFFu)); }

bool Inside(const IntRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A tile's interior in image coordinates.
struct Interior {
  std::int32_t left, top, width, height;
};

// One seed per run of pixels whose region continues across the interior's edge: top, right, bottom, left.
void PushSeedsAcrossEdges(RegionFillData& fill, const IntRect& bounds, const Interior& inner,
                          std::deque<PackedPoint>& seeds) {
  const std::int32_t innerLeft = inner.left, innerTop = inner.top;
  const std::int32_t innerWidth = inner.width, innerHeight = inner.height;
  // Ring pixels of one run touch each other and lie in the same neighbouring tile, so a fill from
  // the first reaches the others. If i = 2, 3, 4 and 7 qualify, seeds are pushed for 2 and 7.
  auto propagate = [&](std::int32_t count, auto qualifies, auto seedAt) {
    bool inRun = false;
    for (std::int32_t i = 0; i < count; ++i) {
      const bool q = qualifies(i);
      if (q && !inRun) seeds.push_back(seedAt(i));
      inRun = q;
    }
  };
  // A neighbour is considered only where the bounds go on in that direction, so no seed leaves the
  // work rectangle.
  if (innerTop - 1 >= bounds.top)
    propagate(
        innerWidth, [&](std::int32_t i) { return fill.Mark(i, 0) && fill.Candidate(i, -1) && !fill.Mark(i, -1); },
        [&](std::int32_t i) { return Pack(innerLeft + i, innerTop - 1); });
  if (innerLeft + innerWidth < bounds.right)
    propagate(
        innerHeight,
        [&](std::int32_t j) {
          return fill.Mark(innerWidth - 1, j) && fill.Candidate(innerWidth, j) && !fill.Mark(innerWidth, j);
        },
        [&](std::int32_t j) { return Pack(innerLeft + innerWidth, innerTop + j); });
  if (innerTop + innerHeight < bounds.bottom)
    propagate(
        innerWidth,
        [&](std::int32_t i) {
          return fill.Mark(i, innerHeight - 1) && fill.Candidate(i, innerHeight) && !fill.Mark(i, innerHeight);
        },
        [&](std::int32_t i) { return Pack(innerLeft + i, innerTop + innerHeight); });
  if (innerLeft - 1 >= bounds.left)
    propagate(
        innerHeight, [&](std::int32_t j) { return fill.Mark(0, j) && fill.Candidate(-1, j) && !fill.Mark(-1, j); },
        [&](std::int32_t j) { return Pack(innerLeft - 1, innerTop + j); });
}

}  // namespace

Status GrowRegion(An8BitImage& candidates, const PixelBlock& candidateBlock, std::int32_t x, std::int32_t y,
                  const IntRect& workRect, An8BitImage& marks, const PixelBlock& markBlock, std::int32_t tileWidth,
                  std::int32_t tileHeight, GenProgress* progress, IntRect& regionBox) {
  regionBox = IntRect{};
  IntRect bounds;
  IntersectIntRect(candidates.Bounds(), workRect, bounds);
  // A start pixel outside the bounds is no error: the marks stay untouched and regionBox keeps its
  // default value.
  if (!Inside(bounds, x, y)) return Status::Ok;
  // Rounded up so that a narrower last column counts: 250 pixels in tiles of 100 give 3 columns.
  const std::int32_t columns = (IntRectWidth(bounds) + tileWidth - 1) / tileWidth;
  std::deque<PackedPoint> seeds;
  seeds.push_back(Pack(x, y));
  std::int64_t tileRead = -1;
  RegionFillData fill{};
  fill.candidateStride = std::int32_t(candidateBlock.width);
  fill.markStride = std::int32_t(markBlock.width);
  // Each block needs room for the tile plus its ring, that is tileWidth + 2 by tileHeight + 2
  // samples.
  fill.candidate = candidateBlock.Bytes() + candidateBlock.width + 1;
  fill.mark = markBlock.Bytes() + markBlock.width + 1;
  while (!seeds.empty()) {
    const std::int32_t row = (UnpackY(seeds.back()) - bounds.top) / tileHeight;
    const std::int32_t column = (UnpackX(seeds.back()) - bounds.left) / tileWidth;
    // The tile's interior is one cell of the bounds; the tile carries a one-pixel ring around it.
    const std::int32_t innerLeft = bounds.left + column * tileWidth, innerTop = bounds.top + row * tileHeight;
    const std::int32_t innerWidth = std::min(tileWidth, bounds.right - innerLeft);
    const std::int32_t innerHeight = std::min(tileHeight, bounds.bottom - innerTop);
    const IntRect tileRect{0, 0, innerHeight + 2, innerWidth + 2};
    const std::int64_t tile = std::int64_t(row) * columns + column;
    // Coming back to a tile after another one reloads both blocks, so the ring then shows the
    // marks its neighbours have written since.
    if (tile != tileRead) {
      Status s = candidates.ReadChannel(0, tileRect, innerLeft - 1, innerTop - 1, candidateBlock.Bytes(),
                                        std::int32_t(candidateBlock.width), std::int32_t(candidateBlock.height), 0, 0);
      if (s == Status::Ok)
        s = marks.ReadChannel(0, tileRect, innerLeft - 1, innerTop - 1, markBlock.Bytes(),
                              std::int32_t(markBlock.width), std::int32_t(markBlock.height), 0, 0);
      if (s != Status::Ok) return s;
      tileRead = tile;
    }
    while (!seeds.empty()) {
      const std::int32_t sx = UnpackX(seeds.back()) - innerLeft, sy = UnpackY(seeds.back()) - innerTop;
      // A seed of another tile stays on the stack and decides which tile the outer loop loads
      // next.
      if (sx < 0 || sy < 0 || sx >= innerWidth || sy >= innerHeight) break;
      seeds.pop_back();
      // An earlier fill may have reached this seed after it was stacked.
      if (fill.Mark(sx, sy) != 0) continue;
      fill.minX = fill.maxX = sx;
      fill.minY = fill.maxY = sy;
      const Status filled =
          SeedFill(sx, sy, FillWindow{0, 0, innerWidth - 1, innerHeight - 1}, kRegionCallbacks, &fill);
      if (filled != Status::Ok) return filled;
      // The + 1 turns the inclusive fill box into a half-open one: innerLeft 100 with minX 3 and
      // maxX 7 gives 103 to 108.
      regionBox = UnionIntRect(regionBox, SetIntRect(innerLeft + fill.minX, innerTop + fill.minY,
                                                     innerLeft + fill.maxX + 1, innerTop + fill.maxY + 1));
    }
    // Only the interior goes back, as the ring pixels belong to other tiles. This has to happen
    // before the next tile is read over the block.
    const Status written =
        marks.WriteChannel(0, IntRect{1, 1, innerHeight + 1, innerWidth + 1}, innerLeft - 1, innerTop - 1,
                           markBlock.Bytes(), std::int32_t(markBlock.width), std::int32_t(markBlock.height));
    if (written != Status::Ok) return written;
    if (progress && progress->TestAbort()) return Status::Stopped;
    PushSeedsAcrossEdges(fill, bounds, Interior{innerLeft, innerTop, innerWidth, innerHeight}, seeds);
  }
  return Status::Ok;
}

}  // namespace Project::CropPhotos
