// The pixmap kind for large pictures: each plane is cut into tiles of one size class, and every tile is a record of
// the tile heap, so only the tiles in use occupy memory. Edge tiles have the full size; the pixels beyond the
// width or height are never described.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pixmaps/pixmap.h"
#include "framework/pixmaps/virtual_tile.h"

namespace Tarvo {

class CVirtualPixmap : public CPixmap {
 public:
  // `classOrPreset` is a size class 0-15, or 128 + a preset 0-4 for square tiles of 64 << preset pixels.
  CVirtualPixmap(std::int32_t depthLog2, std::int32_t width, std::int32_t height, std::int32_t planes,
                 std::int32_t classOrPreset, bool planesTogether, bool allocateNow);
  CVirtualPixmap(const CVirtualPixmap&) = delete;
  CVirtualPixmap& operator=(const CVirtualPixmap&) = delete;
  ~CVirtualPixmap() override;

  CPointL GetOrigin() const override { return CPointL{originX_, originY_}; }
  using CPixmap::SetOrigin;
  void SetOrigin(std::int32_t x, std::int32_t y) override {
    originX_ = x;
    originY_ = y;
  }
  std::int32_t GetWidth() const override { return width_; }
  std::int32_t GetHeight() const override { return height_; }
  std::int32_t GetPlaneCount() const override { return planes_; }
  std::int32_t GetDepth() const override { return depth_; }
  std::int32_t GetDepthBytes() const override { return depthBytes_; }
  std::int32_t GetRowBits() const override { return tileRowBits_; }
  std::int32_t GetRowBytes() const override { return tileRowBytes_; }
  std::int64_t GetPlaneBits() const override { return 0; }
  std::int64_t GetPlaneBytes() const override { return 0; }
  std::int32_t GetTileWidth() const override { return tileWidth_; }
  std::int32_t GetTileHeight() const override { return tileHeight_; }
  std::int32_t GetTileLeft(std::int32_t column) const override { return column * tileWidth_ + originX_; }
  std::int32_t GetTileTop(std::int32_t row) const override { return row * tileHeight_ + originY_; }
  std::int32_t GetTileColumn(std::int32_t x) const override { return (x - originX_) / tileWidth_; }
  std::int32_t GetTileRow(std::int32_t y) const override { return (y - originY_) / tileHeight_; }
  std::int32_t GetTileX(std::int32_t x) const override { return (x - originX_) % tileWidth_; }
  std::int32_t GetTileY(std::int32_t y) const override { return (y - originY_) % tileHeight_; }
  void Resize(std::int32_t width, std::int32_t height) override;

  void LockTile(std::int32_t column, std::int32_t row, std::int32_t plane, std::uint8_t*& data, bool touch);
  void UnlockTile(std::int32_t column, std::int32_t row, std::int32_t plane, std::uint8_t*& data, bool dirty,
                  bool touch);
  void TouchTile(std::int32_t column, std::int32_t row, std::int32_t plane);
  void MarkTileDirty(std::int32_t column, std::int32_t row, std::int32_t plane);

  std::int32_t GetSizeClass() const { return sizeClass_; }
  std::int32_t GetTileColumns() const { return columns_; }
  std::int32_t GetTileRows() const { return rows_; }
  // The record of a tile, null while it has none.
  CVirtualTile* GetTile(std::int32_t column, std::int32_t row, std::int32_t plane) const {
    return tiles_[EntryIndex(column, row, plane)];
  }

 private:
  struct Geometry {
    std::int32_t width, height, columns, rows, columnStride, rowStride, planeStride;
  };

  std::size_t EntryIndex(std::int32_t column, std::int32_t row, std::int32_t plane) const {
    return static_cast<std::size_t>(column) * columnStride_ + static_cast<std::size_t>(row) * rowStride_ +
           static_cast<std::size_t>(plane) * planeStride_;
  }
  Geometry GeometryFor(std::int32_t width, std::int32_t height) const;
  void Apply(const Geometry& geometry);
  Geometry Current() const;
  // Gives every empty entry a record, growing the scratch files in one step first.
  void FillEmptyEntries();
  void ShrinkTable(std::size_t count);

  std::vector<CVirtualTile*> tiles_;
  std::int32_t sizeClass_;
  std::int32_t originX_ = 0;
  std::int32_t originY_ = 0;
  std::int32_t depth_;
  std::int32_t depthBytes_;
  std::int32_t planes_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t columns_ = 0;
  std::int32_t rows_ = 0;
  std::int32_t tileWidth_;
  std::int32_t tileHeight_;
  std::int32_t tileRowBits_;
  std::int32_t tileRowBytes_;
  std::int32_t columnStride_ = 0;
  std::int32_t rowStride_ = 0;
  std::int32_t planeStride_ = 0;
  bool planesTogether_;
};

}  // namespace Tarvo
