#include "os/screen/user_waits.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <utility>
#include <vector>

namespace Tarvo::os::screen {

namespace {

struct Waits {
  uint64_t nextId = 1;
  std::map<uint64_t, std::function<void()>> ends;  // the waits that are up and not yet ended
  std::function<bool()> stopRequested;             // the host's answer, while a ScopedStopQuery lives
};

Waits& State() {
  static Waits* const waits = new Waits();  // used up to the end of the process
  return *waits;
}

// Ends one wait, once.
void End(uint64_t id) {
  auto& ends = State().ends;
  const auto found = ends.find(id);
  if (found == ends.end()) return;
  const std::function<void()> end = std::move(found->second);
  ends.erase(found);
  if (end) end();
}

gboolean EndLater(gpointer data) {
  End(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(data)));
  return G_SOURCE_REMOVE;
}

// The signals that ask the process to end, and what the host had installed for each.
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kEndSignalCount = 3;

struct Hearing {
  bool installed[kEndSignalCount] = {};
  struct sigaction previous[kEndSignalCount] = {};
  int pipe[2] = {-1, -1};  // the handler writes a byte, the loop reads it
  guint watch = 0;
};

Hearing gHearing;
volatile std::sig_atomic_t gEndSignalled = 0;

int IndexOf(int signal) {
  for (int i = 0; i < kEndSignalCount; ++i)
    if (kEndSignals[i] == signal) return i;
  return -1;
}

// Async-signal-safe: the host's handler, a flag, a byte into the pipe.
extern "C" void OnEndSignal(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  const int index = IndexOf(signal);
  if (index >= 0) {
    const struct sigaction& previous = gHearing.previous[index];
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
      previous.sa_sigaction(signal, info, context);
    } else {
      previous.sa_handler(signal);
    }
  }
  gEndSignalled = 1;
  if (gHearing.pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(gHearing.pipe[1], &byte, 1);
  }
  errno = savedErrno;
}

gboolean OnEndSignalHeard(gint fd, GIOCondition, gpointer) {
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  CancelUserWaits();
  return G_SOURCE_CONTINUE;
}

bool IsHandlerOfTheHost(const struct sigaction& action) {
  if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

}  // namespace

UserWait::UserWait(std::function<void()> end) : id_(State().nextId++) {
  State().ends.emplace(id_, std::move(end));
  const bool hostStops = State().stopRequested && State().stopRequested();
  if (EndRequested() || hostStops) g_idle_add_full(G_PRIORITY_HIGH, EndLater, reinterpret_cast<gpointer>(id_), nullptr);
}

UserWait::~UserWait() { State().ends.erase(id_); }

ScopedStopQuery::ScopedStopQuery(std::function<bool()> stopRequested)
    : previous_(std::exchange(State().stopRequested, std::move(stopRequested))) {}

ScopedStopQuery::~ScopedStopQuery() { State().stopRequested = std::move(previous_); }

void CancelUserWaits() {
  std::vector<uint64_t> ids;
  for (const auto& [id, end] : State().ends) ids.push_back(id);
  // The innermost first, so that each outer wait returns into a caller whose own wait has already ended.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) End(*it);
}

bool EndRequested() { return gEndSignalled != 0; }

void HearEndSignals() {
  if (gHearing.pipe[0] < 0 && pipe2(gHearing.pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    gHearing.pipe[0] = gHearing.pipe[1] = -1;
    return;
  }
  if (gHearing.watch == 0)
    gHearing.watch = g_unix_fd_add_full(G_PRIORITY_HIGH, gHearing.pipe[0], G_IO_IN, OnEndSignalHeard, nullptr, nullptr);
  for (int i = 0; i < kEndSignalCount; ++i) {
    struct sigaction current {};
    if (gHearing.installed[i]) continue;
    if (sigaction(kEndSignals[i], nullptr, &current) != 0 || !IsHandlerOfTheHost(current)) continue;
    struct sigaction ours {};
    ours.sa_sigaction = OnEndSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    gHearing.previous[i] = current;
    if (sigaction(kEndSignals[i], &ours, nullptr) == 0) gHearing.installed[i] = true;
  }
}

void StopHearingEndSignals() {
  for (int i = 0; i < kEndSignalCount; ++i) {
    if (!gHearing.installed[i]) continue;
    struct sigaction current {};
    // A handler that the host installed since stays.
    if (sigaction(kEndSignals[i], nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) != 0 &&
        current.sa_sigaction == OnEndSignal) {
      sigaction(kEndSignals[i], &gHearing.previous[i], nullptr);
    }
    gHearing.installed[i] = false;
  }
  if (gHearing.watch != 0) g_source_remove(gHearing.watch);
  gHearing.watch = 0;
}

}  // namespace Tarvo::os::screen
