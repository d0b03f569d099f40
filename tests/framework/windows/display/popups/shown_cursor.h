// What the X server shows as the mouse cursor, read apart from the tests so that the X headers' macros stay out.
#pragma once

#include <vector>

namespace Tarvo {

// The cursor's pixels followed by its width and height; empty when the display cannot be read.
std::vector<unsigned long> ShownCursor();

}  // namespace Tarvo
