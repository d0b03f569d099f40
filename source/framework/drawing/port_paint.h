// How the port's paint state reaches Cairo: the source and operator of a fill or stroke, and the stroke's width,
// which never falls below one device pixel.
#pragma once

#include <cairo.h>

#include "framework/drawing/system_port.h"

namespace Tarvo {

// A distance in user units as device pixels of the context's target, through the transform and the surface's
// device scale.
void UserToDevicePixels(cairo_t* context, double& dx, double& dy);

// Sets the source and operator for filling; exclusive-or draws white with the difference operator, so that an
// inverted pixel stays opaque.
void PrepareFill(cairo_t* context, const CPaintState& paint);
// The same for stroking, with the line width and dash; answers the line width in use.
double PrepareStroke(cairo_t* context, const CPaintState& paint);

}  // namespace Tarvo
