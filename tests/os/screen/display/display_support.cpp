/*
 * Helpers that let a display test act as user and program at once. Shell commands run on another
 * thread while the main thread turns the event loop, since a command such as xdotool may wait for
 * a window that needs the loop to appear or go. Other helpers compose those commands, pick the
 * toolkit's complaints out of a text and read pixels from a screenshot.
 */
#include "display_support.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

#include "os/clock.h"
#include "os/event_loop.h"

namespace Tarvo::os::screen::testing {

namespace {

// Collects standard output until the command closes it. A pipe that cannot be opened gives an
// empty string, just like a command that prints nothing, and the exit status is dropped.
std::string Capture(const std::string& command) {
  std::string output;
  FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t count = 0;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  pclose(pipe);
  return output;
}

}  // namespace

std::string ToolkitComplaints(const std::string& text) {
  std::string found;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts, ending where the text ends.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find("-WARNING **") != std::string::npos || line.find("-CRITICAL **") != std::string::npos) {
      found += line + "\n";
    }
    start = end + 1;
  }
  return found;
}

bool WaitFor(const std::function<bool()>& condition, double seconds) {
  const double deadline = SecondsSinceBoot() + seconds;
  // The condition is asked before the clock, so one that already holds succeeds without a loop
  // turn, even with zero seconds.
  while (!condition()) {
    if (SecondsSinceBoot() > deadline) return false;
    EventLoop::Main().TakeEvent(0, 0.01);
  }
  return true;
}

bool RunLoopUntil(const std::function<bool()>& condition, double seconds) {
  EventLoop& loop = EventLoop::Main();
  const double deadline = SecondsSinceBoot() + seconds;
  // The loop looks at the condition when it wakes; a quick timer wakes it.
  const EventLoop::TimerId tick = loop.StartRepeatingTimer(0.01, [] {});
  loop.RunUntil([&] { return condition() || SecondsSinceBoot() > deadline; });
  loop.StopTimer(tick);
  // The run ends on the condition or on the deadline, and asking again tells which. The condition
  // must therefore bear being called repeatedly.
  return condition();
}

std::string Shell(const std::string& command, bool turnLoop) {
  // The async policy forces a separate thread; a deferred task would not start until get(), and
  // the wait below would never see it ready.
  std::future<std::string> result = std::async(std::launch::async, Capture, command);
  if (turnLoop) {
    WaitFor([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
  }
  // Blocks until the command ends, even past the 30 seconds above, after which the loop no longer
  // turns.
  return result.get();
}

// The title serves as a regular expression and, like the path, stands in single quotes, so neither
// may contain one.
std::string AnswerOpenPanel(const std::string& title, const std::string& path) {
  const std::string panel = "xdotool search --onlyvisible --name '^" + title + "$'";
  // A mistyped path brings up the toolkit's alert over the panel, which Return dismisses.
  const std::string panelInFront =
      "for j in 1 2 3 4 5 6 7 8 9 10; do [ \"$(xdotool getactivewindow getwindowname)\" = '" + title +
      "' ] && break; xdotool key Return sleep 0.3; done; ";
  // Within a try, Return is pressed up to 20 times, 0.2 seconds apart. "break 2" leaves both loops
  // as soon as the panel is gone, and Escape is sent only if it outlives all five tries.
  return "timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
         "$' windowactivate --sync; xdotool key --delay 40 ctrl+l sleep 0.3; for try in 1 2 3 4 5; do " + panelInFront +
         "xdotool key ctrl+a; xdotool type --delay 20 -- '" + path + "'; for i in $(seq 20); do " + panel +
         " >/dev/null 2>&1 || break 2; xdotool key Return sleep 0.2; done; done; " + panel + " >/dev/null 2>&1 && { " +
         panelInFront + "xdotool key Escape; }; ";
}

std::string ReturnInPanel(const std::string& title) {
  const std::string panel = "xdotool search --onlyvisible --name '^" + title + "$' >/dev/null 2>&1";
  return "timeout 20 xdotool search --sync --onlyvisible --name '^" + title +
         "$' windowactivate --sync >/dev/null 2>&1; for i in $(seq 10); do " + panel +
         " || break; xdotool key Return sleep 0.3; done; " + panel + " && xdotool key Escape; ";
}

// The thread takes its own copy of the command, since the caller's string may be gone before it
// runs. done_ is declared before thread_ and so is initialised before the thread can set it.
CommandBeside::CommandBeside(const std::string& command)
    : thread_([this, command] {
        (void)std::system(command.c_str());
        done_ = true;
      }) {}

// The loop turns while the command ends: it may wait for a window of ours to go, which takes the loop.
CommandBeside::~CommandBeside() {
  WaitFor([this] { return done_.load(); }, 120);
  thread_.join();
}

cairo_surface_t* Screenshot() {
  char name[] = "/tmp/screenshot-XXXXXX";
  const int fd = mkstemp(name);
  // mkstemp is used just to reserve a unique name; the picture goes to that name plus ".png", and
  // both files are removed below.
  if (fd >= 0) close(fd);
  const std::string path = std::string(name) + ".png";
  Shell("import -window root " + path, false);
  cairo_surface_t* const shot = cairo_image_surface_create_from_png(path.c_str());
  std::remove(name);
  std::remove(path.c_str());
  return shot;
}

uint32_t ScreenPixel(cairo_surface_t* shot, int x, int y) {
  cairo_surface_flush(shot);
  // A real answer has a zero top byte, so this value cannot be mistaken for a pixel.
  if (cairo_surface_status(shot) != CAIRO_STATUS_SUCCESS) return 0xDEADBEEF;
  const unsigned char* const data = cairo_image_surface_get_data(shot);
  const int stride = cairo_image_surface_get_stride(shot);
  uint32_t pixel = 0;
  // Rows are stride bytes apart and pixels 4 bytes: with a stride of 7680, point (10, 2) lies at 2
  // x 7680 + 40 = 15400. The point must lie inside the picture, as nothing here checks it.
  std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, sizeof pixel);
  return pixel & 0xFFFFFF;
}

}  // namespace Tarvo::os::screen::testing
