/*
 * Holds the state, display and press tracking that the native controls share. Setters of what the
 * drawing shows end in SetNeedsDisplay, which marks the frame in the content view; Display later
 * clips to the dirty rectangle and hands over to the subclass's DrawRect. A press stays inside
 * FollowMouse, a nested event loop, until the button is up, and only then may PerformAction run.
 * The control must therefore outlive the tracking of its own press.
 */
#include "framework/windows/native/cocoa_control.h"

#include <algorithm>
#include <optional>

#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "os/desktop.h"
#include "os/event_loop.h"

namespace Tarvo {
namespace {

using Type = os::NativeEventType;

constexpr double kMouseSample = 1.0 / 60.0;

constexpr os::EventMask kFollowedEvents = os::MaskOf(Type::kLeftMouseDragged) | os::MaskOf(Type::kRightMouseDragged) |
                                          os::MaskOf(Type::kMouseMoved) | os::MaskOf(Type::kLeftMouseUp) |
                                          os::MaskOf(Type::kRightMouseUp);

bool IsRelease(Type type) { return type == Type::kLeftMouseUp || type == Type::kRightMouseUp; }

CPointD GlobalMouse() {
  CPointD where;
  os::GetMouseLocation(where.x, where.y);
  return where;
}

}  // namespace

CocoaControl::~CocoaControl() { RemoveFromSuperview(); }

void CocoaControl::SetFrame(const CRectD& frame) {
  if (frame == frame_) return;
  // SetNeedsDisplay marks whatever frame_ holds, so it runs once for the area being left and once
  // for the new one.
  SetNeedsDisplay();
  frame_ = frame;
  SetNeedsDisplay();
}

void CocoaControl::SetHidden(bool hidden) { ChangeShown(hidden_, hidden); }

void CocoaControl::SetEnabled(bool enabled) { ChangeShown(enabled_, enabled); }

void CocoaControl::SetCellTitle(const std::string& title) {
  if (RespondsToTitle()) ChangeShown(title_, title);
}

void CocoaControl::SetHighlighted(bool on) { ChangeShown(highlighted_, on); }

void CocoaControl::SetState(NativeState state) { ChangeShown(state_, state); }

void CocoaControl::AddToSuperview(CocoaContentView* view) {
  if (view == superview_) return;
  RemoveFromSuperview();
  superview_ = view;
  if (view != nullptr) view->AddSubview(this);
  SetNeedsDisplay();
}

void CocoaControl::RemoveFromSuperview() {
  if (superview_ == nullptr) return;
  // The area must be marked while superview_ is still set. The pointer is then cleared before the
  // view is told, so a nested call returns at the null check.
  SetNeedsDisplay();
  CocoaContentView* view = superview_;
  superview_ = nullptr;
  view->RemoveSubview(this);
}

CWindow* CocoaControl::GetSuperviewWindow() const { return superview_ != nullptr ? superview_->GetWindow() : nullptr; }

void CocoaControl::SetNeedsDisplay() {
  needsDisplay_ = true;
  if (superview_ != nullptr) superview_->SetNeedsDisplayInRect(frame_);
}

void CocoaControl::DisplayIgnoringOpacity() {
  if (superview_ != nullptr) superview_->DisplayRect(frame_);
}

void CocoaControl::Display(cairo_t* context, const CRectD& dirty) {
  // Cleared before drawing, so that a request made during DrawRect is kept.
  needsDisplay_ = false;
  cairo_save(context);
  cairo_rectangle(context, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
  cairo_clip(context);
  DrawRect(context, dirty);
  cairo_restore(context);
}

void CocoaControl::DrawRect(cairo_t*, const CRectD&) {}

void CocoaControl::MouseDown(const os::NativeEvent& event) {
  if (!enabled_) return;
  SetHighlighted(true);
  const os::NativeEvent release =
      FollowMouse(*this, event, [this](const CPointD& where) { SetHighlighted(ContainsPoint(where)); });
  // The step function is not called for the release, so its location is tested afresh instead of
  // relying on the last highlight.
  const bool inside = ContainsPoint(ConvertFromEvent(release));
  SetHighlighted(false);
  if (inside) PerformAction();
}

CPointD CocoaControl::ConvertFromEvent(const os::NativeEvent& event) const {
  CPointD where{event.x, event.y};
  // Without a window the event's location is taken as it is. With one, a point at 110, 45 in the
  // window and a frame starting at 100, 40 gives 10, 5.
  if (const CWindow* window = GetSuperviewWindow()) where = window->GlobalToWindow(where);
  return {where.x - frame_.left, where.y - frame_.top};
}

bool CocoaControl::ContainsPoint(const CPointD& local) const {
  const CRectD bounds = GetBounds();
  // The left and top edges belong to the control, the right and bottom do not: a width of 20 takes
  // x from 0 to just under 20.
  return local.x >= bounds.left && local.x < bounds.right && local.y >= bounds.top && local.y < bounds.bottom;
}

os::NativeEvent FollowMouse(CocoaControl& control, const os::NativeEvent& down,
                            const std::function<void(const CPointD&)>& step) {
  os::EventLoop& loop = os::EventLoop::Main();
  for (;;) {
    std::optional<os::NativeEvent> event = loop.TakeEvent(kFollowedEvents, kMouseSample);
    if (event) {
      if (IsRelease(event->type)) return *event;
      step(control.ConvertFromEvent(*event));
      continue;
    }
    // No event came within the sample time, so one is built from the press with the current mouse
    // position. A mouse held still thus keeps producing steps, which is what lets a held scroll
    // arrow repeat.
    os::NativeEvent now = down;
    const CPointD where = GlobalMouse();
    now.x = where.x;
    now.y = where.y;
    // Asking for the button state ends the loop even when no release event reaches this queue.
    if (os::PressedMouseButtons() == 0) {
      now.type = down.type == Type::kRightMouseDown ? Type::kRightMouseUp : Type::kLeftMouseUp;
      return now;
    }
    now.type = down.type == Type::kRightMouseDown ? Type::kRightMouseDragged : Type::kLeftMouseDragged;
    step(control.ConvertFromEvent(now));
  }
}

}  // namespace Tarvo
