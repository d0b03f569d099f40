#pragma once
// What the controls' display tests share: waiting for a condition while the display's events go to the windows,
// the screen points handed to xdotool, and a fixture that sets up the process and the builders a window of
// controls needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/core/geometry/point.h"
#include "framework/core/services/service.h"
#include "framework/views/view.h"
#include "framework/views/view_builders.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo::testing {

// Hands the display's events to the windows while waiting, as the host's event loop does; answers the condition.
inline bool WaitFor(const std::function<bool()>& condition, double seconds = 10) {
  return os::screen::testing::WaitFor(
      [&] {
        while (auto event = os::EventLoop::Main().TakeEvent(os::kAnyEventMask, 0))
          os::EventLoop::Main().Dispatch(*event);
        return condition();
      },
      seconds);
}

using os::screen::testing::RunLoopUntil;

// "x y" for xdotool.
inline std::string At(std::int32_t x, std::int32_t y) { return std::to_string(x) + " " + std::to_string(y); }
inline std::string At(const CPointD& point) { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }

// One xdotool call per step: a synchronous move chained after a press in one call can stall.
inline void Xdo(const std::vector<std::string>& steps) {
  for (const std::string& step : steps) os::screen::testing::Shell("xdotool " + step);
}

// The screen point of a view's point, through the window's content rectangle.
inline CPointD OnScreen(const CView& view, double x, double y) {
  CPointL point{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  view.LocalToContext(point);
  CRectL content;
  view.GetWindow()->GetContentRect(content);
  return {static_cast<double>(content.left + point.x), static_cast<double>(content.top + point.y)};
}

// The process of the picture tests and the builders of views, windows and controls; the services are shut down
// afterwards. It does not start the toolkit, so that a test may set its scale first.
class ControlDisplayTest : public ::testing::Test {
 protected:
  ControlDisplayTest() {
    SetProcess(&Process());
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    LinkControlBuilders();
  }
  ~ControlDisplayTest() override { ShutdownServices(); }
};

}  // namespace Tarvo::testing
