/*
 * Maps each plane, column and row of a pixmap to a tile record through one flat table. Entries may
 * stay null until LockTile first needs them, or be filled at once by FillEmptyEntries. The
 * geometry gives the table's size and the strides that index it, so the two must change together;
 * Resize restores both when it fails. Records are taken from the heap and returned to it, while
 * pixel memory is the concern of the tiles themselves.
 */
#include "framework/pixmaps/virtual_pixmap.h"

#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo {

namespace {

// Rounds up: 100 pixels in tiles of 64 need 2 tiles, 128 also need 2, and 0 needs none.
std::int32_t TilesAcross(std::int32_t length, std::int32_t tile) { return (length + tile - 1) / tile; }

}  // namespace

// Depths under 8 bits have a depthBytes_ of 0, so row sizes are worked out in bits: 64 pixels of 1
// bit make 8 bytes. tileRowBits_ reads tileWidth_, which must therefore be declared before it.
CVirtualPixmap::CVirtualPixmap(std::int32_t depthLog2, std::int32_t width, std::int32_t height, std::int32_t planes,
                               std::int32_t classOrPreset, bool planesTogether, bool allocateNow)
    : sizeClass_(SizeClassOf(classOrPreset, depthLog2)),
      depth_(1 << depthLog2),
      depthBytes_((1 << depthLog2) / 8),
      planes_(planes),
      tileWidth_(kTileShapes[SizeClassOf(classOrPreset, depthLog2)][depthLog2].width),
      tileHeight_(kTileShapes[SizeClassOf(classOrPreset, depthLog2)][depthLog2].height),
      tileRowBits_(tileWidth_ << depthLog2),
      tileRowBytes_((tileWidth_ << depthLog2) / 8),
      planesTogether_(planesTogether) {
  CVirtualHeap* heap = CVirtualHeap::Get(true);
  heap->ReserveTiles(sizeClass_, 0);  // the scratch files come with the first table
  Apply(GeometryFor(width, height));
  // The cast comes first so that the product is computed in size_t and not in 32 bits.
  tiles_.assign(static_cast<std::size_t>(planes_) * columns_ * rows_, nullptr);
  if (allocateNow) {
    try {
      FillEmptyEntries();
    } catch (...) {
      // The destructor does not run for an object whose constructor throws, so the records
      // acquired so far are returned here.
      ShrinkTable(0);
      throw;
    }
  }
}

CVirtualPixmap::~CVirtualPixmap() { ShrinkTable(0); }

// For 3 planes, 4 columns and 2 rows, the column, row and plane strides are 3, 12 and 1 with
// planes together, and 1, 4 and 8 otherwise.
CVirtualPixmap::Geometry CVirtualPixmap::GeometryFor(std::int32_t width, std::int32_t height) const {
  Geometry geometry{width, height, TilesAcross(width, tileWidth_), TilesAcross(height, tileHeight_), 0, 0, 0};
  if (planesTogether_) {
    geometry.columnStride = planes_;
    geometry.rowStride = geometry.columns * planes_;
    geometry.planeStride = 1;
  } else {
    geometry.columnStride = 1;
    geometry.rowStride = geometry.columns;
    geometry.planeStride = geometry.columns * geometry.rows;
  }
  return geometry;
}

CVirtualPixmap::Geometry CVirtualPixmap::Current() const {
  return Geometry{width_, height_, columns_, rows_, columnStride_, rowStride_, planeStride_};
}

void CVirtualPixmap::Apply(const Geometry& geometry) {
  width_ = geometry.width;
  height_ = geometry.height;
  columns_ = geometry.columns;
  rows_ = geometry.rows;
  columnStride_ = geometry.columnStride;
  rowStride_ = geometry.rowStride;
  planeStride_ = geometry.planeStride;
}

// Records go back to the heap; when the heap has already ended, their slots went with it and they are deleted.
void CVirtualPixmap::ShrinkTable(std::size_t count) {
  // Asking with false keeps a pixmap destroyed after the heap from creating a new one.
  CVirtualHeap* heap = CVirtualHeap::Get(false);
  while (tiles_.size() > count) {
    if (CVirtualTile* tile = tiles_.back()) {
      if (heap != nullptr) {
        heap->ReleaseTile(tile);
      } else {
        delete tile;
      }
    }
    tiles_.pop_back();
  }
}

void CVirtualPixmap::FillEmptyEntries() {
  std::uint32_t empty = 0;
  for (CVirtualTile* tile : tiles_) empty += tile == nullptr ? 1 : 0;
  if (empty == 0) return;
  // Reserving the whole number first lets the scratch files grow in one request. If they fall
  // short, AcquireTile may throw midway, and the entries filled so far are left for the caller to
  // undo.
  CVirtualHeap::Get(true)->ReserveTiles(sizeClass_, empty);
  for (CVirtualTile*& tile : tiles_) {
    if (tile == nullptr) tile = AcquireTile(sizeClass_, 1);
  }
}

// Entries keep their index and no pixels are moved, so once the strides change, an old tile can
// stand for another cell.
void CVirtualPixmap::Resize(std::int32_t width, std::int32_t height) {
  if (width == width_ && height == height_) return;
  const Geometry old = Current();
  const std::size_t oldCount = tiles_.size();
  try {
    Apply(GeometryFor(width, height));
    const std::size_t count = static_cast<std::size_t>(planes_) * columns_ * rows_;
    if (count < tiles_.size()) {
      ShrinkTable(count);
    } else {
      tiles_.resize(count, nullptr);
    }
    FillEmptyEntries();
  } catch (...) {
    Apply(old);
    if (tiles_.size() > oldCount) {
      ShrinkTable(oldCount);
    } else {
      // Entries dropped by the shrink come back empty, their contents gone. The vector still has
      // its capacity, so this needs no allocation.
      tiles_.resize(oldCount, nullptr);
    }
    throw;
  }
}

void CVirtualPixmap::LockTile(std::int32_t column, std::int32_t row, std::int32_t plane, std::uint8_t*& data,
                              bool touch) {
  // Taken by reference, so that a record acquired on first use is stored in the table.
  CVirtualTile*& tile = tiles_[EntryIndex(column, row, plane)];
  if (tile == nullptr) tile = AcquireTile(sizeClass_, 1);
  tile->Lock(data, touch);
}

void CVirtualPixmap::UnlockTile(std::int32_t column, std::int32_t row, std::int32_t plane, std::uint8_t*& data,
                                bool dirty, bool touch) {
  CVirtualTile* tile = tiles_[EntryIndex(column, row, plane)];
  // Null data means there is no lock to give back, so the call does nothing.
  if (tile != nullptr && data != nullptr) tile->Unlock(data, dirty, touch);
}

void CVirtualPixmap::TouchTile(std::int32_t column, std::int32_t row, std::int32_t plane) {
  if (CVirtualTile* tile = tiles_[EntryIndex(column, row, plane)]) tile->Touch();
}

void CVirtualPixmap::MarkTileDirty(std::int32_t column, std::int32_t row, std::int32_t plane) {
  // An empty entry has no contents to mark, and none is acquired for it.
  if (CVirtualTile* tile = tiles_[EntryIndex(column, row, plane)]) tile->MarkDirty();
}

}  // namespace Tarvo
