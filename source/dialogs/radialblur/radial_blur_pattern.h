// The Radial Blur dialog's picture: a white square with a black frame, a small mark at the blur centre and, on a
// grid of points round it, short arcs for a spin or short radial strokes for a zoom, longer as the amount grows.
// The quality does not change it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {
class CSystemPort;
}

namespace Project {

// One polyline of the pattern, in the view's units.
using RadialBlurStroke = std::vector<Tarvo::CPointL>;

// Every stroke of the pattern round (h, v): 480 polylines of five points for a spin (method 0), 480 segments for
// a zoom (method 1), none for any other method.
std::vector<RadialBlurStroke> RadialBlurPatternStrokes(std::int16_t method, std::int32_t amount, std::int32_t h,
                                                       std::int32_t v);

struct RadialBlurPicture {
  std::int16_t method = 0;
  std::int32_t amount = 0;
  std::int32_t centreH = 0;
  std::int32_t centreV = 0;
};

// Fills the update rectangle (within the image rectangle) white and frames the view's image rectangle, so that a
// partial redraw leaves no box inside the picture; then the centre mark and the strokes.
void DrawRadialBlurPattern(Tarvo::CSystemPort& port, const Tarvo::CRectL& imageRect, const Tarvo::CRectL& update,
                           const RadialBlurPicture& picture);

}  // namespace Project
