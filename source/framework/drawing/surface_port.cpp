#include "framework/drawing/surface_port.h"

namespace Tarvo {

CSurfacePort::CSurfacePort(cairo_surface_t* surface)
    : surface_(cairo_surface_reference(surface)), context_(cairo_create(surface)) {
  ClipToFrame();
}

CSurfacePort::~CSurfacePort() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

void CSurfacePort::GetPortBounds(CRectL& out) {
  double scaleX = 1;
  double scaleY = 1;
  cairo_surface_get_device_scale(surface_, &scaleX, &scaleY);
  const int width = cairo_image_surface_get_width(surface_);
  const int height = cairo_image_surface_get_height(surface_);
  out = ToRectL(0, 0, width / scaleX, height / scaleY);
}

}  // namespace Tarvo
