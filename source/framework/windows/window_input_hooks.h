// Where the view input, the trackers, the tips and the pop-up windows plug into a window's event path. Each hook is
// optional: without it the window does nothing at that step (a click is consumed, no tip is hidden, no pop-up is
// open). Points are in the window's coordinates, global ones where named so.
#pragma once

#include "framework/core/geometry/point.h"
#include "os/native_event.h"

namespace Tarvo {

class CWindow;

struct WindowInputHooks {
  // The view input: a press, a release and a movement routed down the window's view tree.
  void (*routeMouseDown)(CWindow& window, const os::NativeEvent& event, const CPointD& where) = nullptr;
  bool (*routeMouseUp)(CWindow& window, const os::NativeEvent& event, const CPointD& where) = nullptr;
  void (*routeMouseMoved)(CWindow& window, const os::NativeEvent& event, const CPointD& where) = nullptr;
  void (*mouseMovedWithin)(CWindow& window, const os::NativeEvent& event, const CPointD& where) = nullptr;
  // The hover view is told that the mouse left and is forgotten.
  void (*mouseExited)(CWindow& window) = nullptr;
  // The current tracker: whether one is tracking, and whether it took the event.
  bool (*trackerIsTracking)() = nullptr;
  bool (*trackerHandleEvent)(const os::NativeEvent& event) = nullptr;
  void (*trackerAbort)() = nullptr;
  // Tips: hide the current one; whether the global point lies on the tip's window.
  void (*hideCurrentTip)() = nullptr;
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
