// The off-screen picture of a dialog's grid drawing: three 8-bit planes (red, green, blue) that start white, and an
// anti-aliased black line drawer in device pixels. Each line darkens the pixels within one pixel of it in
// proportion to their closeness; pixels outside the picture are skipped one by one.
#pragma once

#include <cstdint>

#include "framework/pixmaps/basic_pixmap.h"

namespace Project {

class GridPicture {
 public:
  static constexpr std::int32_t kPlanes = 3;

  // A white picture of width x height pixels; throws the framework's allocation failure when it cannot be had.
  GridPicture(std::int32_t width, std::int32_t height);

  void MoveTo(std::int32_t x, std::int32_t y);
  // Draws from the pen to (x, y) and moves the pen there.
  void LineTo(std::int32_t x, std::int32_t y);

  std::int32_t Width() const { return pixmap_.GetWidth(); }
  std::int32_t Height() const { return pixmap_.GetHeight(); }
  std::int32_t RowBytes() const { return pixmap_.GetRowBytes(); }
  std::uint8_t* Plane(std::int32_t plane) const { return pixmap_.GetBaseAddress() + plane * pixmap_.GetPlaneBytes(); }
  std::uint8_t Sample(std::int32_t plane, std::int32_t x, std::int32_t y) const {
    return Plane(plane)[static_cast<std::int64_t>(y) * RowBytes() + x];
  }
  const Tarvo::CMemoryPixmap& Pixmap() const { return pixmap_; }

 private:
  bool Inside(std::int32_t x, std::int32_t y) const;
  void Darken(std::int32_t x, std::int32_t y, double coverage);

  Tarvo::CMemoryPixmap pixmap_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};

}  // namespace Project
