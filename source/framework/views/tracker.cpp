/*
 * Runs mouse drags in two ways. CTracker::TrackEvents stays in a loop, fed by the process, until
 * the tracking bit clears; CNonPollingTracker::TrackEvents returns after the start, and later
 * events and timer ticks reach it through the current tracker. Both share BeginRun for the setup,
 * Track for movement and RunOwedEndHooks for the end. State bits record which end hooks are still
 * due, so that normal ends, cancellation and exceptions can use the same path. The saved origin
 * and clip are put back on the port before the hooks run.
 */
#include "framework/views/tracker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/messaging/idle_tasks.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/point_utilities.h"
#include "framework/core/process/process.h"
#include "framework/core/process/timer.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/context.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/view.h"
#include "os/event_loop.h"

namespace Tarvo {

namespace {

using os::NativeEventType;

// This reference keeps the current tracker alive between events. The functions below copy it
// before calling the tracker, because Finish may clear it during the call.
std::shared_ptr<CNonPollingTracker> gCurrentTracker;
// The tracker whose polling run is under way.
CTracker* gPollingTracker = nullptr;

// The bits that belong to a single run. BeginRun clears them together and leaves the bits derived
// from the options alone.
constexpr std::uint32_t kRunBits = CTracker::kTracking | CTracker::kFinishOwed | CTracker::kEndOwed |
                                   CTracker::kContextTold | CTracker::kContinues | CTracker::kCancelled;

std::uint32_t StateFromOptions(const CView* view, std::uint32_t options) {
  CFlags<std::uint32_t> state;
  if (view == nullptr) return 0;
  // An axis scrolls only when the option asks for it and the view can scroll that way;
  // kAutoScrolls sums up both axes for quick tests.
  if ((options & CTracker::kAutoScrollX) && view->IsXScrollable()) state.Set(CTracker::kScrollsX);
  if ((options & CTracker::kAutoScrollY) && view->IsYScrollable()) state.Set(CTracker::kScrollsY);
  if (state.HasAny(CTracker::kScrollsX | CTracker::kScrollsY)) state.Set(CTracker::kAutoScrolls);
  if (options & CTracker::kClampToImage) state.Set(CTracker::kClampsToImage);
  return state.Get();
}

std::uint32_t ForwardingFromOptions(std::uint32_t options) {
  std::uint32_t state = 0;
  if (options & CTracker::kForwardKeys) state |= CTracker::kTakesKeyEvents;
  if (options & CTracker::kForwardClicks) state |= CTracker::kTakesClickEvents;
  if (options & CTracker::kIdleCalls) state |= CTracker::kIdles;
  if (options & CTracker::kNoCoalescing) state |= CTracker::kCoalescingOff;
  return state;
}

// The auto-scroll step along one axis: how far beyond the edge the mouse is, at least the minimum step.
std::int32_t EdgeStep(double position, std::int32_t low, std::int32_t high, std::int32_t minimumStep) {
  // The high edge lies outside the bounds, hence the added 1. For bounds 0 to 100 and a minimum
  // step of 4, position 110 gives 11, position 100 gives 4 and position -2 gives -4.
  const auto truncated = static_cast<std::int32_t>(std::trunc(position));
  if (position < low) return -std::max(low - truncated, minimumStep);
  if (position >= high) return std::max(truncated - high + 1, minimumStep);
  return 0;
}

CPointL Difference(const CPointL& a, const CPointL& b) { return CPointL{a.x - b.x, a.y - b.y}; }

bool IsButtonRelease(NativeEventType type) {
  return type == NativeEventType::kLeftMouseUp || type == NativeEventType::kRightMouseUp ||
         type == NativeEventType::kOtherMouseUp;
}

bool IsButtonPress(NativeEventType type) {
  return type == NativeEventType::kLeftMouseDown || type == NativeEventType::kRightMouseDown ||
         type == NativeEventType::kOtherMouseDown;
}

bool IsMovement(NativeEventType type) {
  return type == NativeEventType::kMouseMoved || type == NativeEventType::kLeftMouseDragged ||
         type == NativeEventType::kRightMouseDragged || type == NativeEventType::kOtherMouseDragged ||
         type == NativeEventType::kFlagsChanged;
}

CSystemTime CurrentEventTime() {
  const CProcess* process = GetProcess();
  return process != nullptr ? process->GetCurrentEventTime() : CSystemTime::Now();
}

void IdleTimerFired(CTimer*, CSystemTime, CSystemTime, void*) { RunTrackerIdleTick(); }

}  // namespace

// CTracker

CTracker::CTracker(CView& view, std::uint32_t options)
    : view_(&view),
      context_(view.GetContext()),
      state_(StateFromOptions(&view, options) | ForwardingFromOptions(options)) {}

// Without a view, the scrolling and clamping options are dropped, since both need the view's
// rectangles.
CTracker::CTracker(std::uint32_t options, CContext& context)
    : context_(&context), state_(ForwardingFromOptions(options)) {}

CTracker::~CTracker() {
  if (gPollingTracker == this) gPollingTracker = nullptr;
}

bool CTracker::IsOutsideView(const CPointD& point) const { return view_ != nullptr && view_->IsOutsideBounds(point); }

// The target is clamped to the scroll range, so at the end of that range it equals the current
// position and callers see that nothing is left to scroll.
CPointL CTracker::AutoScrollTarget(const CPointD& where, const CPointL& scroll) const {
  const CRectL bounds = view_->GetBounds();
  CPointL step;
  if (state_.Has(kScrollsX)) step.x = EdgeStep(where.x, bounds.left, bounds.right, minimumStep_.x);
  if (state_.Has(kScrollsY)) step.y = EdgeStep(where.y, bounds.top, bounds.bottom, minimumStep_.y);
  CPointL target{scroll.x + step.x, scroll.y + step.y};
  view_->ClampScrollPosition(target);
  return target;
}

// Only asks whether a scroll would happen: the port is restored by the scope and the view does not
// move.
bool CTracker::NeedsAutoScroll(const CMouseEvent& event) {
  if (view_ == nullptr || context_ == nullptr || !state_.Has(kAutoScrolls)) return false;
  CPointD where{std::floor(event.where.x), std::floor(event.where.y)};
  {
    CPortDrawScope scope(context_->GetWindowPort());
    RestoreDrawState();
    GlobalToLocal(*context_->GetWindowPort(), where);
  }
  if (!IsOutsideView(where)) return false;
  const CPointL scroll = view_->GetScrollPosition();
  return AutoScrollTarget(where, scroll) != scroll;
}

void CTracker::ReleaseContext() {
  if (!state_.Has(kContextTold)) return;
  state_.Clear(kContextTold);
  if (context_ != nullptr) context_->TrackingEnded();
}

void CTracker::RestoreDrawState() {
  if (view_ != nullptr && context_ != nullptr) context_->GetWindowPort()->SetOriginAndClip(drawOrigin_, drawClip_);
}

// Right and bottom are exclusive, so an image from 0 to 200 allows 0 to 199. Taking the lower edge
// last makes an empty image yield its left and top.
void CTracker::ClampToImage(CPointD& where) const {
  const CRectL image = view_->GetImageRect();
  where.x = std::max(static_cast<double>(image.left), std::min(where.x, static_cast<double>(image.right - 1)));
  where.y = std::max(static_cast<double>(image.top), std::min(where.y, static_cast<double>(image.bottom - 1)));
}

bool CTracker::AutoScrollStep() {
  const CPointD where{std::floor(current_.where.x), std::floor(current_.where.y)};
  if (!IsOutsideView(where)) return false;
  const CPointL scroll = view_->GetScrollPosition();
  const CPointL d = Difference(AutoScrollTarget(current_.where, scroll), scroll);
  if (d.x == 0 && d.y == 0) return false;
  // Called before the content moves, so that a derived tracker can still act on the old position;
  // DidAutoScroll follows once origin and clip match the new one.
  WillAutoScroll(d.x, d.y);
  CSystemPort* port = context_->GetWindowPort();
  CPortDrawScope scope(port);
  // Scrolling works on the whole visible region, including the area under child views that the
  // drawing clip leaves out.
  port->SetClip(visibleRegion_);
  view_->ScrollContentsBy(true, true, d.x, d.y);
  // A scroll shifts local coordinates in one of two ways. Normally the port origin moves with the
  // content; with big coordinates the origin stays, so remembered positions move instead. There, a
  // click at 50 becomes 40 after a scroll by 10.
  if (!view_->UsesBigCoordinates()) {
    drawOrigin_ = CPointL{drawOrigin_.x + d.x, drawOrigin_.y + d.y};
    visibleRegion_.Offset(d.x, d.y);
  } else {
    click_.where = CPointD{click_.where.x - d.x, click_.where.y - d.y};
    previous_.where = CPointD{previous_.where.x - d.x, previous_.where.y - d.y};
    OffsetPositions(-d.x, -d.y);
  }
  drawClip_ = visibleRegion_;
  view_->ClipChildren(drawClip_, nullptr);
  port->SetOriginAndClip(drawOrigin_, drawClip_);
  DidAutoScroll(d.x, d.y);
  return true;
}

bool CTracker::Track(const CMouseEvent& event) {
  current_ = event;
  bool scrolled = false;
  if (view_ != nullptr && context_ != nullptr) {
    CPortDrawScope scope(context_->GetWindowPort());
    RestoreDrawState();
    GlobalToLocal(*context_->GetWindowPort(), current_.where);
    // Scrolling comes before clamping, since a clamped position could lie inside the view and hide
    // that the mouse has left it.
    if (state_.Has(kAutoScrolls)) scrolled = AutoScrollStep();
    if (state_.Has(kClampsToImage)) ClampToImage(current_.where);
  }
  // A scroll counts as movement even with the mouse at rest, because other content now lies under
  // it.
  const bool moved = scrolled || current_.where.x != previous_.where.x || current_.where.y != previous_.where.y;
  const bool modifiersChanged = current_.modifiers != previous_.modifiers;
  if (moved || modifiersChanged) {
    // A false result from the hook ends the run. Clearing kContinues first distinguishes this from
    // a run stopped by releasing the button.
    if (!MouseMoved(moved, modifiersChanged)) {
      state_.Clear(kContinues);
      StopTracking();
    }
    // Updated after the hook, which can therefore compare the previous event with the current one.
    previous_ = current_;
  }
  return moved || modifiersChanged;
}

// Returns whether tracking goes on, not whether the key was used. DoClick and DoIdle follow the
// same rule for their hooks.
bool CTracker::DoKey(const CKeyboardMessage& message) {
  RestoreDrawState();
  if (KeyDuringTracking(message)) return true;
  state_.Clear(kContinues);
  StopTracking();
  return false;
}

bool CTracker::DoClick(const CMouseClick& click) {
  RestoreDrawState();
  if (ClickDuringTracking(click)) return true;
  state_.Clear(kContinues);
  StopTracking();
  return false;
}

bool CTracker::DoIdle(CSystemTime now) {
  RestoreDrawState();
  if (IdleDuringTracking(now)) return true;
  state_.Clear(kContinues);
  StopTracking();
  return false;
}

// Only changes the state; the caller must run the owed hooks afterwards.
void CTracker::MarkCancelled() {
  state_.Clear(kTracking | kContinues);
  state_.Set(kCancelled);
}

// Each bit is cleared before its hook is called, so a hook that throws or reenters this method is
// not called a second time. The order is fixed: the context first, then EndTracking, then
// FinishTracking.
void CTracker::RunOwedEndHooks(bool cancelled) {
  if (state_.Has(kContextTold)) {
    state_.Clear(kContextTold);
    if (context_ != nullptr) context_->TrackingEnded();
  }
  if (state_.Has(kEndOwed)) {
    state_.Clear(kEndOwed);
    RestoreDrawState();
    EndTracking(cancelled);
  }
  if (state_.Has(kFinishOwed)) {
    state_.Clear(kFinishOwed);
    RestoreDrawState();
    FinishTracking();
  }
}

void CTracker::Cancel() {
  if (gPollingTracker == this) gPollingTracker = nullptr;
  MarkCancelled();
  RunOwedEndHooks(true);
}

void CTracker::BeginRun(const CMouseClick& click) {
  state_.Clear(kRunBits);
  state_.Set(kTracking | kContinues);
  click_ = click;
  if (view_ != nullptr) {
    context_->GetWindowPort()->GetOriginAndClip(drawOrigin_, drawClip_);
    // With children, the saved clip may leave out their areas, so the full visible region is
    // fetched separately. Without children the clip serves as both.
    if (view_->HasChildren()) {
      view_->GetVisibleRegion(visibleRegion_);
    } else {
      visibleRegion_ = drawClip_;
    }
    if (state_.Has(kClampsToImage)) ClampToImage(click_.where);
  }
  current_ = click_;
  previous_ = click_;
  RestoreDrawState();
  PrepareTracking();
  // Set only after PrepareTracking returns: if that throws, FinishTracking is not called.
  state_.Set(kFinishOwed);
  RestoreDrawState();
}

void CTracker::TrackEvents(const CMouseClick& click) {
  CProcess* process = GetProcess();
  if (process != nullptr) process->ReleaseCurrentEvent();
  gPollingTracker = this;
  // Without a context the run ends before any hook is called.
  if (context_ == nullptr) {
    gPollingTracker = nullptr;
    return;
  }
  CPortDrawScope scope(context_->GetWindowPort());
  try {
    BeginRun(click);
    // If BeginTracking refuses, EndTracking is not owed, but FinishTracking still runs to balance
    // PrepareTracking.
    if (BeginTracking()) {
      state_.Set(kEndOwed);
      context_->TrackingBegan();
      state_.Set(kContextTold);
      while (state_.Has(kTracking)) {
        // Without a process no events could arrive and the loop would not end; the end hooks still
        // run below.
        if (process == nullptr) break;
        process->TrackEvents(*this);
      }
      // Gives EndTracking the time of the latest event, which need not have passed through Track.
      current_.time = CurrentEventTime();
      ReleaseContext();
      if (state_.Has(kEndOwed)) {
        state_.Clear(kEndOwed);
        RestoreDrawState();
        EndTracking(false);
      }
    } else {
      state_.Clear(kContinues);
    }
    RunOwedEndHooks(false);
  } catch (...) {
    gPollingTracker = nullptr;
    MarkCancelled();
    // The hooks run as cancelled before the exception goes on to the caller, so the context is not
    // left believing that tracking continues.
    RunOwedEndHooks(true);
    throw;
  }
  gPollingTracker = nullptr;
  state_.Clear(kTracking);
}

// Despite its name this does not scroll; it reports whether the given global position would cause
// a scroll.
bool CTracker::AutoScroll(const CPointL& globalMouse) {
  return NeedsAutoScroll(CMouseEvent(CPointD{static_cast<double>(globalMouse.x), static_cast<double>(globalMouse.y)},
                                     CKeyboardMod(), CSystemTime()));
}

// Returns 1 for the context button, 2 for the tertiary one and 0 for anything else.
std::int32_t CTracker::GetTrackedButton() const {
  const FrameworkNames& names = GetFrameworkNames();
  if (click_.button == names.contextButton) return 1;
  if (click_.button == names.tertiaryButton) return 2;
  return 0;
}

void CTracker::MouseDown(const os::NativeEvent& event) { DoClick(CMouseClick(event, GetFrameworkNames().mouseDown)); }

bool CTracker::Move(const os::NativeEvent& event, bool) { return Track(CMouseEvent::Of(event)); }

bool CTracker::IsKeyTarget() const { return view_ == nullptr || view_->IsTarget(); }

bool AcceptsKeys(const CTracker& tracker) {
  if (!tracker.Has(CTracker::kTakesKeyEvents)) return false;
  const CView* view = tracker.GetTrackedView();
  return view == nullptr || view->IsTarget();
}

// CNonPollingTracker

CNonPollingTracker::CNonPollingTracker(CView& view, std::uint32_t options)
    : CTracker(view, options), timer_(std::make_unique<CTimer>(kIdleInterval, IdleTimerFired, nullptr, nullptr)) {
  // The timer runs from construction on, but RunTrackerIdleTick passes over a tracker until its
  // BeginTracking has succeeded.
  timer_->Start();
}

CNonPollingTracker::CNonPollingTracker(std::uint32_t options, CContext& context)
    : CTracker(options, context), timer_(std::make_unique<CTimer>(kIdleInterval, IdleTimerFired, nullptr, nullptr)) {
  timer_->Start();
}

CNonPollingTracker::~CNonPollingTracker() = default;

void CNonPollingTracker::TrackEvents(const CMouseClick& click) {
  CProcess* process = GetProcess();
  if (process != nullptr) process->ReleaseCurrentEvent();
  if (GetContext() == nullptr) return;
  CPortDrawScope scope(GetContext()->GetWindowPort());
  try {
    BeginRun(click);
    if (BeginTracking()) {
      MutableState().Set(kEndOwed);
      GetContext()->TrackingBegan();
      MutableState().Set(kContextTold);
      MutableCurrent().time = CurrentEventTime();
      // Returns with EndTracking and FinishTracking still owed. The scope gives the port back
      // here, and the handlers of later events restore the saved drawing state themselves.
      return;
    }
    MutableState().Clear(kContinues);
    Finish(false);
  } catch (...) {
    MarkCancelled();
    Finish(true);
    throw;
  }
}

// Returns whether the tracker used the event. An exception from a hook cancels the run and gives
// false, whereas TrackEvents passes it on.
bool CNonPollingTracker::HandleEvent(const os::NativeEvent& event) {
  CProcess* process = GetProcess();
  if (process == nullptr) return false;
  process->ReleaseCurrentEvent();
  process->SetCurrentEvent(event);
  bool consumed = true;
  try {
    const FrameworkNames& names = GetFrameworkNames();
    if (IsButtonPress(event.type)) {
      consumed = Has(kTakesClickEvents);
      if (consumed) DoClick(CMouseClick(event, names.mouseDown));
    } else if (IsButtonRelease(event.type)) {
      const CMouseClick release(event, names.mouseUp);
      // Only the button that started the drag can end it; releasing another one is not consumed.
      consumed = release.button == GetClick().button;
      if (consumed) {
        StopTracking();
        Finish(false);
        MutableState().Clear(kTracking);
      }
    } else if (IsMovement(event.type)) {
      // A movement event that changes neither position nor modifiers, and causes no scroll, is not
      // consumed.
      consumed = Track(CMouseEvent::Of(event));
    } else if (event.type == NativeEventType::kKeyDown || event.type == NativeEventType::kKeyUp) {
      consumed = AcceptsKeys(*this);
      if (consumed) {
        CKeyboardMessage message(event);
        DoKey(message);
        // A key press reaches the hook twice, first as the key going down and then as a character;
        // a release is delivered once.
        if (event.type == NativeEventType::kKeyDown) {
          message.SetWhat(names.keyChar);
          DoKey(message);
        }
      }
    }
    // Catches a stop requested by a hook during the event. After a button release the end hook is
    // no longer owed, so Finish is not repeated.
    if (Has(kEndOwed) && !Has(kTracking)) Finish(false);
  } catch (...) {
    MarkCancelled();
    Finish(true);
    return false;
  }
  return consumed;
}

void CNonPollingTracker::Finish(bool cancelled) {
  // The timer goes first, so no tick can arrive while the end hooks run. The hooks still find this
  // tracker as the current one, unless they have installed another, which the test below leaves in
  // place.
  timer_.reset();
  RunOwedEndHooks(cancelled);
  if (gCurrentTracker.get() == this) {
    // The caller holds its own reference, so this object outlives the reset.
    gCurrentTracker.reset();
    SetCurrentTrackerDrawing(nullptr);
  }
}

void CNonPollingTracker::Cancel() {
  MarkCancelled();
  Finish(true);
}

void CNonPollingTracker::Abort() {
  // Has no effect before BeginTracking has succeeded or after EndTracking has run.
  if (Has(kEndOwed)) Finish(true);
}

CCoalescedTracker::~CCoalescedTracker() = default;

// The current tracker and the window's seam

std::shared_ptr<CNonPollingTracker> StartTracking(const TrackerFactory& factory) {
  if (!factory) throw std::bad_function_call();
  std::shared_ptr<CNonPollingTracker> tracker = factory();
  // Installed before TrackEvents so that the hooks can find it as the current tracker. A refused
  // start clears it again, so the returned tracker may already be finished. The factory must
  // return a tracker, as it is used at once.
  gCurrentTracker = tracker;
  SetCurrentTrackerDrawing(tracker);
  tracker->TrackEvents(tracker->GetClick());
  return tracker;
}

std::shared_ptr<CNonPollingTracker> GetCurrentTracker() { return gCurrentTracker; }

bool OfferEventToCurrentTracker(const os::NativeEvent& event) {
  // The copy keeps the tracker alive when handling the event finishes it and clears the global
  // reference.
  const std::shared_ptr<CNonPollingTracker> tracker = gCurrentTracker;
  return tracker != nullptr && tracker->Has(CTracker::kEndOwed) && tracker->HandleEvent(event);
}

void AbortCurrentTracker() {
  const std::shared_ptr<CNonPollingTracker> tracker = gCurrentTracker;
  if (tracker != nullptr) tracker->Abort();
}

void EndTrackerOfView(const CView* view) {
  const std::shared_ptr<CNonPollingTracker> tracker = gCurrentTracker;
  // A null view matches nothing; otherwise it would match a tracker that was made without a view.
  if (tracker != nullptr && view != nullptr && tracker->GetTrackedView() == view) tracker->Abort();
}

// Repeats the held mouse event so that auto-scrolling goes on while the mouse rests outside the
// view.
void RunTrackerIdleTick() {
  const std::shared_ptr<CNonPollingTracker> tracker = gCurrentTracker;
  if (tracker == nullptr || !tracker->Has(CTracker::kEndOwed) || !tracker->IsTimerEnabled()) return;
  const CProcess* process = GetProcess();
  const os::NativeEvent* event = process != nullptr ? process->GetCurrentEvent() : nullptr;
  // The clock, not the held event's time stamp: while the button stands still that event is the press, and
  // repeats measured from it would never come due.
  const CSystemTime now = CSystemTime::Now();
  const bool idles = tracker->Has(CTracker::kTracking | CTracker::kIdles);
  if (event == nullptr || !IsPlainMouseEvent(*event)) {
    if (idles) tracker->DoIdle(now);
  } else {
    const CMouseEvent mouse = CMouseEvent::Of(*event);
    if (CView* view = tracker->GetTrackedView()) {
      CMouseEvent local = mouse;
      // The view gets its own converted copy; Track needs the unconverted position because it does
      // its own conversion.
      view->ScreenToLocal(local.where);
      view->AdjustCursor(local);
    }
    // The idle hook gets its turn only when the repeated event neither moved nor scrolled
    // anything.
    if (!tracker->Track(mouse) && idles) tracker->DoIdle(now);
  }
  // A hook called from this tick may have stopped the run, so the end is handled here without
  // waiting for another event.
  if (!tracker->Has(CTracker::kTracking)) tracker->Finish(false);
  RunNextIdleTask();
}

}  // namespace Tarvo
