#pragma once
// The GTK backend on X11: started on first need, never unloaded.

#include <memory>

#include "os/screen/screen.h"

namespace Tarvo::os::screen {

// The screen on the X display that DISPLAY names; null when GTK cannot open it.
std::unique_ptr<Screen> StartGtkScreen();
// Removes the timers, idle calls and handlers that the backend installed.
void StopGtkCallbacks();

}  // namespace Tarvo::os::screen
