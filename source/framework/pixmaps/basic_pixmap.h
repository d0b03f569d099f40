// Contiguous pixmaps: all planes lie one after another in one block, each plane height x rowBytes bytes. The
// whole pixmap answers as a single tile.
#pragma once

#include <cstdint>

#include "framework/pixmaps/pixel_storage.h"
#include "framework/pixmaps/pixmap.h"
#include "framework/pixmaps/plane_rows.h"

struct _cairo_surface;

namespace Tarvo {

class CBasicPixmap : public CPixmap {
 public:
  CBasicPixmap(std::int32_t depth, std::int32_t width, std::int32_t height, std::int32_t planes,
               std::int32_t rowAlignment);
  CBasicPixmap(const CBasicPixmap&) = default;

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
  std::int32_t GetRowBits() const override { return 8 * rowBytes_; }
  std::int32_t GetRowBytes() const override { return rowBytes_; }
  std::int64_t GetPlaneBits() const override { return 8 * GetPlaneBytes(); }
  std::int64_t GetPlaneBytes() const override {
    return planes_ < 2 ? 0 : static_cast<std::int64_t>(height_) * rowBytes_;
  }
  std::int32_t GetTileWidth() const override { return width_; }
  std::int32_t GetTileHeight() const override { return height_; }
  std::int32_t GetTileLeft(std::int32_t) const override { return originX_; }
  std::int32_t GetTileTop(std::int32_t) const override { return originY_; }
  std::int32_t GetTileColumn(std::int32_t) const override { return 0; }
  std::int32_t GetTileRow(std::int32_t) const override { return 0; }
  std::int32_t GetTileX(std::int32_t x) const override { return x - originX_; }
  std::int32_t GetTileY(std::int32_t y) const override { return y - originY_; }
  void Resize(std::int32_t width, std::int32_t height) override;

  virtual std::int64_t GetPixelCount() const { return static_cast<std::int64_t>(width_) * height_; }
  virtual std::uint8_t* GetBaseAddress() const = 0;
  virtual void DescribeAll(CPlaneRows& rows) const;
  // x and y relative to the pixmap's top-left pixel; a width or height of 0 or less reaches the right or bottom
  // edge. The caller keeps the rectangle inside the pixmap.
  virtual void DescribeRect(CPlaneRows& rows, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                            std::int32_t firstPlane, std::int32_t planeCount) const;
  // The part of a rectangle in pixmap coordinates that lies inside the bounds.
  virtual void DescribeIntersection(CPlaneRows& rows, const CRectL& rect, std::int32_t firstPlane,
                                    std::int32_t planeCount) const;

  // Bytes of all planes: rowBytes x height x planes.
  std::int64_t GetImageBytes() const { return static_cast<std::int64_t>(rowBytes_) * height_ * planes_; }

 private:
  static std::int32_t AlignedRowBytes(std::int32_t width, std::int32_t depth, std::int32_t alignment);

  std::int32_t originX_ = 0;
  std::int32_t originY_ = 0;
  std::int32_t depth_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t planes_;
  std::int32_t rowAlignment_;
  std::int32_t rowBytes_;
};

// A contiguous pixmap over its own block. With a granule the block only grows, in multiples of the granule, and a
// reset frees it; without one it always takes exactly what the pixmap needs.
class CMemoryPixmap : public CBasicPixmap {
 public:
  CMemoryPixmap(std::int32_t depth, std::int32_t width, std::int32_t height, std::int32_t planes,
                std::int32_t rowAlignment, std::uint32_t granule);
  CMemoryPixmap(const CRectL& bounds, std::int32_t depth, std::int32_t planes, std::int32_t rowAlignment,
                std::uint32_t granule);
  CMemoryPixmap(const CMemoryPixmap& other) = default;

  std::uint8_t* GetBaseAddress() const override { return block_.Data(); }
  void Resize(std::int32_t width, std::int32_t height) override;
  void Reset() override;
  virtual void Reallocate(std::int64_t byteLength);
  virtual void FreePixels() { block_.Free(); }

  std::size_t GetBlockLength() const { return block_.Length(); }

 private:
  PixelStorage block_;
  std::uint32_t granule_;
};

class CImagePort;

// The one-plane pixmap that image ports draw into, rows aligned to 4 bytes. A 32-bit pixel holds alpha (or an
// ignored byte), red, green, blue in memory order.
class CDisplayPixmap : public CBasicPixmap {
 public:
  CDisplayPixmap(std::int32_t depth, std::int32_t width, std::int32_t height);

  std::uint8_t* GetBaseAddress() const override { return block_.Data(); }
  void Resize(std::int32_t width, std::int32_t height) override;
  CImagePort* GetPort() const { return port_; }

  // Attaches the pixmap to an image port, which draws into its pixels, or detaches it (null): a detached pixmap
  // keeps no pixel memory. The drawing layer defines both, since they reach its port and Cairo.
  void SetPort(CImagePort* port);
  // One plane of 32 bits: an image over the pixels themselves, which must outlive it. 8-bit grey and 24-bit colour:
  // an opaque copy of the pixels as they are now. Null for any other pixmap.
  _cairo_surface* CreateImage(bool alphaFirst) const;

 private:
  CImagePort* port_ = nullptr;
  PixelStorage block_;
};

}  // namespace Tarvo
