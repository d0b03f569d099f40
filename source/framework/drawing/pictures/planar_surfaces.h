// Planar 8-bit pixmaps as Cairo image surfaces: the pixels of a picture or pixmap to draw (premultiplied, by the
// number of planes: gray, gray and alpha, RGB, RGB and alpha), and the last plane of a mask as alpha.
#pragma once

#include <cairo.h>

#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CPixmap;

// The part of the pixmap under the rectangle (pixmap coordinates); null for an empty part, a depth other than 8
// bits or a plane count other than 1 to 4. The caller destroys the surface.
cairo_surface_t* MakeColourSurface(const CPixmap& pixmap, const CRectL& rect);
// An alpha-only surface of the pixmap's last plane, inverted on request; null as above.
cairo_surface_t* MakeMaskSurface(const CPixmap& pixmap, const CRectL& rect, bool invert);

}  // namespace Tarvo
