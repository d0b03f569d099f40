/*
 * Carries a paint state into a Cairo context just before drawing. Both Prepare functions set the
 * source and operator every time, so nothing from an earlier drawing lingers.
 */
#include "framework/drawing/port_paint.h"

#include <algorithm>
#include <cmath>

namespace Tarvo {
namespace {

void SetSource(cairo_t* context, const RGBAColor& color, BlendMode blend) {
  switch (blend) {
    case BlendMode::kExclusiveOr:
      // Only the alpha is taken from the paint; the colour has no effect in this mode.
      cairo_set_source_rgba(context, 1, 1, 1, color.alpha);
      cairo_set_operator(context, CAIRO_OPERATOR_DIFFERENCE);
      return;
    case BlendMode::kCopy:
      cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
      break;
    default:
      cairo_set_operator(context, CAIRO_OPERATOR_OVER);
      break;
  }
  cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

// The width in user units of one device pixel.
double DevicePixel(cairo_t* context) {
  double dx = 1;
  double dy = 0;
  UserToDevicePixels(context, dx, dy);
  const double scale = std::hypot(dx, dy);
  // At a scale of 2 a device pixel is 0.5 units wide. A transform that collapses the x direction
  // gives 0, and 1 avoids the division.
  return scale > 0 ? 1 / scale : 1;
}

}  // namespace

void UserToDevicePixels(cairo_t* context, double& dx, double& dy) {
  cairo_user_to_device_distance(context, &dx, &dy);
  double scaleX = 1;
  double scaleY = 1;
  cairo_surface_get_device_scale(cairo_get_target(context), &scaleX, &scaleY);
  // Cairo's distance conversion leaves out the surface's device scale, so it is applied here.
  dx *= scaleX;
  dy *= scaleY;
}

void PrepareFill(cairo_t* context, const CPaintState& paint) { SetSource(context, paint.fill, paint.blendMode); }

double PrepareStroke(cairo_t* context, const CPaintState& paint) {
  SetSource(context, paint.stroke, paint.blendMode);
  const double width = std::max(paint.lineWidth, DevicePixel(context));
  cairo_set_line_width(context, width);
  if (paint.dashLengths.size() >= 2) {
    cairo_set_dash(context, paint.dashLengths.data(), static_cast<int>(paint.dashLengths.size()), paint.dashPhase);
  } else {
    // The context keeps its dash between strokes, so a solid line has to clear it.
    cairo_set_dash(context, nullptr, 0, 0);
  }
  return width;
}

}  // namespace Tarvo
