/*
 * Runs one step of a mouse tracking loop: it takes at most one native event and hands it to the
 * tracker by kind, or does idle work when none came. The result tells whether an event was taken.
 * The tracker's flags, read once at the start, decide about auto-scrolling, waiting, clicks and
 * keys. The last event taken stays in currentEvent_, so that a later idle step can offer it to the
 * tracker again.
 */
#include "framework/core/process/tracking_pump.h"

#include "framework/core/messaging/idle_tasks.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/point_utilities.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "os/desktop.h"
#include "os/event_loop.h"

namespace Tarvo {

namespace {

using os::MaskOf;
using os::NativeEventType;

// Serves both as the longest wait for an event and as the gap that must pass between two idle
// steps.
constexpr double kTrackingWait = 0.03;
constexpr os::EventMask kTrackedEvents = 0x0E001CFE;

// Shared by all trackers, so the gap also holds from one tracking session to the next.
CSystemTime gLastIdleStep;

bool IsMouseType(NativeEventType type) {
  const auto n = static_cast<std::uint32_t>(type);
  return (n >= 1 && n <= 9) || n == 22 || n == 25 || n == 26 || n == 27;
}

std::int32_t ButtonOf(const os::NativeEvent& event) {
  switch (event.type) {
    case NativeEventType::kLeftMouseUp:
    case NativeEventType::kLeftMouseDown:
      return 0;
    case NativeEventType::kRightMouseUp:
    case NativeEventType::kRightMouseDown:
      return 1;
    default:
      return event.buttonNumber;
  }
}

}  // namespace

bool CProcess::TrackEvents(CTrackingClient& tracker) {
  const unsigned flags = tracker.GetTrackerFlags();
  bool scrolled = false;
  if ((flags & CTrackingClient::kWantsIdle) == 0) {
    CPointD mouse;
    os::GetMouseLocation(mouse.x, mouse.y);
    scrolled = tracker.AutoScroll(TruncatePoint(mouse));
  }
  // Waiting would hold up an idle-hungry tracker, continued scrolling or pending idle tasks, so
  // any of these turns the wait into a poll.
  const bool noWait = (flags & CTrackingClient::kWantsIdle) != 0 || scrolled || HasIdleTasks();
  const auto event = os::EventLoop::Main().TakeEvent(kTrackedEvents, noWait ? 0 : kTrackingWait);
  if (!event) {
    const CSystemTime now = CSystemTime::Now();
    // Without this limit, polling would run idle work at full speed. After an idle step at 10.00,
    // an empty poll at 10.02 does nothing and one at 10.04 runs the next step.
    if (now.Seconds() - gLastIdleStep.Seconds() > kTrackingWait) {
      bool reported = false;
      if (currentEvent_ && IsMouseType(currentEvent_->type)) reported = tracker.Move(*currentEvent_, true);
      const unsigned idleFlags = CTrackingClient::kWantsIdle | CTrackingClient::kIdleWhenStill;
      // Idle needs both flags set, and is skipped when the repeated Move has just reported
      // something.
      if ((flags & idleFlags) == idleFlags && !reported) tracker.Idle(now);
      RunNextIdleTask();
      gLastIdleStep = now;
    }
    return false;
  }
  currentEvent_ = *event;
  switch (event->type) {
    case NativeEventType::kLeftMouseDown:
    case NativeEventType::kRightMouseDown:
    case NativeEventType::kOtherMouseDown:
      if (flags & CTrackingClient::kTakesClicks) tracker.MouseDown(*event);
      break;
    case NativeEventType::kLeftMouseUp:
    case NativeEventType::kRightMouseUp:
    case NativeEventType::kOtherMouseUp:
      // Releasing another button does not end the tracking.
      if (ButtonOf(*event) == tracker.GetTrackedButton()) {
        tracker.StopTracking();
        os::EventLoop::Main().PostEvent(*event, /*atFront=*/true);  // the normal loop sees the release too
      }
      break;
    case NativeEventType::kMouseMoved:
    case NativeEventType::kLeftMouseDragged:
    case NativeEventType::kRightMouseDragged:
    case NativeEventType::kFlagsChanged:
    case NativeEventType::kOtherMouseDragged:
      tracker.Move(*event, false);
      break;
    case NativeEventType::kKeyDown:
      if ((flags & CTrackingClient::kTakesKeys) && tracker.IsKeyTarget()) {
        // One key press reaches the tracker twice, first as built from the event and then renamed
        // to keyChar, in the same message object.
        CKeyboardMessage message(*event);
        tracker.Key(message);
        message.SetWhat(GetFrameworkNames().keyChar);
        tracker.Key(message);
      }
      break;
    case NativeEventType::kKeyUp:
      if ((flags & CTrackingClient::kTakesKeys) && tracker.IsKeyTarget()) {
        CKeyboardMessage message(*event);
        tracker.Key(message);
      }
      break;
    default:
      os::EventLoop::Main().Dispatch(*event);
      break;
  }
  return true;
}

}  // namespace Tarvo
