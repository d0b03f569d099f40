#pragma once
// Modal runs for windows: each is a nested run of the main event loop that only its own window ends. Ending the
// run of a window that is not the innermost one lets the inner runs go on; its own run returns once they end.

#include "os/screen/library_shared.h"
#include "os/screen/window.h"

namespace Tarvo::os::screen {

// What a run answers when it was ended from outside (user_waits.h) rather than by EndModal.
constexpr int kCancelledFromOutside = 0;

// Runs until EndModal(window); answers the code given there.
int RunModal(const Window& window);
// Ends the window's run with a code; nothing when the window has no run.
void EndModal(const Window& window, int code);
LV_SCREEN_SHARED bool IsInModalRun(const Window& window);

}  // namespace Tarvo::os::screen
