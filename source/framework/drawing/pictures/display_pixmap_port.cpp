// The display pixmap's side of its image port, and the image over its pixels. They live with the port, above the
// pixmaps, because they reach the port and Cairo.
#include <cairo.h>

#include "framework/drawing/pictures/image_port.h"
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

cairo_surface_t* CDisplayPixmap::CreateImage(bool alphaFirst) const {
  constexpr std::int32_t kImageDepth = 32;
  if (GetPlaneCount() != 1 || GetDepth() != kImageDepth || GetBaseAddress() == nullptr) return nullptr;
  if (GetWidth() <= 0 || GetHeight() <= 0) return nullptr;
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      GetBaseAddress(), alphaFirst ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, GetWidth(), GetHeight(), GetRowBytes());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  return image;
}

}  // namespace Tarvo
