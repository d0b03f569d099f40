#pragma once
// A mouse cursor: one of the system's shapes, or an image with a hot spot. One cursor is current for all windows.

#include <cairo.h>

namespace Tarvo::os::screen {

enum class StandardCursor { kArrow, kIBeam, kWait, kCrosshair, kPointingHand, kNotAllowed };

class Cursor {
 public:
  virtual ~Cursor() = default;
};

struct CursorImage {
  cairo_surface_t* image = nullptr;  // an ARGB32 image surface; borrowed
  int scale = 1;                     // device pixels per cursor pixel in the image
  double hotX = 0;                   // in cursor pixels
  double hotY = 0;
};

}  // namespace Tarvo::os::screen
