#include "framework/pixmaps/basic_pixmap.h"

#include <algorithm>

namespace Tarvo {

namespace {

constexpr std::int32_t kDisplayRowAlignment = 4;

}  // namespace

std::int32_t CBasicPixmap::AlignedRowBytes(std::int32_t width, std::int32_t depth, std::int32_t alignment) {
  const std::int64_t bytes = (static_cast<std::int64_t>(width) * depth + 7) / 8;
  const std::int64_t step = std::max(alignment, 1);
  return static_cast<std::int32_t>((bytes + step - 1) / step * step);
}

CBasicPixmap::CBasicPixmap(std::int32_t depth, std::int32_t width, std::int32_t height, std::int32_t planes,
                           std::int32_t rowAlignment)
    : depth_(depth),
      width_(width),
      height_(height),
      planes_(planes),
      rowAlignment_(std::max(rowAlignment, 1)),
      rowBytes_(AlignedRowBytes(width, depth, rowAlignment)) {}

void CBasicPixmap::Resize(std::int32_t width, std::int32_t height) {
  width_ = width;
  height_ = height;
  rowBytes_ = AlignedRowBytes(width, depth_, rowAlignment_);
}

void CBasicPixmap::DescribeAll(CPlaneRows& rows) const { DescribeRect(rows, 0, 0, width_, height_, 0, -1); }

void CBasicPixmap::DescribeRect(CPlaneRows& rows, std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, std::int32_t firstPlane, std::int32_t planeCount) const {
  if (planes_ <= 0) {
    rows.Clear();
    return;
  }
  const std::int32_t first = std::clamp(firstPlane, 0, planes_ - 1);
  const std::int32_t count = (planeCount < 0 || planeCount >= planes_ - first) ? planes_ - first : planeCount;
  if (count <= 0) {
    rows.Clear();
    return;
  }
  if (width <= 0) width = width_ - x;
  if (height <= 0) height = height_ - y;
  const std::int64_t bitX = static_cast<std::int64_t>(x) * depth_;
  rows.bitOffset = static_cast<std::int32_t>(bitX % 8);
  rows.left = x + originX_;
  rows.top = y + originY_;
  rows.width = width;
  rows.height = height;
  rows.SetRowBytes(rowBytes_);
  rows.SetDepth(depth_);
  rows.SetPlanes(first, count);
  const std::int64_t planeStride = static_cast<std::int64_t>(height_) * rowBytes_;
  std::uint8_t* const start = GetBaseAddress() + static_cast<std::int64_t>(y) * rowBytes_ + bitX / 8;
  for (std::int32_t k = 0; k < count; ++k) rows.planes[k] = start + (first + k) * planeStride;
}

void CBasicPixmap::DescribeIntersection(CPlaneRows& rows, const CRectL& rect, std::int32_t firstPlane,
                                        std::int32_t planeCount) const {
  const CRectL inside = Intersect(rect, GetBounds());
  if (inside.IsEmpty()) {
    rows.Clear();
    return;
  }
  DescribeRect(rows, inside.left - originX_, inside.top - originY_, inside.Width(), inside.Height(), firstPlane,
               planeCount);
}

CMemoryPixmap::CMemoryPixmap(std::int32_t depth, std::int32_t width, std::int32_t height, std::int32_t planes,
                             std::int32_t rowAlignment, std::uint32_t granule)
    : CBasicPixmap(depth, width, height, planes, rowAlignment), granule_(granule) {
  CMemoryPixmap::Reallocate(GetImageBytes());
}

CMemoryPixmap::CMemoryPixmap(const CRectL& bounds, std::int32_t depth, std::int32_t planes, std::int32_t rowAlignment,
                             std::uint32_t granule)
    : CMemoryPixmap(depth, bounds.right - bounds.left, bounds.bottom - bounds.top, planes, rowAlignment, granule) {
  SetOrigin(bounds.left, bounds.top);
}

void CMemoryPixmap::Resize(std::int32_t width, std::int32_t height) {
  if (width == GetWidth() && height == GetHeight()) return;
  CBasicPixmap::Resize(width, height);
  Reallocate(GetImageBytes());
}

void CMemoryPixmap::Reset() {
  CBasicPixmap::Reset();
  if (granule_ != 0 && GetPixelCount() == 0) FreePixels();
}

void CMemoryPixmap::Reallocate(std::int64_t byteLength) {
  const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(byteLength, 0));
  if (granule_ == 0) {
    block_.SetLength(wanted);
    return;
  }
  if (block_.Length() >= wanted) return;
  block_.SetLength((wanted + granule_ - 1) / granule_ * granule_);
}

CDisplayPixmap::CDisplayPixmap(std::int32_t depth, std::int32_t width, std::int32_t height)
    : CBasicPixmap(depth, width, height, 1, kDisplayRowAlignment) {
  block_.SetLength(static_cast<std::size_t>(GetImageBytes()));
}

void CDisplayPixmap::Resize(std::int32_t width, std::int32_t height) {
  if (width == GetWidth() && height == GetHeight()) return;
  CBasicPixmap::Resize(width, height);
  block_.SetLength(static_cast<std::size_t>(GetImageBytes()));
}

}  // namespace Tarvo
