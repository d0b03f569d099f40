// The window side's seam for view input: how a view finds the framework window under a screen position. The
// window layer installs it; without it no window is found.
#pragma once

#include "framework/core/geometry/point.h"

namespace Tarvo {

class CContext;

using WindowAtPoint = CContext* (*)(const CPointD& global);
void SetWindowAtPoint(WindowAtPoint finder);

}  // namespace Tarvo
