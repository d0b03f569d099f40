#pragma once
// The retained surface behind every window of both backends: an image surface at device scale, remade when the
// content size or the scale changes, keeping what was drawn where it still fits.

#include <cairo.h>

#include "os/screen/geometry.h"
#include "os/screen/library_shared.h"

namespace Tarvo::os::screen {

// A new surface for content of `size` at `scale` with the old one's pixels painted in; the old one is released.
LV_SCREEN_SHARED cairo_surface_t* RemakeRetainedSurface(cairo_surface_t* old, Size size, int scale);

}  // namespace Tarvo::os::screen
