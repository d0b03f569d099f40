/*
 * Collects outline points of a marked region by scanning its box from all four sides. Each pass
 * cuts the box into tiles that hold whole scan lines, reads data and mask for a tile, and lets a
 * fresh Scan add at most one point per line. The passes run down the left side, along the bottom,
 * up the right side and back along the top, so the points follow one another round the region.
 */
#include <algorithm>
#include <new>

#include "cropphotos/fitting.h"
#include "cropphotos/tile_grid.h"

namespace Project::CropPhotos {
namespace {

enum class Pass { FromLeft, FromBottom, FromRight, FromTop };

// Follows one scan line from outside in and records the pixel before the first drop of edge strength.
class Scan {
 public:
  // Unmarked pixels are passed over without touching the previous value. Marked values 40, 90, 90,
  // 70 in columns 9 to 12 record column 11; equal values do not stop the scan, and a line that
  // never drops records nothing.
  void Visit(std::uint8_t value, std::uint8_t mask, double beforeX, double beforeY, PointArray& xs, PointArray& ys) {
    if (done_ || mask == 0) return;
    if (value < previous_) {
      xs.push_back(beforeX);
      ys.push_back(beforeY);
      done_ = true;
      return;
    }
    previous_ = value;
  }

 private:
  // Starting at 0 means the first marked pixel cannot count as a drop, so the position before it,
  // which may lie outside the box, is not recorded.
  std::uint8_t previous_ = 0;
  bool done_ = false;
};

// Ignores the block's own row length; width times height must stay within its capacity.
struct View {
  const PixelBlock* block;
  std::int32_t width, height;  // the block seen as rows of this width
};

Status ReadView(An8BitImage& image, const View& view, const Tile& tile) {
  return image.ReadChannel(0, TileRect(tile), tile.left, tile.top, view.block->Bytes(), view.width, view.height, 0, 0);
}

void ScanTile(Pass pass, const Tile& tile, const View& data, const View& mask, PointArray& xs, PointArray& ys) {
  auto value = [&](std::int32_t c, std::int32_t r) { return data.block->Bytes()[std::int64_t(r) * data.width + c]; };
  auto marked = [&](std::int32_t c, std::int32_t r) { return mask.block->Bytes()[std::int64_t(r) * mask.width + c]; };
  const std::int32_t w = tile.width, h = tile.height, x0 = tile.left, y0 = tile.top;
  switch (pass) {
    case Pass::FromLeft:
      for (std::int32_t r = 0; r < h; ++r) {
        Scan scan;
        for (std::int32_t c = 0; c < w; ++c) scan.Visit(value(c, r), marked(c, r), x0 + c - 1, y0 + r, xs, ys);
      }
      break;
    case Pass::FromBottom:
      for (std::int32_t c = 0; c < w; ++c) {
        Scan scan;
        for (std::int32_t r = h - 1; r >= 0; --r) scan.Visit(value(c, r), marked(c, r), x0 + c, y0 + r + 1, xs, ys);
      }
      break;
    case Pass::FromRight:
      for (std::int32_t r = h - 1; r >= 0; --r) {
        Scan scan;
        for (std::int32_t c = w - 1; c >= 0; --c) scan.Visit(value(c, r), marked(c, r), x0 + c + 1, y0 + r, xs, ys);
      }
      break;
    case Pass::FromTop:
      for (std::int32_t c = w - 1; c >= 0; --c) {
        Scan scan;
        for (std::int32_t r = 0; r < h; ++r) scan.Visit(value(c, r), marked(c, r), x0 + c, y0 + r - 1, xs, ys);
      }
      break;
  }
}

}  // namespace

Status CollectOutlinePoints(An8BitImage& data, const IntRect& box, const PixelBlock& dataBlock, An8BitImage& mask,
                            const PixelBlock& maskBlock, PointArray& xs, PointArray& ys) {
  xs.clear();
  ys.clear();
  const std::int32_t width = box.right - box.left, height = box.bottom - box.top;
  if (width < 2 || height < 2) return Status::BadRequest;
  const auto fail = [&](Status status) {
    xs = {};
    ys = {};
    return status;
  };
  try {
    // Enough for one point from every line of the four passes: two per row and two per column.
    xs.reserve(std::size_t(2) * std::size_t(width + height));
    ys.reserve(std::size_t(2) * std::size_t(width + height));
  } catch (const std::bad_alloc&) {
    return fail(Status::BadRequest);
  }
  const auto dataCapacity = static_cast<std::int64_t>(dataBlock.Capacity());
  const auto maskCapacity = static_cast<std::int64_t>(maskBlock.Capacity());
  // A Scan does not carry over from tile to tile, so a tile must span its lines completely. With
  // 262144 samples and a box of 1000 by 600, that allows 262 rows or 436 columns per tile. The
  // smaller block decides, as both are read for the same tile.
  const std::int64_t rows = std::min(dataCapacity / width, maskCapacity / width);
  const std::int64_t columns = std::min(dataCapacity / height, maskCapacity / height);
  if (rows < 1 || columns < 1) return fail(Status::BlockTooSmall);
  for (const Pass pass : {Pass::FromLeft, Pass::FromBottom, Pass::FromRight, Pass::FromTop}) {
    const bool horizontal = pass == Pass::FromLeft || pass == Pass::FromRight;
    const std::int32_t tileWidth = horizontal ? width : std::int32_t(columns);
    const std::int32_t tileHeight = horizontal ? std::int32_t(rows) : height;
    const View dataView{&dataBlock, horizontal ? width : std::int32_t(dataCapacity / height),
                        horizontal ? std::int32_t(dataCapacity / width) : height};
    const View maskView{&maskBlock, horizontal ? width : std::int32_t(maskCapacity / height),
                        horizontal ? std::int32_t(maskCapacity / width) : height};
    TileGrid grid = PlainTiles(box.left, box.top, width, height, tileWidth, tileHeight);
    // These two passes walk backwards inside a tile, so the tiles must run backwards too, or the
    // order round the outline would break at tile borders.
    if (pass == Pass::FromRight || pass == Pass::FromTop) std::reverse(grid.tiles.begin(), grid.tiles.end());
    for (const Tile& tile : grid.tiles) {
      Status s = ReadView(data, dataView, tile);
      if (s == Status::Ok) s = ReadView(mask, maskView, tile);
      if (s != Status::Ok) return fail(s);
      ScanTile(pass, tile, dataView, maskView, xs, ys);
    }
  }
  if (xs.empty()) return fail(Status::BadRequest);
  return Status::Ok;
}

}  // namespace Project::CropPhotos
