// The Shear dialog's curve view: the 128-unit box on white with a black frame, a dotted grid at the quarters, the
// smoothed curve one dot per row and a 5 x 5 square at each control point, drawn straight into the view's port.
#pragma once

#include "framework/core/geometry/rect.h"

namespace Tarvo {
class CSystemPort;
}  // namespace Tarvo

namespace Project {

struct ShearEngine;

// The dotted lines at 32, 64 and 96 across and down the box, drawn to 130; the port is left with a plain pen.
void DrawShearGrid(Tarvo::CSystemPort& port);

// The whole view for the engine's curve; bounds are the view's, the box's top left corner at (0, 0).
void ShearDrawCurve(Tarvo::CSystemPort& port, const Tarvo::CRectL& bounds, const ShearEngine& engine);

}  // namespace Project
