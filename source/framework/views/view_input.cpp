// What a view does with the mouse and the keyboard once the window has handed them over: routing into children,
// hover and cursor, click counting and dispatch by button, and Tab navigation.
#include <cmath>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/process/point_utilities.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/context.h"
#include "framework/views/cursors.h"
#include "framework/views/mouse_event.h"
#include "framework/views/pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/view.h"
#include "framework/views/view_globals.h"
#include "framework/views/view_input.h"
#include "os/native_event.h"

namespace Tarvo {

namespace {

// Presses closer than this in both directions count as one place.
constexpr double kMultiClickSlop = 3;
// With counting on release, a release may come this much later than the interval.
constexpr double kReleaseGrace = 0.2;

// Both hooks are null until installed; ViewAtPoint then answers null and MouseDown skips bringing
// the window forward.
WindowAtPoint gWindowAtPoint = nullptr;
MakeWindowKey gMakeWindowKey = nullptr;

enum class Button { kPrimary, kContext, kTertiary, kBackward, kForward, kOther };

// Turns a button's name into a value the dispatchers can switch on; an unknown button becomes
// kOther and reaches no click handler.
Button ButtonOf(CObjID id) {
  const FrameworkNames& names = GetFrameworkNames();
  if (id == names.primaryButton) return Button::kPrimary;
  if (id == names.contextButton) return Button::kContext;
  if (id == names.tertiaryButton) return Button::kTertiary;
  if (id == names.backwardButton) return Button::kBackward;
  if (id == names.forwardButton) return Button::kForward;
  return Button::kOther;
}

// With ContextClick set, a primary press with control alone is a context press.
CObjID PressedButton(const CView& view, const CMouseClick& click) {
  const FrameworkNames& names = GetFrameworkNames();
  // Only the button used for counting and dispatch is replaced; the click itself goes on to the
  // handlers with its original button.
  if (view.GetViewState().Has(ViewState::kContextClick) && click.button == names.primaryButton &&
      click.modifiers.IsControlOnly()) {
    return names.contextButton;
  }
  return click.button;
}

// A fresh record has no view, so NearLastClick fails for each view and the next press starts a new
// count.
void ClearClickRecord() { GetViewGlobals().lastClick = LastClickRecord{}; }

bool NearLastClick(const LastClickRecord& last, const CView* view, CObjID button, const CPointD& where) {
  // The distances are compared strictly and per direction: 2.9 off in both x and y still counts as
  // the same place, 3 in either does not. Both points are in the coordinates of the view that got
  // the click.
  return last.view == view && last.button == button && std::fabs(where.x - last.x) < kMultiClickSlop &&
         std::fabs(where.y - last.y) < kMultiClickSlop;
}

CMouseEvent Offset(const CMouseEvent& event, const CPointL& by) {
  CMouseEvent moved = event;
  moved.where = CPointD{event.where.x - by.x, event.where.y - by.y};
  return moved;
}

CRegion FrameInSupervisor(const CPane& child) {
  CRegion frame = child.FrameRegion();
  const CPointL offset = child.GetOriginOffset();
  frame.Offset(offset.x, offset.y);
  return frame;
}

void EnterHover(CView* view) {
  ViewGlobals& globals = GetViewGlobals();
  // The old view's tip and status text are taken down before the new view can put up its own.
  CTip::HideCurrent();
  CTip::ClearStatusText();
  CView* previous = globals.hoverView;
  // The new view is stored before either callback runs, so a handler that looks at the hover view
  // already finds the new one. Either view may be null.
  globals.hoverView = view;
  if (previous != nullptr) previous->MouseExited();
  if (view != nullptr) view->MouseEntered();
}

bool DefaultCursorAllowed() {
  // While the current tracker has kEndOwed set, the default cursor is not put back over whatever
  // the tracker shows.
  const std::shared_ptr<CNonPollingTracker> tracker = GetCurrentTracker();
  return tracker == nullptr || !tracker->Has(CTracker::kEndOwed);
}

}  // namespace

void SetWindowAtPoint(WindowAtPoint finder) { gWindowAtPoint = finder; }

void SetMakeWindowKey(MakeWindowKey maker) { gMakeWindowKey = maker; }

// Hover, cursor and tips.

void CView::SetHoverView(CView* view) {
  // Repeated moves within one view must not hide its tip or send exit and enter again.
  if (GetViewGlobals().hoverView != view) EnterHover(view);
}

void CView::RouteMouseMoved(const CMouseEvent& event) {
  const CPointL at = FloorPoint(event.where);
  for (CPane* child : children_) {
    // A child that is disabled or ignores the mouse is passed over, so a move can reach a sibling
    // behind it. Clicks differ: in RouteToChild such a refusing child hides what lies behind it,
    // and a disabled one is not skipped.
    if (!child->AcceptsMouseEvents() || !child->IsVisible() || !child->IsEnabled()) continue;
    if (!FrameInSupervisor(*child).Contains(at)) continue;
    // The event is shifted into the child's coordinates, as the child compares it with its own
    // content.
    child->RouteMouseMovedInFrame(Offset(event, child->GetOriginOffset()));
    return;
  }
  // Hover is settled before the move is handled, so MouseEntered runs ahead of the first
  // MouseMovedWithin.
  SetHoverView(this);
  MouseMoved(event);
}

void CView::MouseMoved(const CMouseEvent& event) {
  // Control alone previews the context click, with its own cursor and its own move handler,
  // because PressedButton would turn a primary press into one.
  if (state_.Has(ViewState::kContextClick) && event.modifiers.IsControlOnly()) {
    AdjustContextCursor(event);
    ShowStatusText(event);
    ShowTip(event);
    ContextMouseMovedWithin(event);
    return;
  }
  AdjustCursor(event);
  ShowStatusText(event);
  ShowTip(event);
  MouseMovedWithin(event);
}

void CView::AdjustCursor(const CMouseEvent&) {
  if (DefaultCursorAllowed()) IconCursor26000()->Set();
}

void CView::AdjustContextCursor(const CMouseEvent&) { IconCursor26046()->Set(); }

void CView::ShowTip(const CMouseEvent& event) {
  const bool enabled = IsEnabled();
  // A view without a fitting tip asks its supervisor, which looks again by its own enabled state.
  // The point is converted at each step, and the topmost view hides any tip still showing.
  if (CTip* tip = FindTip(enabled ? CTip::kEnabledTip : CTip::kDisabledTip, CTip::kFallbackTip)) {
    CTip::ShowTip(tip);
  } else if (CView* supervisor = GetSupervisor()) {
    CMouseEvent there = event;
    LocalToSupervisor(there.where);
    supervisor->ShowTip(there);
  } else {
    CTip::HideCurrent();
  }
}

void CView::ShowStatusText(const CMouseEvent& event) {
  const bool enabled = IsEnabled();
  // This climbs separately from ShowTip, so the tip and the status text may come from different
  // views in the chain.
  if (CTip* tip = FindTip(enabled ? CTip::kEnabledStatus : CTip::kDisabledStatus, CTip::kFallbackStatus)) {
    CTip::PostStatusText(tip);
  } else if (CView* supervisor = GetSupervisor()) {
    CMouseEvent there = event;
    LocalToSupervisor(there.where);
    supervisor->ShowStatusText(there);
  } else {
    CTip::ClearStatusText();
  }
}

CView* CView::ViewAtPoint(const CMouseEvent& event) const {
  // The position is used as a screen point, both to find the window and to convert into it.
  // Without a window the answer is null; otherwise it is at least the window itself.
  CContext* window = gWindowAtPoint != nullptr ? gWindowAtPoint(event.where) : nullptr;
  if (window == nullptr) return nullptr;
  CPointD local = event.where;
  window->ScreenToLocal(local);
  return window->FindViewAt(local);
}

// Presses and releases.

namespace {

// Hands the click to the front-most child under it that takes mouse events, with the port focused and clipped
// for that child; answers false when the click stays with the view, whose port clip is then what the children
// leave.
template <typename Deliver>
bool RouteToChild(CView& view, const CMouseClick& click, CObjID kind, Deliver deliver) {
  CSystemPort* port = view.GetPort();
  CPointL origin;
  CRegion clip;
  // The clip is read once and then whittled down by the loop. With no port it stays empty and is
  // not used for drawing, but the click is still routed.
  if (port != nullptr) port->GetOriginAndClip(origin, clip);
  const CPointL at = FloorPoint(click.where);
  // A child that ignores the mouse still hides what lies behind it: the press stays with this view, whose clip
  // still leaves out every child.
  bool hidden = false;
  for (std::uint32_t i = 0; i < view.CountChildren(); ++i) {
    CPane* child = view.GetChild(i);
    if (!child->IsVisible()) continue;
    CRegion childRegion = FrameInSupervisor(*child);
    // The hit test uses the child's full frame, before the region is cut down to the clip.
    const bool under = !hidden && childRegion.Contains(at);
    if (under && child->AcceptsMouseEvents()) {
      const CPointL offset = child->GetOriginOffset();
      if (port != nullptr) {
        // Children in front were already taken out of the clip, so this child cannot draw over
        // them. The region is then moved into the child's coordinates, and the origin moves by the
        // same amount to match.
        CRegion::Intersect(childRegion, clip, childRegion);
        childRegion.Offset(-offset.x, -offset.y);
        port->SetOriginAndClip(CPointL{origin.x - offset.x, origin.y - offset.y}, childRegion);
      }
      CMouseClick routed = click;
      routed.where = CPointD{click.where.x - offset.x, click.where.y - offset.y};
      // The kind replaces the click's own: presses are always sent on as mouseDown, while releases
      // keep what they came with.
      routed.what = kind;
      deliver(*child, routed);
      return true;
    }
    // A child that does not take the click is still cut out, so the view's own drawing does not
    // spill over it.
    CRegion::Difference(clip, childRegion, clip);
    if (under) hidden = true;
  }
  if (port != nullptr) port->SetClip(clip);
  return false;
}

}  // namespace

void CView::RouteMouseDown(const CMouseClick& click) {
  if (!HasChildren()) {
    MouseDown(click);
    return;
  }
  // The scope is opened before the origin and clip are changed and lives until the handler
  // returns. A view without children skips it, since nothing here touches the port then.
  CPortDrawScope scope(GetPort());
  const bool taken = RouteToChild(*this, click, GetFrameworkNames().mouseDown,
                                  [](CPane& child, const CMouseClick& routed) { child.RouteMouseDownInFrame(routed); });
  if (!taken) MouseDown(click);
}

void CView::RouteMouseUp(const CMouseClick& click) {
  if (!HasChildren()) {
    MouseUp(click);
    return;
  }
  CPortDrawScope scope(GetPort());
  const bool taken = RouteToChild(*this, click, click.what,
                                  [](CPane& child, const CMouseClick& routed) { child.RouteMouseUpInFrame(routed); });
  if (!taken) MouseUp(click);
}

void CView::MouseDown(const CMouseClick& click) {
  // Focus is settled before any click is counted, so a press refused here leaves the click record
  // as it was.
  if (!IsNoFocusOnClick() && IsLive()) {
    if (IsTarget()) {
      // A click on the target of a window that is not key brings the window forward for the keys.
      NativeWindow window = GetFocusWindow();
      if (window != nullptr && gMakeWindowKey != nullptr) gMakeWindowKey(window);
    } else if (!BecomeTarget(IsSupressSurrenders())) {
      return;
    }
  } else if (!IsSupressSurrenders() && !CanCurrentTargetResign(false)) {
    return;
  }
  const CObjID button = PressedButton(*this, click);
  LastClickRecord& last = GetViewGlobals().lastClick;
  const double time = click.time.Seconds();
  // Another view, button or place, or a pause longer than the interval, starts a new series. This
  // press still goes on to the plain click below.
  if (!NearLastClick(last, this, button, click.where) || time - last.time > GetDoubleClickInterval()) {
    // With counting on release, a repeated press matches neither branch and leaves the record
    // alone, time included.
    last = LastClickRecord{this, click.where.x, click.where.y, time, button, 1};
  } else if (!state_.Has(ViewState::kMultiOnMouseUp)) {
    // Time and place move along with each press, so both are measured from the one before. Presses
    // at x 10, 12 and 14 count as 1, 2 and 3, although the last is 4 away from the first.
    ++last.count;
    last.time = time;
    last.x = click.where.x;
    last.y = click.where.y;
    if (last.count >= 2) {
      const std::int32_t count = last.count;
      switch (ButtonOf(button)) {
        case Button::kPrimary:
          // A handler that answers false lets the same press go on as a plain click.
          if (MultiClick(click, count)) return;
          break;
        case Button::kContext:
          if (ContextMultiClick(click, count)) return;
          break;
        case Button::kTertiary:
          if (TertiaryMultiClick(click, count)) return;
          break;
        case Button::kBackward:
          if (BackwardMultiClick(click, count)) return;
          break;
        case Button::kForward:
          if (ForwardMultiClick(click, count)) return;
          break;
        case Button::kOther:
          return;
      }
    }
  }
  switch (ButtonOf(button)) {
    case Button::kPrimary:
      Click(click);
      break;
    case Button::kContext:
      ContextClick(click);
      break;
    case Button::kTertiary:
      TertiaryClick(click);
      break;
    case Button::kBackward:
      BackwardClick(click);
      break;
    case Button::kForward:
      ForwardClick(click);
      break;
    case Button::kOther:
      break;
  }
}

void CView::MouseUp(const CMouseClick& click) {
  const bool onRelease = state_.Has(ViewState::kMultiOnMouseUp);
  const double interval = GetDoubleClickInterval() + (onRelease ? kReleaseGrace : 0);
  const Button button = ButtonOf(click.button);
  LastClickRecord& last = GetViewGlobals().lastClick;
  const double time = click.time.Seconds();
  // A release that does not belong to the recorded press ends the series but is still dispatched
  // as an ordinary release. The position is not compared.
  if (last.view != this || last.button != click.button || time - last.time > interval) {
    ClearClickRecord();
  } else if (onRelease) {
    // The handlers get the count before the increment. A first press records 1; its release hands
    // over 1, leaves 2 and is an ordinary release. The second release hands over 2, leaves 3 and
    // is the double click.
    const std::int32_t count = last.count++;
    if (last.count > 2) {
      // The time is renewed only from the second release on, so that one is measured from the
      // first press, and later ones from the release before.
      last.time = time;
      bool handled = false;
      switch (button) {
        case Button::kPrimary:
          handled = MultiClick(click, count);
          break;
        case Button::kContext:
          handled = ContextMultiClick(click, count);
          break;
        case Button::kTertiary:
          handled = TertiaryMultiClick(click, count);
          break;
        case Button::kBackward:
          handled = BackwardMultiClick(click, count);
          break;
        case Button::kForward:
          handled = ForwardMultiClick(click, count);
          break;
        case Button::kOther:
          break;
      }
      // A handled multiple click replaces the ordinary release handler.
      if (handled) return;
    }
  }
  switch (button) {
    case Button::kPrimary:
      ClickUp(click);
      break;
    case Button::kContext:
      ContextClickUp(click);
      break;
    case Button::kTertiary:
      TertiaryClickUp(click);
      break;
    case Button::kBackward:
      BackwardClickUp(click);
      break;
    case Button::kForward:
      ForwardClickUp(click);
      break;
    case Button::kOther:
      break;
  }
}

void CView::RestartClickCount() {
  // Counting on release drops the record, so the coming release finds no match. Otherwise the
  // count falls back to 1 and view, place and time stay, so a quick press nearby counts as the
  // second.
  if (state_.Has(ViewState::kMultiOnMouseUp)) {
    ClearClickRecord();
  } else {
    GetViewGlobals().lastClick.count = 1;
  }
}

void CView::RecordClick(const CMouseClick& click) {
  // The button is recorded as MouseDown would see it, with control taken into account; otherwise
  // the next press would not match and the count would start over.
  GetViewGlobals().lastClick =
      LastClickRecord{this, click.where.x, click.where.y, click.time.Seconds(), PressedButton(*this, click), 1};
}

void CView::ResetClickRecord() { ClearClickRecord(); }

// The keyboard.

bool CView::DoKeyboard(CKeyboardMessage& message) {
  // Shift is left out because it only reverses the direction.
  constexpr unsigned kBlockingModifiers = CKeyboardMod::kCommand | CKeyboardMod::kOption | CKeyboardMod::kControl;
  const bool tab = IsVisible() && IsViewActive() && IsEnabled() && message.IsChar(os::character_code::kTab) &&
                   (message.GetModifiers().Get() & kBlockingModifiers) == 0 && !IsNoTabNavigate();
  if (!tab) return CMessenger::DoKeyboard(message);
  const bool forward = !message.GetModifiers().IsShift();
  CView* next = NextTabStop(nullptr, forward);
  // The Tab is consumed even when there is no next stop or the target will not resign, so it does
  // not go on to the messenger.
  if (next != nullptr && CanResignTarget(false)) {
    // The next view is scrolled into sight before it takes the focus.
    next->RevealInScrollers();
    next->TabFocus(forward);
  }
  return true;
}

// A pane's frame: content and border.

void CPane::RouteMouseMovedInFrame(const CMouseEvent& event) {
  CRegion content;
  GetViewContentRegion(content);
  // A point on the border never reaches the children or MouseMoved: the pane becomes the hover
  // view and sets a cursor, but shows no tip.
  if (content.Contains(FloorPoint(event.where))) {
    RouteMouseMoved(event);
    return;
  }
  SetHoverView(this);
  AdjustBorderCursor(event);
}

// Unlike AdjustCursor, this sets the cursor without asking about a current tracker.
void CPane::AdjustBorderCursor(const CMouseEvent&) { IconCursor26000()->Set(); }

namespace {

// Answers true when the click lies in the content, with the port clipped to it; else clips the port to the rest.
bool ClipForFrameClick(CPane& pane, const CMouseClick& click) {
  CRegion content;
  pane.GetViewContentRegion(content);
  CSystemPort* port = pane.GetPort();
  CRegion clip;
  // Without a port only the answer matters, and the clip is left out altogether.
  if (port != nullptr) port->GetClip(clip);
  const bool inContent = content.Contains(FloorPoint(click.where));
  if (port != nullptr) {
    CRegion narrowed;
    if (inContent) {
      CRegion::Intersect(content, clip, narrowed);
    } else {
      CRegion::Difference(clip, content, narrowed);
    }
    port->SetClip(narrowed);
  }
  return inContent;
}

}  // namespace

void CPane::RouteMouseDownInFrame(const CMouseClick& click) {
  if (ClipForFrameClick(*this, click)) {
    // The clip is now limited to the content, and RouteToChild starts from that clip, so each
    // level narrows it further.
    RouteMouseDown(click);
    return;
  }
  // A live pane must be or become the target before its border reacts; if it cannot, the press is
  // dropped and the click record stays.
  if (IsLive() && !IsTarget() && !BecomeTarget(false)) return;
  // Clearing the record keeps a press on the border from joining a click in the content as a
  // double click.
  ResetClickRecord();
  BorderMouseDown(click);
}

void CPane::RouteMouseUpInFrame(const CMouseClick& click) {
  if (ClipForFrameClick(*this, click)) {
    RouteMouseUp(click);
    return;
  }
  // A release on the border goes through the same focus check as a press, so it too can make the
  // pane the target or be dropped.
  if (IsLive() && !IsTarget() && !BecomeTarget(false)) return;
  ResetClickRecord();
  BorderMouseUp(click);
}

}  // namespace Tarvo
