#pragma once
// Marks what the window system's library (screen_library.h) calls back in this layer: the object that loads the
// library makes these visible to it.
#define LV_SCREEN_SHARED __attribute__((visibility("default")))
