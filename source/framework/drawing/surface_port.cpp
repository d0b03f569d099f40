#include "framework/drawing/surface_port.h"

namespace Tarvo {
namespace {

// A copy of an image surface's pixels with the same device scale; null for any other kind of surface.
cairo_surface_t* SnapshotImageSurface(cairo_surface_t* surface) {
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_surface_flush(surface);
  cairo_surface_t* snapshot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                         cairo_image_surface_get_height(surface));
  cairo_t* copier = cairo_create(snapshot);
  double scaleX = 1;
  double scaleY = 1;
  cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
  // Pixel for pixel: one unit of the source covers as many pixels of the snapshot as of the source.
  cairo_scale(copier, scaleX, scaleY);
  cairo_set_operator(copier, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(copier, surface, 0, 0);
  cairo_paint(copier);
  cairo_destroy(copier);
  cairo_surface_set_device_scale(snapshot, scaleX, scaleY);
  return snapshot;
}

}  // namespace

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

cairo_surface_t* CSurfacePort::CreateImage(bool copy) {
  if (!copy) return cairo_surface_reference(surface_);
  return SnapshotImageSurface(surface_);
}

}  // namespace Tarvo
