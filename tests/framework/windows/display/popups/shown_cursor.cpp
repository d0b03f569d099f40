/*
 * Opens its own display connection for one XFixes read of the cursor image and closes it again;
 * without a connection or an image the result is an empty vector.
 */
#include "framework/windows/display/popups/shown_cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstddef>

namespace Tarvo {

std::vector<unsigned long> ShownCursor() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return {};
  std::vector<unsigned long> pixels;
  if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
    pixels.assign(image->pixels, image->pixels + static_cast<std::size_t>(image->width) * image->height);
    pixels.push_back(image->width);
    pixels.push_back(image->height);
    XFree(image);
  }
  XCloseDisplay(display);
  return pixels;
}

}  // namespace Tarvo
