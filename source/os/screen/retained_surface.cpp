/*
 * Makes a blank image surface of at least one point each way, paints the old content into it and
 * releases the old surface.
 */
#include "os/screen/retained_surface.h"

#include <algorithm>

namespace Tarvo::os::screen {

cairo_surface_t* RemakeRetainedSurface(cairo_surface_t* old, Size size, int scale) {
  cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(size.width, 1) * scale,
                                                      std::max(size.height, 1) * scale);
  // Set before painting, so the old content keeps its place in points when the scale changes.
  cairo_surface_set_device_scale(fresh, scale, scale);
  if (old != nullptr) {
    cairo_t* cr = cairo_create(fresh);
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(old);
  }
  return fresh;
}

}  // namespace Tarvo::os::screen
