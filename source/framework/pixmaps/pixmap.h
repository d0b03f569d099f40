// The interface every pixmap answers: a rectangle of pixels stored as planes (plane p holds sample p of every
// pixel), with an origin, a depth in bits and a tile geometry. A contiguous pixmap is one tile; a tiled one
// answers with the size of its tiles.
#pragma once

#include <cstdint>

#include "framework/pixmaps/core_links.h"

namespace Tarvo {

class CPixmap {
 public:
  virtual ~CPixmap() = default;

  virtual CPointL GetOrigin() const = 0;
  virtual void GetOrigin(CPointL& out) const { out = GetOrigin(); }
  virtual void SetOrigin(const CPointL& origin) { SetOrigin(origin.x, origin.y); }
  virtual void SetOrigin(std::int32_t x, std::int32_t y) = 0;
  virtual CRectL GetBounds() const;
  virtual void GetBounds(CRectL& out) const { out = GetBounds(); }
  virtual void SetBounds(const CRectL& bounds);
  virtual CPointL GetSize() const { return CPointL{GetWidth(), GetHeight()}; }
  virtual void GetSize(CPointL& out) const { out = GetSize(); }
  virtual void SetSize(const CPointL& size) { Resize(size.x, size.y); }
  virtual void Reset();
  // Every sample of every plane becomes 0; depths other than 8, 16 and 32 bits are left as they are.
  virtual void Clear();
  virtual std::int32_t GetWidth() const = 0;
  virtual std::int32_t GetHeight() const = 0;
  virtual std::int32_t GetPlaneCount() const = 0;
  virtual std::int32_t GetDepth() const = 0;
  virtual std::int32_t GetDepthBytes() const { return GetDepth() / 8; }
  virtual std::int32_t GetRowBits() const = 0;
  virtual std::int32_t GetRowBytes() const { return GetRowBits() / 8; }
  virtual std::int64_t GetPlaneBits() const = 0;
  virtual std::int64_t GetPlaneBytes() const { return GetPlaneBits() / 8; }
  virtual std::int32_t GetTileWidth() const = 0;
  virtual std::int32_t GetTileHeight() const = 0;
  virtual std::int32_t GetTileLeft(std::int32_t column) const = 0;
  virtual std::int32_t GetTileTop(std::int32_t row) const = 0;
  virtual std::int32_t GetTileColumn(std::int32_t x) const = 0;
  virtual std::int32_t GetTileRow(std::int32_t y) const = 0;
  virtual std::int32_t GetTileX(std::int32_t x) const = 0;
  virtual std::int32_t GetTileY(std::int32_t y) const = 0;
  // Offsets of an in-tile position.
  virtual std::int64_t GetBitOffset(std::int32_t x, std::int32_t y) const {
    return static_cast<std::int64_t>(y) * GetRowBits() + static_cast<std::int64_t>(x) * GetDepth();
  }
  virtual std::int64_t GetByteOffset(std::int32_t x, std::int32_t y) const {
    return static_cast<std::int64_t>(y) * GetRowBytes() + static_cast<std::int64_t>(x) * GetDepthBytes();
  }
  // Pixel contents afterwards are unspecified.
  virtual void Resize(std::int32_t width, std::int32_t height) = 0;
};

}  // namespace Tarvo
