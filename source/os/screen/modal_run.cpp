/*
 * Runs a nested main event loop until the window's record is marked as ended. Each record lives on
 * the stack of its RunModal call, and a map by window id lets EndModal find it.
 */
#include "os/screen/modal_run.h"

#include <map>

#include "os/event_loop.h"
#include "os/screen/user_waits.h"

namespace Tarvo::os::screen {

namespace {

struct RunRecord {
  bool ended = false;
  int code = 0;
};

std::map<uintptr_t, RunRecord*>& Runs() {
  static std::map<uintptr_t, RunRecord*> runs;
  return runs;
}

}  // namespace

int RunModal(const Window& window) {
  RunRecord record;
  auto& runs = Runs();
  // A second run of the same window covers the first one's record, so EndModal reaches the newest;
  // the outer record is put back afterwards.
  RunRecord* const outer = runs.count(window.Id()) != 0 ? runs[window.Id()] : nullptr;
  runs[window.Id()] = &record;
  const UserWait wait([&record] {
    record.ended = true;
    record.code = kCancelledFromOutside;
    EventLoop::Main().Wake();
  });
  EventLoop::Main().RunUntil([&record] { return record.ended; });
  if (outer != nullptr) {
    runs[window.Id()] = outer;
  } else {
    runs.erase(window.Id());
  }
  return record.code;
}

void EndModal(const Window& window, int code) {
  const auto found = Runs().find(window.Id());
  if (found == Runs().end()) return;
  found->second->ended = true;
  found->second->code = code;
  EventLoop::Main().Wake();
}

// Stays true after EndModal until RunModal itself returns, as only that removes the record.
bool IsInModalRun(const Window& window) { return Runs().count(window.Id()) != 0; }

}  // namespace Tarvo::os::screen
