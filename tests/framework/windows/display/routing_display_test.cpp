// The routing script under the display rig: each step becomes xdotool input at the same content points.
#include <gtest/gtest.h>

#include <string>

#include "../routing_script.h"
#include "display_support.h"
#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo::testing {
namespace {

using os::screen::testing::Shell;

class RoutingOnDisplay : public ::testing::Test {
 protected:
  RoutingOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  // The window goes first, while the services still run; the events left in the queue are then
  // discarded so that a later loop turn does not dispatch them.
  ~RoutingOnDisplay() override {
    window.reset();
    os::EventLoop::Main().DiscardEvents();
    ShutdownServices();
  }

  // Turns a content point into the screen coordinates xdotool takes: with the content at left 200
  // and top 100, (10, 20) gives "210 120". The content rectangle must have been read from the
  // window before this is called.
  std::string At(std::int32_t x, std::int32_t y) const {
    return std::to_string(content.left + x) + " " + std::to_string(content.top + y);
  }
  // One xdotool call per step, each move synchronous, so that every event has arrived before the next is made.
  void Play(const RoutingStep& step) {
    switch (step.kind) {
      case RoutingStep::kClick:
        Shell("xdotool mousemove --sync " + At(step.x, step.y));
        Shell("xdotool click 1");
        break;
      case RoutingStep::kDoubleClick:
        Shell("xdotool mousemove --sync " + At(step.x, step.y));
        Shell("xdotool click --repeat 2 --delay 60 1");
        break;
      case RoutingStep::kWheelDown:
        Shell("xdotool mousemove --sync " + At(step.x, step.y));
        Shell("xdotool click 5");
        break;
      // The pointer travels in two moves while the button is down. From (10, 10) it passes (310,
      // 210), still within the 320 wide content, and is released at (610, 410), beyond its right
      // edge.
      case RoutingStep::kDragFarOutside:
        Shell("xdotool mousemove --sync " + At(step.x, step.y));
        Shell("xdotool mousedown 1");
        Shell("xdotool mousemove --sync " + At(step.x + 300, step.y + 200));
        Shell("xdotool mousemove --sync " + At(step.x + 600, step.y + 400));
        Shell("xdotool mouseup 1");
        break;
      case RoutingStep::kKey:
        Shell(std::string("xdotool key ") + step.key);
        break;
    }
  }
  // Each poll empties the event queue before it asks the condition, so the condition judges the
  // state after the events that had arrived were dispatched.
  static bool Deliver(const std::function<bool()>& condition) {
    return os::screen::testing::WaitFor([&] {
      while (auto event = os::EventLoop::Main().TakeEvent(os::kAnyEventMask, 0)) os::EventLoop::Main().Dispatch(*event);
      return condition();
    });
  }

  CProcess process;  // trackers follow the mouse only inside a running process
  // Declared after the process, so the process exists before the window is built.
  std::unique_ptr<CWindow> window = std::make_unique<CWindow>(
      nullptr, kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{200, 100, 520, 380}), 0, false);
  CRectL content;
};

TEST_F(RoutingOnDisplay, TheScriptRoutesAsOnTheOffscreenTwin) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  RoutingLog log;
  RoutingScene scene(*window, log);
  window->CExecutable::Open();
  scene.AddButtons();
  window->SetTitle("routing");
  window->InitializeTree();
  // Every poll reads the content rectangle again, so once this passes At works from the placed
  // window; 320 is the requested width, 520 - 200.
  ASSERT_TRUE(Deliver([&] {
    window->GetContentRect(content);
    return content.Width() == 320 && window->GetNSWindow()->IsKeyWindow() && scene.TargetStop() == 1;
  })) << "the window that becomes key hands the keyboard to its first tab stop";
  PlayRouting(
      scene, log, [this](const RoutingStep& step) { Play(step); },
      [](const std::function<bool()>& condition) { return Deliver(condition); });
  EXPECT_EQ(log, ExpectedRouting());
}

}  // namespace
}  // namespace Tarvo::testing
