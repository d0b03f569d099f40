/*
 * Takes one tip at a time through waiting, showing and hiding, with a single timer that serves
 * first for the delay and then for the duration. ShowTip replaces the current tip, Show either
 * arms the timer or puts the text on screen through ToolTip, and the timer's callback picks the
 * next step from the flags in the shared state. The tip behind the status line is tracked
 * separately. Install hands these functions to the views.
 */
#include "framework/windows/tips/tip_display.h"

#include <memory>

#include "framework/core/messaging/system_time.h"
#include "framework/core/process/process.h"
#include "framework/core/process/timer.h"
#include "framework/views/view.h"
#include "framework/windows/tips/tool_tip.h"
#include "framework/windows/window.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

// The tips are not owned, so Forget has to clear both pointers before a tip goes away. At most one
// of showPending and shown is true; hideTime counts only while recentlyHidden is set.
struct TipState {
  CTip* current = nullptr;
  CTip* status = nullptr;
  bool showPending = false;
  bool shown = false;
  bool recentlyHidden = false;
  double hideTime = 0;
  bool suppressed = false;
};

TipState& State() {
  static TipState state;
  return state;
}

void TimerFired(CTimer* timer, CSystemTime, CSystemTime, void*);

CTimer& Timer() {
  static const std::unique_ptr<CTimer> timer = std::make_unique<CTimer>(TimerFired, nullptr, nullptr);
  return *timer;
}

void RunTimerOnce(double seconds) {
  Timer().Stop();
  Timer().SetInterval(CSystemTime(seconds));
  Timer().Start();
}

// A tip hidden by its duration stays current, so that it does not come back until another tip was current.
void TimerFired(CTimer* timer, CSystemTime, CSystemTime, void*) {
  // Stopped before anything else, because Show starts the same timer again for the duration; a
  // stop afterwards would leave the tip up.
  timer->Stop();
  TipState& state = State();
  if (state.current == nullptr) return;
  if (state.showPending) {
    CTipDisplay::Show(*state.current, true);
  } else if (state.shown) {
    // Plain Hide leaves no time stamp, so the tip that follows a timed-out one waits for its full
    // delay.
    CTipDisplay::Hide(*state.current);
  }
}

// Hides the current tip and, when it was on screen, remembers when, for the quick follow-up.
void HideStamped(CTip& tip) {
  // Hide clears both shown and recentlyHidden, so the flag is read before it and the stamp is set
  // after it. A tip that was still waiting leaves no stamp.
  const bool wasShown = State().shown;
  CTipDisplay::Hide(tip);
  if (wasShown) {
    State().hideTime = CSystemTime::Now().Seconds();
    State().recentlyHidden = true;
  }
}

// The frame of the monitor that shows the view's window, or of the one under the rectangle.
CRectL ScreenFrameFor(const CTip& tip, const CRectL& rect) {
  CPointL probe{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
  if (tip.GetView() != nullptr) {
    if (const CWindow* window = tip.GetView()->GetWindow()) {
      CRectL frame;
      window->GetContentRect(frame);
      // An empty content rectangle keeps the centre of the tip's own rectangle as the probe.
      if (!frame.IsEmpty()) probe = {frame.left + frame.Width() / 2, frame.top + frame.Height() / 2};
    }
  }
  const std::vector<os::screen::Monitor> monitors = os::screen::Get().Monitors();
  for (const os::screen::Monitor& monitor : monitors) {
    const os::screen::Rect& g = monitor.geometry;
    if (g.Contains({static_cast<double>(probe.x), static_cast<double>(probe.y)})) {
      return {g.x, g.y, g.Right(), g.Bottom()};
    }
  }
  if (monitors.empty()) return {};
  const os::screen::Rect& g = monitors.front().geometry;
  return {g.x, g.y, g.Right(), g.Bottom()};
}

void SendStatus(const CString& text, void* view) {
  if (CProcess* process = GetProcess()) process->ShowStatusText(text, view);
}

}  // namespace

void CTipDisplay::ShowTip(CTip* tip) {
  TipState& state = State();
  if (state.suppressed) tip = nullptr;
  if (tip == state.current) return;
  if (state.current != nullptr) HideStamped(*state.current);
  state.current = tip;
  if (tip == nullptr) return;
  // Worked out before Show, which clears recentlyHidden. After a tip hidden at 10.0 seconds, one
  // requested at 10.8 shows at once, while one at 11.2 waits.
  const bool immediately = tip->AllowsQuickFollowUp() && state.recentlyHidden &&
                           CSystemTime::Now().Seconds() - state.hideTime <= kQuickFollowUp;
  Show(*tip, immediately);
}

void CTipDisplay::HideCurrent() {
  TipState& state = State();
  if (state.current == nullptr) return;
  HideStamped(*state.current);
  state.current = nullptr;
}

void CTipDisplay::SetTipsEnabled(bool enabled) {
  TipState& state = State();
  if (state.suppressed == !enabled) return;
  if (!enabled) HideCurrent();
  state.suppressed = !enabled;
}

CTip* CTipDisplay::GetCurrent() { return State().current; }
CRectL CTipDisplay::GetTipFrame() { return ToolTip::TipFrame(); }
bool CTipDisplay::IsShown() { return State().shown; }
bool CTipDisplay::IsShowPending() { return State().showPending; }

// Text and rectangle are fetched on every call, so a delayed tip uses what its view supplies when
// the timer fires, not when the wait began.
void CTipDisplay::Show(CTip& tip, bool immediately) {
  TipState& state = State();
  state.showPending = state.shown = state.recentlyHidden = false;
  Timer().Stop();
  CString text = tip.GetText();
  CRectL rect = tip.GetRect();
  text.Localize();
  if (CView* view = tip.GetView()) {
    if (rect.IsEmpty()) rect = view->GetTipBounds(tip);
    // With a view, the rectangle is in the view's coordinates up to here; without one it is used
    // as global.
    view->LocalToScreen(rect);
    if (text.IsEmpty()) view->ProvideTipText(tip, text);
  }
  if (rect.IsEmpty() || text.IsEmpty()) return;
  if (!immediately) {
    state.showPending = true;
    // A negative delay means the default; zero is kept and still goes through the timer.
    RunTimerOnce(tip.GetDelay() < 0 ? kDefaultDelay : tip.GetDelay());
    return;
  }
  ToolTip::SetString(std::string(text.View()), rect, tip.GetPlacement(), ScreenFrameFor(tip, rect));
  state.shown = true;
  // Too short a duration is replaced, not raised to the minimum: 0.3 seconds becomes 5, while 0.5
  // stays.
  RunTimerOnce(tip.GetDuration() < kShortestDuration ? kDefaultDuration : tip.GetDuration());
}

void CTipDisplay::Hide(CTip&) {
  TipState& state = State();
  state.showPending = state.shown = state.recentlyHidden = false;
  Timer().Stop();
  ToolTip::Release();
}

void CTipDisplay::Cancel(CTip& tip) {
  TipState& state = State();
  if (state.current != &tip) return;
  const bool wasShown = state.shown;
  Hide(tip);
  // A tip that was on screen stays current, so ShowTip does not bring it straight back; one that
  // was still waiting is dropped and can start its delay again.
  if (!wasShown) state.current = nullptr;
}

void CTipDisplay::Forget(const CTip* tip) {
  TipState& state = State();
  if (tip == state.current) {
    HideStamped(*state.current);
    state.current = nullptr;
  }
  if (tip == state.status) {
    state.status = nullptr;
    SendStatus(CString(), nullptr);
  }
}

void CTipDisplay::PostStatusText(CTip* tip) {
  TipState& state = State();
  if (tip == state.status || GetProcess() == nullptr) return;
  state.status = tip;
  if (tip == nullptr) {
    SendStatus(CString(), nullptr);
    return;
  }
  CString text = tip->GetText();
  if (text.IsEmpty() && tip->GetView() != nullptr) tip->GetView()->ProvideStatusText(*tip, text);
  SendStatus(text, tip->GetView());
}

void CTipDisplay::ClearStatusText() {
  TipState& state = State();
  // Without a status tip of ours the host's line is left alone.
  if (state.status == nullptr) return;
  state.status = nullptr;
  SendStatus(CString(), nullptr);
}

void CTipDisplay::Install() {
  TipDisplay display;
  display.hideCurrent = &CTipDisplay::HideCurrent;
  display.clearStatusText = &CTipDisplay::ClearStatusText;
  display.forget = &CTipDisplay::Forget;
  display.showTip = &CTipDisplay::ShowTip;
  display.postStatusText = &CTipDisplay::PostStatusText;
  SetTipDisplay(display);
}

}  // namespace Tarvo
