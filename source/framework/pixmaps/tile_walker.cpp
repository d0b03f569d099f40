/*
 * Steps through a rectangle of a pixmap one grid cell at a time and gives access to the current
 * cell's samples on a run of planes. SetRegion clips the rectangle and works out the grid. Next or
 * LockTile then makes a cell current, locking its tiles in a tiled pixmap or taking plane
 * addresses in a contiguous one, and TileRows turns the cell into row pointers. One cell is held
 * at a time: moving on, Unlock or destruction releases it, so MarkWritten has to come while the
 * written cell is still current.
 */
#include "framework/pixmaps/tile_walker.h"

#include <algorithm>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/virtual_pixmap.h"

namespace Tarvo {

namespace {

struct Span {
  std::int32_t start, offset, length;
};

// The part of a region in cell `index` along one axis of the grid.
Span CellSpan(std::int32_t index, std::int32_t count, std::int32_t regionStart, std::int32_t firstOffset,
              std::int32_t firstLength, std::int32_t lastLength, std::int32_t tile) {
  // Tested first, so that a region of one column or row gets its full length from firstLength.
  if (index == 0) return Span{regionStart, firstOffset, firstLength};
  if (index == count - 1) return Span{regionStart + firstLength + (count - 2) * tile, 0, lastLength};
  return Span{regionStart + firstLength + (index - 1) * tile, 0, tile};
}

}  // namespace

CTileWalker::CTileWalker(CPixmap& pixmap, std::int32_t firstPlane, std::int32_t planeCount)
    : pixmap_(pixmap),
      contiguous_(dynamic_cast<CBasicPixmap*>(&pixmap)),
      tiled_(dynamic_cast<CVirtualPixmap*>(&pixmap)),
      planeBytes_(pixmap.GetPlaneBytes()),
      tileWidth_(pixmap.GetTileWidth()),
      tileHeight_(pixmap.GetTileHeight()) {
  // The plane count must be settled before the per-plane vectors are sized by it.
  ClampPlanes(firstPlane, planeCount);
  locked_.assign(static_cast<std::size_t>(planeCount_), nullptr);
  tileData_.assign(static_cast<std::size_t>(planeCount_), nullptr);
  rows_out_.SetPlanes(firstPlane_, planeCount_);
  rows_out_.SetDepth(pixmap.GetDepth());
  rows_out_.SetRowBytes(pixmap.GetRowBytes());
}

CTileWalker::CTileWalker(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount)
    : CTileWalker(pixmap, firstPlane, planeCount) {
  SetRegion(rect);
}

// Takes over the region and its grid but not the current cell, whose locks belong to the other
// walker and are released there.
CTileWalker::CTileWalker(const CTileWalker& other) : CTileWalker(other.pixmap_, other.firstPlane_, other.planeCount_) {
  left_ = other.left_;
  top_ = other.top_;
  width_ = other.width_;
  height_ = other.height_;
  firstColumn_ = other.firstColumn_;
  firstRow_ = other.firstRow_;
  columns_ = other.columns_;
  rows_ = other.rows_;
  firstOffsetX_ = other.firstOffsetX_;
  firstWidth_ = other.firstWidth_;
  lastWidth_ = other.lastWidth_;
  firstOffsetY_ = other.firstOffsetY_;
  firstHeight_ = other.firstHeight_;
  lastHeight_ = other.lastHeight_;
}

CTileWalker::~CTileWalker() { UnlockCell(); }

void CTileWalker::ClampPlanes(std::int32_t firstPlane, std::int32_t planeCount) {
  const std::int32_t planes = pixmap_.GetPlaneCount();
  if (planes <= 0) return;
  firstPlane_ = std::clamp(firstPlane, 0, planes - 1);
  // A negative or too large count means all planes from the first one on: of 4 planes, first 1 and
  // count -1 give 3.
  planeCount_ = (planeCount < 0 || planeCount >= planes - firstPlane_) ? planes - firstPlane_ : planeCount;
}

void CTileWalker::SetRegion(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  SetRegion(CRectL{x, y, x + width, y + height});
}

void CTileWalker::SetRegion(const CRectL& rect) {
  // Has to come before the grid changes, since UnlockCell finds the tiles by firstColumn_ and
  // firstRow_.
  Unlock();
  const CRectL inside = Intersect(rect, pixmap_.GetBounds());
  // Zero columns and rows make Next answer false at once.
  if (inside.IsEmpty()) {
    left_ = top_ = width_ = height_ = 0;
    firstColumn_ = firstRow_ = columns_ = rows_ = 0;
    firstOffsetX_ = firstWidth_ = lastWidth_ = firstOffsetY_ = firstHeight_ = lastHeight_ = 0;
    ClearCell();
    return;
  }
  left_ = inside.left;
  top_ = inside.top;
  width_ = inside.Width();
  height_ = inside.Height();
  firstColumn_ = pixmap_.GetTileColumn(inside.left);
  firstRow_ = pixmap_.GetTileRow(inside.top);
  // The right edge is exclusive, so the last column is the one that holds right - 1.
  columns_ = pixmap_.GetTileColumn(inside.right - 1) - firstColumn_ + 1;
  rows_ = pixmap_.GetTileRow(inside.bottom - 1) - firstRow_ + 1;
  firstOffsetX_ = pixmap_.GetTileX(inside.left);
  firstOffsetY_ = pixmap_.GetTileY(inside.top);
  if (columns_ == 1) {
    firstWidth_ = width_;
    lastWidth_ = 0;
  } else {
    firstWidth_ = tileWidth_ - firstOffsetX_;
    // With tiles 64 wide, a region at 100 of width 150 starts 36 into its tile and spans 3
    // columns: 64 - 36 = 28 first, 64 between, and 150 + 36 - 128 = 58 last.
    lastWidth_ = width_ + firstOffsetX_ - tileWidth_ * (columns_ - 1);
  }
  if (rows_ == 1) {
    firstHeight_ = height_;
    lastHeight_ = 0;
  } else {
    firstHeight_ = tileHeight_ - firstOffsetY_;
    lastHeight_ = height_ + firstOffsetY_ - tileHeight_ * (rows_ - 1);
  }
}

void CTileWalker::Region(CRectL& out) const { out = CRectL{left_, top_, left_ + width_, top_ + height_}; }

bool CTileWalker::SameTiling(const CTileWalker& other) const {
  if (columns_ != other.columns_ || rows_ != other.rows_) return false;
  if (firstWidth_ != other.firstWidth_ || lastWidth_ != other.lastWidth_) return false;
  if (firstHeight_ != other.firstHeight_ || lastHeight_ != other.lastHeight_) return false;
  // Tile sizes matter only when there are cells between the first and the last. Offsets within the
  // tiles are not compared.
  if (columns_ > 2 && tileWidth_ != other.tileWidth_) return false;
  if (rows_ > 2 && tileHeight_ != other.tileHeight_) return false;
  return true;
}

void CTileWalker::ClearCell() { cellX_ = cellY_ = cellWidth_ = cellHeight_ = cellOffsetX_ = cellOffsetY_ = 0; }

void CTileWalker::UnlockCell() {
  std::fill(tileData_.begin(), tileData_.end(), nullptr);
  if (tiled_ == nullptr) return;
  for (std::int32_t i = 0; i < planeCount_; ++i) {
    // Planes without a lock are skipped, so this also serves when LockTile failed halfway.
    if (locked_[i] != nullptr) {
      tiled_->UnlockTile(firstColumn_ + column_, firstRow_ + row_, firstPlane_ + i, locked_[i], false, false);
    }
  }
}

void CTileWalker::TouchCell() {
  if (tiled_ == nullptr) return;
  for (std::int32_t i = 0; i < planeCount_; ++i)
    tiled_->TouchTile(firstColumn_ + column_, firstRow_ + row_, firstPlane_ + i);
}

bool CTileWalker::LockTile(std::int32_t column, std::int32_t row, bool touch) {
  // The walker may stand one step outside the grid on either side; no tiles are held there.
  column = std::clamp(column, -1, columns_);
  row = std::clamp(row, -1, rows_);
  const bool valid = column >= 0 && row >= 0 && column < columns_ && row < rows_;
  if (column == column_ && row == row_) {
    if (valid && touch) TouchCell();
    return valid;
  }
  // Runs before column_ and row_ change, as they name the tiles to release.
  UnlockCell();
  column_ = column;
  row_ = row;
  if (!valid) {
    ClearCell();
    return false;
  }
  const Span across = CellSpan(column, columns_, left_, firstOffsetX_, firstWidth_, lastWidth_, tileWidth_);
  const Span down = CellSpan(row, rows_, top_, firstOffsetY_, firstHeight_, lastHeight_, tileHeight_);
  cellX_ = across.start;
  cellOffsetX_ = across.offset;
  cellWidth_ = across.length;
  cellY_ = down.start;
  cellOffsetY_ = down.offset;
  cellHeight_ = down.length;
  if (tiled_ != nullptr) {
    try {
      for (std::int32_t i = 0; i < planeCount_; ++i) {
        tiled_->LockTile(firstColumn_ + column, firstRow_ + row, firstPlane_ + i, locked_[i], touch);
        tileData_[i] = locked_[i];
      }
    } catch (...) {
      // column_ and row_ already name the new cell, so this releases the planes locked before the
      // failure; the walker then stands before the first cell.
      UnlockCell();
      ClearCell();
      column_ = -1;
      row_ = 0;
      throw;
    }
  } else if (contiguous_ != nullptr) {
    for (std::int32_t i = 0; i < planeCount_; ++i) {
      tileData_[i] = contiguous_->GetBaseAddress() + (firstPlane_ + i) * planeBytes_;
    }
  }
  return true;
}

bool CTileWalker::Next(bool touch) {
  // Cells go left to right, row by row. Unlock leaves the walker at column -1 of row 0, so the
  // next call reaches the first cell.
  std::int32_t column = column_ + 1;
  std::int32_t row = row_;
  if (column >= columns_) {
    column = 0;
    ++row;
  }
  if (row >= rows_) {
    // Releases the last cell and parks beyond it, where further calls answer false again.
    LockTile(columns_, rows_ - 1, touch);
    return false;
  }
  return LockTile(column, row, touch);
}

CPlaneRows& CTileWalker::TileRows(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  // x and y count from the cell's corner; a width or height of 0 or less reaches to the cell's far
  // edge.
  if (width <= 0) width = cellWidth_ - x;
  if (height <= 0) height = cellHeight_ - y;
  // With 1-bit samples, x = 5 and a cell offset of 8 give 13 bits: one whole byte and a bit offset
  // of 5.
  const std::int64_t bits = static_cast<std::int64_t>(x + cellOffsetX_) * rows_out_.depthBits;
  rows_out_.bitOffset = static_cast<std::int32_t>(bits % 8);
  rows_out_.left = x + cellX_;
  rows_out_.top = y + cellY_;
  rows_out_.width = width;
  rows_out_.height = height;
  const std::int64_t rowOffset = static_cast<std::int64_t>(y + cellOffsetY_) * rows_out_.rowBytes + bits / 8;
  // Needs a current cell. The descriptor returned is the walker's own, and the next call
  // overwrites it.
  for (std::int32_t i = 0; i < planeCount_; ++i) rows_out_.planes[i] = tileData_[i] + rowOffset;
  return rows_out_;
}

void CTileWalker::MarkWritten() {
  // Only tiles of a tiled pixmap carry a dirty mark, and outside the grid there is no tile to
  // mark.
  if (tiled_ == nullptr || column_ < 0 || column_ >= columns_ || row_ < 0 || row_ >= rows_) return;
  for (std::int32_t i = 0; i < planeCount_; ++i) {
    tiled_->MarkTileDirty(firstColumn_ + column_, firstRow_ + row_, firstPlane_ + i);
  }
}

void CTileWalker::Unlock() {
  UnlockCell();
  ClearCell();
  column_ = -1;
  row_ = 0;
}

void CTileWalker::Release() {
  Unlock();
  // Drops the region as well, where Unlock alone keeps it for another walk.
  SetRegion(CRectL{});
}

}  // namespace Tarvo
