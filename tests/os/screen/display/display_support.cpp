#include "display_support.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>

#include "os/clock.h"
#include "os/event_loop.h"

namespace Tarvo::os::screen::testing {

namespace {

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

bool WaitFor(const std::function<bool()>& condition, double seconds) {
  const double deadline = SecondsSinceBoot() + seconds;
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
  return condition();
}

std::string Shell(const std::string& command, bool turnLoop) {
  std::future<std::string> result = std::async(std::launch::async, Capture, command);
  if (turnLoop) {
    WaitFor([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30);
  }
  return result.get();
}

cairo_surface_t* Screenshot() {
  char name[] = "/tmp/screenshot-XXXXXX";
  const int fd = mkstemp(name);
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
  if (cairo_surface_status(shot) != CAIRO_STATUS_SUCCESS) return 0xDEADBEEF;
  const unsigned char* const data = cairo_image_surface_get_data(shot);
  const int stride = cairo_image_surface_get_stride(shot);
  uint32_t pixel = 0;
  std::memcpy(&pixel, data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, sizeof pixel);
  return pixel & 0xFFFFFF;
}

}  // namespace Tarvo::os::screen::testing
