// The display pixmap's side of its image port, and the image over its pixels. They live with the port, above the
// pixmaps, because they reach the port and Cairo.
#include <cairo.h>

#include <cstring>

#include "framework/drawing/pictures/image_port.h"
#include "framework/drawing/pictures/pixel_layouts.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

void CDisplayPixmap::SetPort(CImagePort* port) {
  if (port == port_) return;
  if (port_ != nullptr) {
    port_->SetPixmap(nullptr);
    block_.Free();
  }
  port_ = port;
  if (port == nullptr) return;
  block_.SetLength(static_cast<std::size_t>(GetImageBytes()));
  port->SetPixmap(this);
}

namespace {

// An opaque copy of 8-bit grey or 24-bit colour pixels: Cairo has no such format to lay over them.
cairo_surface_t* CopyPixels(const CDisplayPixmap& pixmap, PixelLayout layout) {
  const std::int32_t width = pixmap.GetWidth();
  const std::int32_t height = pixmap.GetHeight();
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  unsigned char* data = cairo_image_surface_get_data(image);
  const std::int32_t stride = cairo_image_surface_get_stride(image);
  const std::int32_t pixelBytes = pixmap.GetDepth() / 8;
  for (std::int32_t y = 0; y < height; ++y) {
    const std::uint8_t* from = pixmap.GetBaseAddress() + static_cast<std::ptrdiff_t>(y) * pixmap.GetRowBytes();
    unsigned char* to = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (std::int32_t x = 0; x < width; ++x, from += pixelBytes, to += 4) {
      const std::uint32_t word = PixelToWord(layout, from);
      std::memcpy(to, &word, sizeof word);
    }
  }
  cairo_surface_mark_dirty(image);
  return image;
}

}  // namespace

cairo_surface_t* CDisplayPixmap::CreateImage(bool alphaFirst) const {
  constexpr std::int32_t kWordDepth = 32;
  constexpr std::int32_t kGreyDepth = 8;
  constexpr std::int32_t kColourDepth = 24;
  if (GetPlaneCount() != 1 || GetBaseAddress() == nullptr || GetWidth() <= 0 || GetHeight() <= 0) return nullptr;
  if (port_ != nullptr) port_->WritePixels();
  if (GetDepth() == kGreyDepth) return CopyPixels(*this, PixelLayout::kGrey8);
  if (GetDepth() == kColourDepth) return CopyPixels(*this, PixelLayout::kColour24);
  if (GetDepth() != kWordDepth) return nullptr;
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      GetBaseAddress(), alphaFirst ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, GetWidth(), GetHeight(), GetRowBytes());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  return image;
}

}  // namespace Tarvo
