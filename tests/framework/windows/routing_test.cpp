// The routing script on the offscreen twin: each step becomes the events the toolkit would queue for it.
#include <gtest/gtest.h>

#include "framework/core/process/process.h"
#include "os/native_event.h"
#include "routing_script.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

using os::NativeEventType;

// Each routing step becomes native events injected into twin_, and nothing is handled until
// Deliver drains the loop. Step coordinates are relative to the content area, so content must be
// filled by GetContentRect before the first Play; while it is still default, the clicks would land
// elsewhere on the screen.
class RoutingOffscreen : public WindowTest {
 protected:
  void Mouse(NativeEventType type, double x, double y) {
    os::NativeEvent event = EventAt(*window, type, content.left + x, content.top + y);
    // Presses and drags carry pressure 1, the release 0.
    event.pressure = type == NativeEventType::kLeftMouseUp ? 0 : 1;
    twin_.Inject(event);
  }
  // A key step is a down and an up event with the same code, character and modifiers. A name that
  // is not in kCodes injects nothing, so a new key in the script needs a row here.
  void Key(const std::string& name) {
    struct Code {
      const char* name;
      std::uint16_t code;
      char16_t character;
      std::uint32_t modifiers;
    };
    static constexpr Code kCodes[] = {{"Tab", 48, 9, 0},
                                      {"shift+Tab", 48, 9, os::native_modifier::kShift},
                                      {"Return", 36, 13, 0},
                                      {"Escape", 53, 27, 0}};
    for (const Code& c : kCodes) {
      if (name != c.name) continue;
      for (const NativeEventType type : {NativeEventType::kKeyDown, NativeEventType::kKeyUp}) {
        os::NativeEvent event = EventAt(*window, type, 0, 0);
        event.keyCode = c.code;
        event.character = c.character;
        event.characterIgnoringModifiers = c.character;
        event.modifierFlags = c.modifiers;
        twin_.Inject(event);
      }
    }
  }
  void Play(const RoutingStep& step) {
    switch (step.kind) {
      case RoutingStep::kClick:
        Mouse(NativeEventType::kLeftMouseDown, step.x, step.y);
        Mouse(NativeEventType::kLeftMouseUp, step.x, step.y);
        break;
      case RoutingStep::kDoubleClick:
        for (int i = 0; i < 2; ++i) {
          Mouse(NativeEventType::kLeftMouseDown, step.x, step.y);
          Mouse(NativeEventType::kLeftMouseUp, step.x, step.y);
        }
        break;
      case RoutingStep::kWheelDown: {
        os::NativeEvent wheel =
            EventAt(*window, NativeEventType::kScrollWheel, content.left + step.x, content.top + step.y);
        wheel.deltaY = -0.1;
        twin_.Inject(wheel);
        break;
      }
      case RoutingStep::kDragFarOutside:
        Mouse(NativeEventType::kLeftMouseDown, step.x, step.y);
        // The window's state rectangle is 320 by 280, so a release 600 to the right and 400 down
        // is outside it for any start inside it.
        Mouse(NativeEventType::kLeftMouseDragged, step.x + 300, step.y + 200);
        Mouse(NativeEventType::kLeftMouseDragged, step.x + 600, step.y + 400);
        Mouse(NativeEventType::kLeftMouseUp, step.x + 600, step.y + 400);
        break;
      case RoutingStep::kKey:
        Key(step.key);
        break;
    }
  }
  bool Deliver(const std::function<bool()>& condition) {
    // Each turn empties the queue without waiting, then gives the loop up to a millisecond with an
    // empty event mask. The turn limit bounds an unmet condition to about two seconds of such
    // waits, and the last check lets a success on the final turn count.
    for (int turn = 0; turn < 2000 && !condition(); ++turn) {
      while (auto event = os::EventLoop::Main().TakeEvent(os::kAnyEventMask, 0)) os::EventLoop::Main().Dispatch(*event);
      if (!condition()) os::EventLoop::Main().TakeEvent(0, 0.001);
    }
    return condition();
  }

  CProcess process;  // trackers follow the mouse only inside a running process
  // Declared after process, so it is destroyed first, while the process still exists.
  std::unique_ptr<CWindow> window =
      MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{200, 100, 520, 380}));
  CRectL content;
};

TEST_F(RoutingOffscreen, TheScriptRoutesAsOnTheDisplay) {
  RoutingLog log;
  RoutingScene scene(*window, log);
  window->CExecutable::Open();
  scene.AddButtons();
  window->InitializeTree();
  window->GetContentRect(content);
  // As on the display, the window that becomes key with its tree in place hands the keyboard to its first tab
  // stop, before the script starts.
  ASSERT_TRUE(Deliver([&] { return scene.TargetStop() == 1; }));
  PlayRouting(
      scene, log, [this](const RoutingStep& step) { Play(step); },
      [this](const std::function<bool()>& condition) { return Deliver(condition); });
  EXPECT_EQ(log, ExpectedRouting());
}

}  // namespace
}  // namespace Tarvo::testing
