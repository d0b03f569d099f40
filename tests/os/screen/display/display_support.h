#pragma once
// What the display tests share: waiting for a condition while the loop turns, shell commands run beside the loop,
// and screen pixels from a screenshot.

#include <cairo.h>

#include <functional>
#include <string>

namespace Tarvo::os::screen::testing {

// Turns the main loop until the condition holds or `seconds` pass; answers the condition.
bool WaitFor(const std::function<bool()>& condition, double seconds = 10);

// Runs the main loop itself, its timers and the dispatch of queued input to the windows included, until the
// condition holds or `seconds` pass; answers the condition.
bool RunLoopUntil(const std::function<bool()>& condition, double seconds = 10);

// Runs a command in the shell and answers its standard output. The loop turns meanwhile unless `turnLoop` is
// false (for a screenshot that must show what was pushed without a loop turn).
std::string Shell(const std::string& command, bool turnLoop = true);

// A screenshot of the whole display; the caller destroys it.
cairo_surface_t* Screenshot();

// The pixel at a screen point as 0xRRGGBB.
uint32_t ScreenPixel(cairo_surface_t* shot, int x, int y);

}  // namespace Tarvo::os::screen::testing
