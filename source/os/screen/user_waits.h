#pragma once
// Every wait for the user - a window's modal run, an alert, a file panel, a pop-up menu - can be ended from outside
// as if the user had cancelled it. That happens when the process is asked to end (SIGINT, SIGTERM or SIGHUP reach a
// handler that the host installed) and when a window in a modal run is destroyed by someone else. An end asked by a
// signal holds from then on: every wait that starts later ends at once as cancelled too. A lost window ends the
// waits that are up, and later waits run as usual.

#include <cstdint>
#include <functional>

#include "os/screen/library_shared.h"

namespace Tarvo::os::screen {

// One wait while it lasts. `end` makes it return as cancelled; it is called at most once, from the loop, never
// from inside the constructor.
class LV_SCREEN_SHARED UserWait {
 public:
  explicit UserWait(std::function<void()> end);
  ~UserWait();
  UserWait(const UserWait&) = delete;
  UserWait& operator=(const UserWait&) = delete;

 private:
  uint64_t id_;
};

// Ends every wait that is up now as cancelled.
LV_SCREEN_SHARED void CancelUserWaits();
// Whether the process has been asked to end while the screen was in use.
LV_SCREEN_SHARED bool EndRequested();

// While it lives, every wait that starts first asks the host whether it has been asked to stop, and ends at once
// as cancelled when it has: a signal that came before the screen could hear it still ends the dialog.
class ScopedStopQuery {
 public:
  explicit ScopedStopQuery(std::function<bool()> stopRequested);
  ~ScopedStopQuery();
  ScopedStopQuery(const ScopedStopQuery&) = delete;
  ScopedStopQuery& operator=(const ScopedStopQuery&) = delete;

 private:
  std::function<bool()> previous_;
};

// Chains a handler to each handler of SIGINT, SIGTERM and SIGHUP that the host installed; the host's own handler
// runs first, then the waits end. A signal left at its default action or ignored stays as it is.
LV_SCREEN_SHARED void HearEndSignals();
// Gives the host its handlers back.
LV_SCREEN_SHARED void StopHearingEndSignals();

}  // namespace Tarvo::os::screen
