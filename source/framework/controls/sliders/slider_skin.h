// The look's faces of the slider parts and the angle dial, drawn with vector paths in theme colours into a port in
// its view's coordinates and clipped to the port's clip: the capsule of a slider track, the pentagon of a slider
// thumb, and the circle and dot of a dial.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CSystemPort;

// A capsule along the longer side of the rectangle.
void DrawSliderTrackFace(CSystemPort& port, const CRectL& rect);
// A thumb pointing up (the thumb of a horizontal slider; down when flipped) or left (right when flipped).
void DrawSliderThumbFace(CSystemPort& port, const CRectL& rect, bool pointsVertically, bool flipped);
// A one-pixel circle inside the square at (left + 1, top + 1) of side height - 2, and a 4 x 4 dot centred on the
// indicator point.
void DrawAngleDialFace(CSystemPort& port, const CRectL& rect, const CPointL& indicator);

}  // namespace Tarvo
