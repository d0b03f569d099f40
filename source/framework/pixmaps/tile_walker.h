// Walks a rectangle of any pixmap along its tile grid: one cell at a time has the tiles of every plane of the range
// locked, and any part of that cell can be described as plane rows. A contiguous pixmap is one cell.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pixmaps/plane_rows.h"

namespace Tarvo {

class CPixmap;
class CBasicPixmap;
class CVirtualPixmap;

class CTileWalker {
 public:
  // A negative plane count, or one reaching past the last plane, means to the last plane.
  CTileWalker(CPixmap& pixmap, std::int32_t firstPlane, std::int32_t planeCount);
  CTileWalker(CPixmap& pixmap, const CRectL& rect, std::int32_t firstPlane, std::int32_t planeCount);
  // Copies pixmap, plane range, region and grid, not the locks.
  CTileWalker(const CTileWalker& other);
  CTileWalker& operator=(const CTileWalker&) = delete;
  ~CTileWalker();

  void SetRegion(const CRectL& rect);
  void SetRegion(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  void Region(CRectL& out) const;
  bool HasRegion() const { return columns_ > 0 && rows_ > 0; }
  bool SpansTiles() const { return columns_ > 1 || rows_ > 1; }
  bool SameTiling(const CTileWalker& other) const;

  // Makes (column, row) the current cell and locks its tiles; false when there is no such cell.
  bool LockTile(std::int32_t column, std::int32_t row, bool touch);
  bool Next(bool touch);
  // The part of the current cell at (x, y) from the cell's top-left; a size of 0 or less reaches the cell's edge.
  CPlaneRows& TileRows(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
  CPlaneRows& Rows() { return rows_out_; }
  void MarkWritten();
  void Unlock();
  void Release();

  CPixmap& GetPixmap() const { return pixmap_; }
  std::int32_t GetFirstPlane() const { return firstPlane_; }
  std::int32_t GetPlaneCount() const { return planeCount_; }
  // The current cell's part of the region, in pixmap coordinates.
  std::int32_t CellX() const { return cellX_; }
  std::int32_t CellY() const { return cellY_; }
  std::int32_t CellWidth() const { return cellWidth_; }
  std::int32_t CellHeight() const { return cellHeight_; }
  std::int32_t RegionLeft() const { return left_; }
  std::int32_t RegionTop() const { return top_; }

 private:
  void ClampPlanes(std::int32_t firstPlane, std::int32_t planeCount);
  void UnlockCell();
  void ClearCell();
  void TouchCell();

  CPixmap& pixmap_;
  CBasicPixmap* contiguous_;
  CVirtualPixmap* tiled_;
  std::int32_t firstPlane_ = 0;
  std::int32_t planeCount_ = 0;
  std::vector<std::uint8_t*> locked_;
  std::vector<std::uint8_t*> tileData_;
  CPlaneRows rows_out_;
  std::int64_t planeBytes_;
  std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::int32_t cellX_ = 0, cellY_ = 0, cellWidth_ = 0, cellHeight_ = 0, cellOffsetX_ = 0, cellOffsetY_ = 0;
  std::int32_t tileWidth_, tileHeight_;
  std::int32_t firstColumn_ = 0, firstRow_ = 0, columns_ = 0, rows_ = 0;
  std::int32_t column_ = -1, row_ = 0;
  std::int32_t firstOffsetX_ = 0, firstWidth_ = 0, lastWidth_ = 0;
  std::int32_t firstOffsetY_ = 0, firstHeight_ = 0, lastHeight_ = 0;
};

}  // namespace Tarvo
