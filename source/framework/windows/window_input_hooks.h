// Where the pop-up windows and the tip windows plug into a window's event path. Each hook is optional: without it
// no pop-up is open and no tip window lies under the mouse. Points are global.
#pragma once

#include "framework/core/geometry/point.h"

namespace Tarvo {

class CWindow;

struct WindowInputHooks {
  // Whether the global point lies on the current tip's window.
  bool (*pointOnTip)(const CPointD& global) = nullptr;
  // Pop-ups: whether any is open, whether a press at a global point may go on, and closing them all.
  bool (*anyPopupOpen)() = nullptr;
  bool (*filterPopupMouseDown)(CWindow& window, const CPointD& global) = nullptr;
  void (*closeAllPopups)(bool cancel) = nullptr;
};

// The caller keeps nothing alive: the hooks are copied.
void SetWindowInputHooks(const WindowInputHooks& hooks);
const WindowInputHooks& GetWindowInputHooks();

}  // namespace Tarvo
