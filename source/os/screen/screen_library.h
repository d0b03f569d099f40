#pragma once
// The window system's code (os/screen/gtk/) is a library of its own, lumenvale-screen.so beside the module, which
// this layer loads when the first screen is asked for with a display named: a run that shows nothing never loads
// the toolkit. A program that links that code in (the display tests) starts it directly.
//
// The library calls back into this layer (the event loop, the clock, the timing marks, the modal runs, the text
// helpers); the functions it uses are marked LV_SCREEN_SHARED, and before the library is loaded the object that
// holds this layer is made visible to it.

#include "os/screen/library_shared.h"
#include "os/screen/screen.h"

extern "C" {
// The screen on the display that DISPLAY names, owned by the caller; null when the toolkit cannot open it.
LV_SCREEN_SHARED Tarvo::os::screen::Screen* LumenvaleScreenStart();
// Removes the timers, idle calls and handlers that the library installed.
LV_SCREEN_SHARED void LumenvaleScreenStop();
}
