#pragma once
// A monitor of the desktop, in global coordinates.

#include <vector>

#include "os/screen/geometry.h"

namespace Tarvo::os::screen {

struct Monitor {
  Rect geometry{};
  Rect workArea{};  // less panels and docks
  Size millimetres{};
  int scale = 1;
  bool primary = false;
};

// The rectangle moved (and shrunk when it must) to lie inside the work area.
Rect ClampToWorkArea(const Rect& rect, const Rect& workArea);

// The monitor holding most of the rectangle; the primary one when none holds any of it.
const Monitor* MonitorFor(const std::vector<Monitor>& monitors, const Rect& rect);

}  // namespace Tarvo::os::screen
