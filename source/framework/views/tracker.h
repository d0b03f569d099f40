// Mouse trackers: an object that follows the mouse after a click until the button that started it goes up, calls
// its hooks on the way, scrolls its view when the mouse leaves it and ends with its end hooks.
//
// CTracker runs a polling loop of its own (TrackEvents pumps events through the process). CNonPollingTracker, the
// kind every click handler starts with StartTracking, lives between events instead: the window offers it every
// event first (OfferEventToCurrentTracker) and a repeating 0.03 s timer lets it scroll and idle while the mouse
// stands still. The window side fills the seam: it calls OfferEventToCurrentTracker before its own handling and
// AbortCurrentTracker when it loses key or main status or is torn down. The window's own current-tracker pointer
// is left out: nothing reads it but the trackers, and the shared current tracker serves them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/region.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/process/tracking_pump.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tracker_drawing.h"

namespace Tarvo {

class CContext;
class CKeyboardMessage;
class CTimer;
class CView;

class CTracker : public CTrackingClient, public CTrackerDrawing {
 public:
  // The option word of the constructors.
  static constexpr std::uint32_t kAutoScrollX = 0x01;
  static constexpr std::uint32_t kAutoScrollY = 0x02;
  static constexpr std::uint32_t kForwardKeys = 0x04;
  static constexpr std::uint32_t kForwardClicks = 0x08;
  static constexpr std::uint32_t kIdleCalls = 0x10;
  static constexpr std::uint32_t kClampToImage = 0x20;
  static constexpr std::uint32_t kNoCoalescing = 0x40;

  // State bits.
  static constexpr std::uint32_t kTracking = 0x001;
  static constexpr std::uint32_t kFinishOwed = 0x002;
  static constexpr std::uint32_t kEndOwed = 0x004;
  static constexpr std::uint32_t kContextTold = 0x008;
  static constexpr std::uint32_t kClampsToImage = 0x010;
  static constexpr std::uint32_t kScrollsX = 0x020;
  static constexpr std::uint32_t kScrollsY = 0x040;
  static constexpr std::uint32_t kAutoScrolls = 0x080;
  static constexpr std::uint32_t kTakesKeyEvents = 0x100;
  static constexpr std::uint32_t kTakesClickEvents = 0x200;
  static constexpr std::uint32_t kIdles = 0x400;
  static constexpr std::uint32_t kContinues = 0x800;
  static constexpr std::uint32_t kCancelled = 0x1000;
  static constexpr std::uint32_t kCoalescingOff = 0x2000;

  CTracker(CView& view, std::uint32_t options);
  CTracker(std::uint32_t options, CContext& context);
  ~CTracker() override;

  virtual bool IsOutsideView(const CPointD& point) const;
  virtual bool NeedsAutoScroll(const CMouseEvent& event);
  virtual void WillAutoScroll(std::int32_t, std::int32_t) {}
  virtual void DidAutoScroll(std::int32_t, std::int32_t) {}
  // Called after the click and previous positions moved by (dx, dy).
  virtual void OffsetPositions(double, double) {}
  virtual void ReleaseContext();
  // One tracking step; true when the mouse moved, the view scrolled or the modifiers changed.
  virtual bool Track(const CMouseEvent& event);
  virtual bool DoKey(const CKeyboardMessage& message);
  virtual bool DoClick(const CMouseClick& click);
  virtual bool DoIdle(CSystemTime now);
  void StopTracking() override { state_.Clear(kTracking); }
  virtual void Cancel();

  // Hooks. A false answer ends the tracking; BeginTracking's keeps it from beginning.
  virtual void PrepareTracking() {}
  virtual bool BeginTracking() { return true; }
  virtual bool MouseMoved(bool, bool) { return true; }
  virtual bool KeyDuringTracking(const CKeyboardMessage&) { return true; }
  virtual bool ClickDuringTracking(const CMouseClick&) { return true; }
  virtual bool IdleDuringTracking(CSystemTime) { return true; }
  virtual void EndTracking(bool) {}
  virtual void FinishTracking() {}

  // The polling run: returns when the tracking ends.
  virtual void TrackEvents(const CMouseClick& click);

  CView* GetTrackedView() const override { return view_; }
  CContext* GetContext() const { return context_; }
  CFlags<std::uint32_t> GetState() const { return state_; }
  bool Has(std::uint32_t bits) const { return state_.Has(bits); }
  void SetKeyForwarding(bool on) { state_.Set(kTakesKeyEvents, on); }
  void SetClickForwarding(bool on) { state_.Set(kTakesClickEvents, on); }
  void SetIdleCalls(bool on) { state_.Set(kIdles, on); }
  void SetMinimumScrollStep(std::int32_t x, std::int32_t y) { minimumStep_ = CPointL{x, y}; }
  void SetClick(const CMouseClick& click) { click_ = click; }
  const CMouseClick& GetClick() const { return click_; }
  CMouseClick& GetClick() { return click_; }
  const CMouseEvent& GetCurrent() const { return current_; }
  const CMouseEvent& GetPrevious() const { return previous_; }

 protected:
  // Puts the port at the origin and clip with which the view draws during tracking.
  void RestoreDrawState();
  // The start shared by both runs (steps up to PrepareTracking); false without a context.
  void BeginRun(const CMouseClick& click);
  // The end hooks still owed, in their order; cancelled marks the state.
  void RunOwedEndHooks(bool cancelled);
  void MarkCancelled();
  void ClampToImage(CPointD& where) const;

  CFlags<std::uint32_t>& MutableState() { return state_; }
  CMouseEvent& MutableCurrent() { return current_; }
  CMouseEvent& MutablePrevious() { return previous_; }
  CPointL& DrawOrigin() { return drawOrigin_; }
  CRegion& DrawClip() { return drawClip_; }
  CRegion& VisibleRegion() { return visibleRegion_; }

 private:
  // What the process's polling pump asks.
  unsigned GetTrackerFlags() const override { return state_.Get(); }
  bool AutoScroll(const CPointL& globalMouse) override;
  std::int32_t GetTrackedButton() const override;
  void MouseDown(const os::NativeEvent& event) override;
  bool Move(const os::NativeEvent& event, bool fromIdle) override;
  bool IsKeyTarget() const override;
  void Key(CKeyboardMessage& message) override { DoKey(message); }
  void Idle(CSystemTime now) override { DoIdle(now); }

  CPointL AutoScrollTarget(const CPointD& where, const CPointL& scroll) const;
  bool AutoScrollStep();

  CView* view_ = nullptr;
  CContext* context_ = nullptr;
  CFlags<std::uint32_t> state_;
  CPointL minimumStep_;
  CPointL drawOrigin_;
  CRegion drawClip_;
  CRegion visibleRegion_;
  CMouseClick click_;
  CMouseEvent current_;
  CMouseEvent previous_;
};

class CNonPollingTracker : public CTracker {
 public:
  static constexpr double kIdleInterval = 0.03;

  CNonPollingTracker(CView& view, std::uint32_t options);
  CNonPollingTracker(std::uint32_t options, CContext& context);
  ~CNonPollingTracker() override;

  void Cancel() override;
  // The event-driven start: returns at once, and the tracker then waits for events.
  void TrackEvents(const CMouseClick& click) override;
  // True when the tracker consumed the event.
  virtual bool HandleEvent(const os::NativeEvent& event);
  virtual void Finish(bool cancelled);
  virtual void Abort();

  bool IsTimerEnabled() const { return timerEnabled_; }
  void SetTimerEnabled(bool on) { timerEnabled_ = on; }

 private:
  std::unique_ptr<CTimer> timer_;
  bool timerEnabled_ = true;
};

// The base of every widget tracker.
class CCoalescedTracker : public CNonPollingTracker {
 public:
  using CNonPollingTracker::CNonPollingTracker;
  ~CCoalescedTracker() override;
};

using TrackerFactory = std::function<std::shared_ptr<CNonPollingTracker>()>;

// Makes the factory's tracker current and starts it with its own click. An empty factory throws
// std::bad_function_call before anything changes.
std::shared_ptr<CNonPollingTracker> StartTracking(const TrackerFactory& factory);
// The process-wide current tracker; empty when none follows the mouse.
std::shared_ptr<CNonPollingTracker> GetCurrentTracker();
// Whether the tracker takes key events now.
bool AcceptsKeys(const CTracker& tracker);

// The window's side. The current tracker, when it has begun, sees the event first; true means consumed.
bool OfferEventToCurrentTracker(const os::NativeEvent& event);
// The window lost key or main status, or goes away: a begun tracker ends cancelled.
void AbortCurrentTracker();
// A view that goes away ends the current tracker that follows the mouse for it, cancelled, so that no hook
// reaches a view that is gone.
void EndTrackerOfView(const CView* view);
// One tick of the trackers' idle timer; the timer calls it every 0.03 s.
void RunTrackerIdleTick();

}  // namespace Tarvo
