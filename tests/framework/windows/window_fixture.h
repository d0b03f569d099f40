// Windows on the offscreen twin: one monitor whose usable area is 1000 x 800 at the origin, titled windows with a
// 24-pixel title bar, the builders linked, and the services ended after each test so that every test starts with
// a fresh desktop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/services/service.h"
#include "framework/views/mouse_event.h"
#include "framework/views/pane.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/offscreen/offscreen_screen.h"
#include "os/screen/offscreen/offscreen_window.h"

namespace Tarvo::testing {

inline os::screen::OffscreenOptions SmallDesktop() {
  os::screen::OffscreenOptions options;
  options.monitor = {{0, 0, 1000, 800}, {0, 0, 1000, 800}, {264, 211}, 1, true};
  return options;
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : twin_(SmallDesktop()), installed_(twin_) {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    SetWindowInputHooks({});
  }
  ~WindowTest() override {
    SetWindowInputHooks({});
    os::EventLoop::Main().DiscardEvents();
    ShutdownServices();
  }

  static os::screen::OffscreenWindow& Screen(const CWindow& window) {
    return static_cast<os::screen::OffscreenWindow&>(*window.GetNSWindow()->GetScreenWindow());
  }

  // A mouse or key event at a global point, aimed at the window.
  static os::NativeEvent EventAt(const CWindow& window, os::NativeEventType type, double x, double y) {
    os::NativeEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.window = window.GetNSWindow()->GetScreenWindow()->Id();
    event.clickCount = 1;
    return event;
  }

  // Runs the steps one per loop turn, from a timer, so that each may start or end a nested run.
  void RunSteps(std::vector<std::function<void()>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    os::EventLoop& loop = os::EventLoop::Main();
    timer_ = loop.StartRepeatingTimer(0.001, [this] {
      if (next_ >= steps_.size()) return;
      const std::size_t step = next_++;
      steps_[step]();
    });
  }
  void StopSteps() { os::EventLoop::Main().StopTimer(timer_); }

  os::screen::OffscreenScreen twin_;

 private:
  os::screen::ScopedScreen installed_;
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
  os::EventLoop::TimerId timer_ = 0;
};

// A pane that records the presses and releases routed to it, with its window and the point in its coordinates.
class ClickPane : public CPane {
 public:
  struct Press {
    CWindow* window;
    CPointD where;
  };
  ClickPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void Click(const CMouseClick& click) override { Presses().push_back({GetWindow(), click.where}); }
  void ClickUp(const CMouseClick&) override { ++Releases(); }
  static std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
  }
  static int& Releases() {
    static int releases = 0;
    return releases;
  }
};

// A plain document window made in code, with the features given.
inline std::unique_ptr<CWindow> MakeWindow(std::int32_t kind, std::uint32_t features,
                                           const CWindowState& state = CWindowState()) {
  return std::make_unique<CWindow>(nullptr, kind, features, state, 0, false);
}

}  // namespace Tarvo::testing
