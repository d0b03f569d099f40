// A window's input: the content view drops what a modal window elsewhere blocks and passes the rest on; the window
// turns mouse, key and wheel events into routing, keyboard messages and scroll requests.
#include <algorithm>
#include <cmath>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/services/reporter.h"
#include "framework/views/gestures.h"
#include "framework/views/mouse_event.h"
#include "framework/views/pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/native/cocoa_control.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_button.h"
#include "framework/windows/window_input_hooks.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using Type = os::NativeEventType;

// Turns wheel deltas into scroll distance: a delta of 3 asks for 30.
constexpr double kWheelStep = 10.0;

bool IsMouseDown(Type type) {
  return type == Type::kLeftMouseDown || type == Type::kRightMouseDown || type == Type::kOtherMouseDown;
}
bool IsMouseUp(Type type) {
  return type == Type::kLeftMouseUp || type == Type::kRightMouseUp || type == Type::kOtherMouseUp;
}
bool IsMouseDragged(Type type) {
  return type == Type::kLeftMouseDragged || type == Type::kRightMouseDragged || type == Type::kOtherMouseDragged;
}

bool TrackerTakes(const os::NativeEvent& event) { return OfferEventToCurrentTracker(event); }

// The mouse record of an event, at its place in the window.
CMouseEvent MouseInWindow(const CWindow& window, const os::NativeEvent& event) {
  CMouseEvent record = CMouseEvent::Of(event);
  record.where = window.GlobalToWindow({event.x, event.y});
  return record;
}

// Without a process object the application counts as active, so input is not held back.
bool ProcessIsActive() {
  const CProcess* process = GetProcess();
  return process == nullptr || process->IsApplicationActive();
}

bool TakesMouse(const CWindow& window) { return window.IsViewActive() && window.AcceptsMouseEvents(); }

// No current target gives the same answer as a target that refuses the message.
bool SendToTarget(CKeyboardMessage& message) {
  CMessenger* target = CMessenger::GetCurrentTarget();
  return target != nullptr && target->HandleKeyboard(message);
}

// A native control takes its own presses; a failure in its handling is reported and goes no further.
void PressSubview(CocoaControl& control, const os::NativeEvent& event) {
  try {
    // Presses of other buttons match neither branch, yet MouseDown still ends there, so they do
    // not reach the views beneath the control.
    if (event.type == Type::kRightMouseDown) {
      control.RightMouseDown(event);
    } else if (event.type == Type::kLeftMouseDown) {
      control.MouseDown(event);
    }
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace

// The wheel and releases are dropped as well as presses and keys, so that nothing reaches a window behind a modal
// one.
bool CocoaContentView::IgnoreEvent() const {
  if (window_ == nullptr || window_->WorksWhenModal()) return false;
  const CocoaWindow* own = window_->GetNSWindow();
  if (own != nullptr && own->WorksWhenModal()) return false;
  const CocoaWindow* modal = CocoaWindow::ModalWindow();
  if (modal == nullptr || modal == own) return false;
  // A window that hangs below the modal one stays usable: the walk climbs from this window through
  // its parents and lets the event pass as soon as it meets the modal window.
  for (const CocoaWindow* walk = own; walk != nullptr; walk = walk->GetParentWindow()) {
    if (walk == modal) return false;
  }
  const WindowInputHooks& hooks = GetWindowInputHooks();
  // An open pop-up lifts the block altogether. With no hook installed, no pop-up is taken to be
  // open and the event is dropped.
  return hooks.anyPopupOpen == nullptr || !hooks.anyPopupOpen();
}

void CocoaContentView::Dispatch(const os::NativeEvent& event) {
  if (window_ == nullptr) return;
  // Recorded before any filtering, so the process also knows of an event that is then dropped.
  if (CProcess* process = GetProcess()) process->SetCurrentEvent(event);
  const Type type = event.type;
  // MouseDown and KeyDown ask IgnoreEvent themselves; releases, wheel, key-ups, drags and the last
  // branch are tested here. Moves, modifier changes and gestures depend on the window being active
  // instead.
  if (IsMouseDown(type)) {
    MouseDown(event);
  } else if (IsMouseUp(type) || type == Type::kScrollWheel || type == Type::kKeyUp) {
    if (!IgnoreEvent()) window_->HandleEvent(event);
  } else if (type == Type::kKeyDown) {
    KeyDown(event);
  } else if (type == Type::kMouseMoved || type == Type::kMouseEntered) {
    DoMouseEntered(event);
    // The window is tested again because the hover routing just before it runs view code.
    if (type == Type::kMouseMoved && window_ != nullptr && ProcessIsActive() && TakesMouse(*window_)) {
      window_->MouseMovedWithin(MouseInWindow(*window_, event));
    }
  } else if (IsMouseDragged(type)) {
    // A drag goes to the current tracker only; from here it does not enter HandleEvent.
    if (!IgnoreEvent() && ProcessIsActive() && TakesMouse(*window_)) TrackerTakes(event);
  } else if (type == Type::kMouseExited) {
    MouseExited(event);
  } else if (type == Type::kFlagsChanged) {
    // A modifier change is routed like a mouse move first, so the view under a resting mouse can
    // answer to the new keys.
    DoMouseEntered(event);
    if (ProcessIsActive() && window_ != nullptr && window_->IsViewActive()) TrackerTakes(event);
  } else if (type == Type::kMagnify || type == Type::kRotate || type == Type::kSwipe) {
    if (window_->IsViewActive() && window_->AcceptsMouseEvents()) {
      const CMouseEvent at = CMouseEvent::Of(event);
      if (type == Type::kMagnify) window_->HandleMagnify(CMagnifyGesture(at, static_cast<float>(event.magnification)));
      if (type == Type::kRotate) window_->HandleRotate(CRotateGesture(at, static_cast<float>(event.rotation)));
      if (type == Type::kSwipe) {
        window_->HandleSwipe(CSwipeGesture(at, static_cast<float>(event.deltaX), static_cast<float>(event.deltaY)));
      }
    }
  } else if (!IgnoreEvent()) {
    window_->HandleEvent(event);
  }
}

void CocoaContentView::MouseDown(const os::NativeEvent& event) {
  if (IgnoreEvent()) return;
  const WindowInputHooks& hooks = GetWindowInputHooks();
  CTip::HideCurrent();
  // While a pop-up is open, its filter sees the press first and can swallow it by answering false.
  // Without a filter the press goes on.
  if (hooks.anyPopupOpen != nullptr && hooks.anyPopupOpen() && hooks.filterPopupMouseDown != nullptr &&
      !hooks.filterPopupMouseDown(*window_, {event.x, event.y})) {
    return;
  }
  if (window_ == nullptr) return;
  // Native controls lie over the view tree, so they are tried first, and a press on one does not
  // reach the views.
  if (CocoaControl* control = HitTestSubviews(window_->GlobalToWindow({event.x, event.y}))) {
    PressSubview(*control, event);
    return;
  }
  window_->HandleEvent(event);
}

// Unhandled space and arrow keys stay here: the toolkit would otherwise move its own focus with them.
void CocoaContentView::KeyDown(const os::NativeEvent& event) {
  if (IgnoreEvent()) return;
  window_->HandleEvent(event);
  // The key may have changed what lies under the mouse, so the hover is worked out again at the
  // event's place.
  DoMouseEntered(event);
}

void CocoaContentView::DoMouseEntered(const os::NativeEvent& event) {
  if (window_ == nullptr || !ProcessIsActive() || !TakesMouse(*window_)) return;
  window_->RouteMouseMoved(MouseInWindow(*window_, event));
}

void CocoaContentView::MouseExited(const os::NativeEvent& event) {
  const WindowInputHooks& hooks = GetWindowInputHooks();
  // Moving from the window onto a tip does not count as leaving: the cursor and the hovered view
  // stay as they are.
  if (hooks.pointOnTip != nullptr && hooks.pointOnTip({event.x, event.y})) return;
  os::screen::Get().SetCursor(nullptr);
  CView::ClearHoverView();
}

// Only shifts by the content origin: with content at 100, 200 the global point 130, 250 becomes
// 30, 50. Without a platform window the content is an empty rectangle at zero and the point comes
// back unchanged.
CPointD CWindow::GlobalToWindow(const CPointD& global) const {
  CRectL content;
  GetContentRect(content);
  return {global.x - content.left, global.y - content.top};
}

std::int32_t CWindow::HandleEvent(const os::NativeEvent& event) {
  try {
    // A running tracker has the first claim on every event. What it takes is reported as handled
    // and goes no further.
    if (TrackerTakes(event)) return 0;
    const Type type = event.type;
    if (IsMouseDown(type)) return HandleMouseDown(event);
    if (IsMouseUp(type)) return HandleMouseUp(event);
    if (type == Type::kMouseMoved) return HandleMouseMoved(event);
    if (IsMouseDragged(type)) return HandleMouseDragged(event);
    if (type == Type::kKeyDown) {
      // Menu shortcuts come before the keyboard target, so a view cannot take a key that the menus
      // use.
      if (HandleMenuKeyEquivalent(event)) return 0;
      if (event.characterIgnoringModifiers == 0) return kEventNotHandled;
      const std::int32_t answer = event.isRepeat ? HandleKeyRepeat(event) : HandleKeyDown(event);
      // A refused key gets a second try as a character message. An exception anywhere in here is
      // reported and answered as not handled.
      return answer == kEventNotHandled ? HandleUnhandledKey(event) : answer;
    }
    if (type == Type::kKeyUp) {
      if (event.characterIgnoringModifiers == 0) return kEventNotHandled;
      return HandleKeyUp(event);
    }
    if (type == Type::kFlagsChanged) return HandleFlagsChanged(event);
    if (type == Type::kScrollWheel) return HandleScrollWheel(event);
    return HandleOtherEvent(event);
  } catch (...) {
    ReportCurrentException();
    return kEventNotHandled;
  }
}

// A press or a release reaches the views only inside the window's visible region, with the port focused and
// clipped to it.
void CWindow::RouteClick(const os::NativeEvent& event, bool down) {
  if (!IsVisible() || !AcceptsMouseEvents()) return;
  const CPointD where = GlobalToWindow({event.x, event.y});
  CRegion visible;
  GetVisibleRegion(visible);
  // Rounds down rather than towards zero: -0.5 becomes -1 and falls outside, where a plain cast
  // would make it 0 and let it in. The click itself keeps the exact place.
  const CPointL point{static_cast<std::int32_t>(std::floor(where.x)), static_cast<std::int32_t>(std::floor(where.y))};
  if (!visible.Contains(point)) return;
  CMouseClick click(event, down ? GetFrameworkNames().mouseDown : GetFrameworkNames().mouseUp);
  click.where = where;
  CPortDrawScope scope(this);
  FocusPort();
  SetClip(visible);
  down ? RouteMouseDown(click) : RouteMouseUp(click);
  // Undoes the clip set above, so that later drawing in this port is not held to it.
  ResetOriginAndClip();
}

// Counts as handled even when RouteClick dropped the press because the window was hidden or the
// point lay outside.
std::int32_t CWindow::HandleMouseDown(const os::NativeEvent& event) {
  RouteClick(event, true);
  return 0;
}

// The toolkit always sees the release as well.
std::int32_t CWindow::HandleMouseUp(const os::NativeEvent& event) {
  RouteClick(event, false);
  return HandleOtherEvent(event);
}

std::int32_t CWindow::HandleMouseMoved(const os::NativeEvent&) { return kEventNotHandled; }
std::int32_t CWindow::HandleMouseDragged(const os::NativeEvent&) { return kEventNotHandled; }
std::int32_t CWindow::HandleFlagsChanged(const os::NativeEvent&) { return kEventNotHandled; }
std::int32_t CWindow::HandleOtherEvent(const os::NativeEvent&) { return kEventNotHandled; }

std::int32_t CWindow::HandleKeyDown(const os::NativeEvent& event) {
  CKeyboardMessage message(event);
  return SendToTarget(message) ? 0 : kEventNotHandled;
}

std::int32_t CWindow::HandleKeyRepeat(const os::NativeEvent& event) { return HandleKeyDown(event); }

std::int32_t CWindow::HandleKeyUp(const os::NativeEvent& event) {
  CKeyboardMessage message(event);
  return SendToTarget(message) ? 0 : kEventNotHandled;
}

// Sends the same event once more, now named keyChar. Only when the target refuses that too does it
// go to HandleOtherEvent.
std::int32_t CWindow::HandleUnhandledKey(const os::NativeEvent& event) {
  CKeyboardMessage message(event);
  message.SetWhat(GetFrameworkNames().keyChar);
  return SendToTarget(message) ? 0 : HandleOtherEvent(event);
}

std::int32_t CWindow::HandleScrollWheel(const os::NativeEvent& event) {
  CPointD where = GlobalToWindow({event.x, event.y});
  CView* view = FindViewAt(where);
  if (view == nullptr) view = this;
  CMouseEvent local = CMouseEvent::Of(event);
  local.where = where;
  // The spare bit tells the views that Command is held: a scroll pane then pages, a zoom pane steps.
  local.modifiers.SetSpare(local.modifiers.IsCommand());
  if (view != this) {
    // The view gets the place in its own coordinates: 120, 80 with an offset of 100, 50 becomes
    // 20, 30.
    CPointL offset = view->GetContextOffset();
    local.where = {where.x - offset.x, where.y - offset.y};
  }
  const double dx = event.deltaX * kWheelStep;
  const double dy = event.deltaY * kWheelStep;
  // One axis scrolls per event, the one with the larger distance, and a tie goes to the vertical.
  // Deltas of 0.5 and -2 give 5 and -20, so the view is asked for axis 2 by 20. The cast drops
  // fractions, so a delta of 0.05 scrolls by 0.
  const bool handled = std::abs(dx) > std::abs(dy) ? view->ScrollWheel(local, 1, static_cast<std::int32_t>(-dx))
                                                   : view->ScrollWheel(local, 2, static_cast<std::int32_t>(-dy));
  return handled ? 0 : kEventNotHandled;
}

bool CWindow::DoKeyboard(CKeyboardMessage& message) {
  bool handled = false;
  // The window's own answers come first: Return, cancel, then pane shortcuts, which a floating
  // window leaves out. A missing button or a refused push does not end the key; it goes on to
  // CView and last to CMessenger.
  if (IsVisible() && IsViewActive() && IsEnabled()) {
    if (message.IsEnter()) {
      CWindowButton* button = GetReturnButton();
      handled = button != nullptr && button->Push();
    } else if (message.IsCancel()) {
      CWindowButton* button = GetCancelButton();
      handled = button != nullptr && button->Push();
    } else if (!state_.Has(window_state_bit::kFloatingLayer)) {
      handled = HandlePaneShortcut(message);
    }
  }
  if (!handled) handled = CView::DoKeyboard(message);
  if (handled) return true;
  return CMessenger::DoKeyboard(message);
}

void CWindow::AddPushButton(CWindowButton* button) {
  if (button == nullptr) return;
  pushButtons_.push_back(button);
  // A hidden window does not work out its Return button here, neither on adding nor on removing.
  if (IsVisible()) UpdateReturnButton();
}

void CWindow::RemovePushButton(CWindowButton* button) {
  if (button == nullptr) return;
  const auto found = std::find(pushButtons_.begin(), pushButtons_.end(), button);
  if (found != pushButtons_.end()) pushButtons_.erase(found);
  if (IsVisible()) UpdateReturnButton();
}

// When several buttons qualify, the one added first wins.
CWindowButton* CWindow::GetDefaultButton() const {
  for (CWindowButton* button : pushButtons_) {
    if (button->IsLiveButton() && button->IsDefault()) return button;
  }
  return nullptr;
}

CWindowButton* CWindow::GetCancelButton() const {
  for (CWindowButton* button : pushButtons_) {
    if (button->IsLiveButton() && button->IsCancel()) return button;
  }
  return nullptr;
}

// A focused push button that does not cancel takes Return from the default one.
CWindowButton* CWindow::FindReturnButton(bool liveOnly) const {
  CWindowButton* answer = GetDefaultButton();
  for (CWindowButton* button : pushButtons_) {
    // With liveOnly false, hidden and disabled buttons count too, so a default button that is not
    // live can still be the answer when no live one exists.
    if (liveOnly && !button->IsLiveButton()) continue;
    if (button->IsButtonTarget() && !button->IsCancel()) return button;
    if (answer == nullptr && button->IsDefault()) answer = button;
  }
  return answer;
}

void CWindow::SetDefaultButton(CWindowButton* button) {
  // Every button is told, so at most one listed button remains the default; null takes the mark
  // from all of them.
  for (CWindowButton* each : pushButtons_) each->SetDefault(each == button);
  UpdateReturnButton();
}

void CWindow::SetCancelButton(CWindowButton* button) {
  for (CWindowButton* each : pushButtons_) each->SetCancel(each == button);
}

void CWindow::SetReturnButton(CWindowButton* button) {
  // Null means choose: the button is looked up among all of them, live or not. The loop then takes
  // the highlight from every other button.
  if (button == nullptr) button = FindReturnButton(false);
  for (CWindowButton* each : pushButtons_) each->SetReturnHighlight(each == button);
}

void CWindow::AddPane(CPane* pane) {
  if (pane != nullptr) panes_.push_back(pane);
}

void CWindow::RemovePane(CPane* pane) {
  const auto found = std::find(panes_.begin(), panes_.end(), pane);
  if (found != panes_.end()) panes_.erase(found);
}

bool CWindow::HandlePaneShortcut(CKeyboardMessage& message) {
  if (!UsesShortcuts()) return false;
  // Walks a copy, because a shortcut may add or remove panes while it is handled.
  for (CPane* pane : std::vector<CPane*>(panes_)) {
    if (!pane->IsLive()) continue;
    const std::int32_t character = pane->GetRegistration();
    // A registration of 0 means no shortcut. A pane that matches but does not handle the key
    // leaves it to the next pane with the same character.
    if (character != 0 && message.IsPlainChar(static_cast<std::uint32_t>(character)) && pane->HandleShortcut(message)) {
      return true;
    }
  }
  return false;
}

}  // namespace Tarvo
