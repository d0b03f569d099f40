// Input on the offscreen twin: events are injected into the main loop at global positions, and Deliver() plays
// the window's part, handing each one to the current tracker first and otherwise to the view tree as a window
// does: presses and releases through the root's routing with the port focused on the root, moves to the hover
// routing, the wheel to the view under the mouse, keys to the target chain. The root's content lies at (200, 100)
// on the screen.
#pragma once

#include <cmath>
#include <memory>

#include "framework/core/files/file_location.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/mouse_event.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/tracker.h"
#include "framework/views/view_fixture.h"
#include "os/event_loop.h"
#include "os/file_url.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo::testing {

inline constexpr double kContentLeft = 200;
inline constexpr double kContentTop = 100;

// A process whose resource folder is the repository's resources/, so that the icon store holds the drawn cursors.
class ResourceProcess : public CProcess {
 public:
  bool GetResourceFolder(CFileLocation& out) const override {
    out = CFileLocation(os::FileURLFromPath(std::string(LUMENVALE_SOURCE_DIR) + "/resources", true));
    return true;
  }
};

class InputRig {
  os::screen::OffscreenScreen screen_;
  os::screen::ScopedScreen installed_;
  ResourceProcess process_;
  double now_ = 1000;

 public:
  explicit InputRig(std::int32_t width = 300, std::int32_t height = 200,
                    os::screen::OffscreenOptions options = os::screen::OffscreenOptions{})
      : screen_(options), installed_(screen_), root(width, height) {
    os::EventLoop::Main().DiscardEvents();
    screen_.SetClock([this] { return now_; });
    root.SetTargetOptions(true, false, false);
  }
  ~InputRig() {
    AbortCurrentTracker();
    os::EventLoop::Main().DiscardEvents();
    CView::ClearHoverView();
    CView::ResetClickRecord();
  }

  os::screen::OffscreenScreen& Screen() { return screen_; }
  void Advance(double seconds) { now_ += seconds; }
  double Now() const { return now_; }

  // Positions are in the root's coordinates.
  void Press(double x, double y, os::NativeEventType type = os::NativeEventType::kLeftMouseDown,
             std::uint32_t modifiers = 0) {
    Inject(type, x, y, modifiers);
  }
  void Release(double x, double y, os::NativeEventType type = os::NativeEventType::kLeftMouseUp) {
    Inject(type, x, y, 0);
  }
  void Drag(double x, double y) { Inject(os::NativeEventType::kLeftMouseDragged, x, y, 0); }
  void Move(double x, double y, std::uint32_t modifiers = 0) {
    Inject(os::NativeEventType::kMouseMoved, x, y, modifiers);
  }
  void Wheel(double x, double y, double deltaX, double deltaY, std::uint32_t modifiers = 0) {
    os::NativeEvent event = Event(os::NativeEventType::kScrollWheel, x, y, modifiers);
    event.deltaX = deltaX;
    event.deltaY = deltaY;
    screen_.Inject(event);
  }
  void Key(std::uint16_t keyCode, char16_t character, std::uint32_t modifiers = 0) {
    os::NativeEvent event;
    event.type = os::NativeEventType::kKeyDown;
    event.keyCode = keyCode;
    event.character = character;
    event.characterIgnoringModifiers = character;
    event.modifierFlags = modifiers;
    screen_.Inject(event);
  }

  // Hands every queued event over; answers how many.
  int Deliver() {
    int count = 0;
    while (auto event = os::EventLoop::Main().TakeEvent(os::kAnyEventMask, 0)) {
      ++count;
      if (OfferEventToCurrentTracker(*event)) continue;
      process_.SetCurrentEvent(*event);
      Handle(*event);
    }
    return count;
  }

  // Turns the main loop, so that timers fire, until the condition holds or about two seconds have passed.
  template <typename Condition>
  bool TurnUntil(Condition condition) {
    for (int turn = 0; turn < 2000 && !condition(); ++turn) os::EventLoop::Main().TakeEvent(0, 0.001);
    return condition();
  }

  ImageContext root;

 private:
  os::NativeEvent Event(os::NativeEventType type, double x, double y, std::uint32_t modifiers) const {
    os::NativeEvent event;
    event.type = type;
    event.x = kContentLeft + x;
    event.y = kContentTop + y;
    event.modifierFlags = modifiers;
    event.window = 1;
    return event;
  }
  void Inject(os::NativeEventType type, double x, double y, std::uint32_t modifiers) {
    screen_.Inject(Event(type, x, y, modifiers));
  }

  CPointD Local(const os::NativeEvent& event) {
    CPointD where{event.x, event.y};
    root.ScreenToLocal(where);
    return where;
  }

  void Handle(const os::NativeEvent& event) {
    using os::NativeEventType;
    const FrameworkNames& names = GetFrameworkNames();
    switch (event.type) {
      case NativeEventType::kLeftMouseDown:
      case NativeEventType::kRightMouseDown:
      case NativeEventType::kOtherMouseDown:
      case NativeEventType::kLeftMouseUp:
      case NativeEventType::kRightMouseUp:
      case NativeEventType::kOtherMouseUp: {
        const bool down = event.type == NativeEventType::kLeftMouseDown ||
                          event.type == NativeEventType::kRightMouseDown ||
                          event.type == NativeEventType::kOtherMouseDown;
        CMouseClick click(event, down ? names.mouseDown : names.mouseUp);
        click.where = Local(event);
        CPortDrawScope scope(root.GetWindowPort());
        root.FocusPort();
        root.ClipToVisible();
        if (down) {
          root.RouteMouseDown(click);
        } else {
          root.RouteMouseUp(click);
        }
        break;
      }
      case NativeEventType::kMouseMoved: {
        CMouseEvent moved = CMouseEvent::Of(event);
        moved.where = Local(event);
        root.RouteMouseMoved(moved);
        break;
      }
      case NativeEventType::kScrollWheel: {
        const CPointD where = Local(event);
        CView* view = root.FindViewAt(where);
        const bool horizontal = std::fabs(event.deltaX) > std::fabs(event.deltaY);
        const auto amount = static_cast<std::int32_t>(-(horizontal ? event.deltaX : event.deltaY) * 10);
        CMouseEvent local = CMouseEvent::Of(event);
        view->ScreenToLocal(local.where);
        view->ScrollWheel(local, horizontal ? 1 : 2, amount);
        break;
      }
      case NativeEventType::kKeyDown: {
        CKeyboardMessage down(event);
        CMessenger* target = root.GetLiveTarget();
        if (target == nullptr) target = &root;
        if (!target->HandleKeyboard(down)) {
          CKeyboardMessage typed(event);
          typed.SetWhat(names.keyChar);
          target->HandleKeyboard(typed);
        }
        break;
      }
      default:
        break;
    }
  }
};

}  // namespace Tarvo::testing
