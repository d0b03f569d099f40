/*
 * Answers the core's user-interface requests from the window layer, and hands alerts without a
 * display and file panels without a runner to the headless interface. Installing it joins pop-ups
 * and tips to the windows' event hooks and takes the place of the headless interface only. On
 * idle, the current tracker gets its tick; with no tracker and no open menu, the pointer's
 * position is then replayed into the hovered window. The last position and modifiers, kept on the
 * interface object, stop a resting mouse from being reported again and again.
 */
#include "framework/windows/user_interface.h"

#include <memory>

#include "framework/core/process/process.h"
#include "framework/views/cursors.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tracker.h"
#include "framework/views/view.h"
#include "framework/windows/alerts/system_alert.h"
#include "framework/windows/desktop.h"
#include "framework/windows/popups/popup.h"
#include "framework/windows/tips/tip_display.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

FilePanelRunner gFilePanelRunner = nullptr;

bool HasStartedDisplay() {
  const os::screen::Screen* screen = os::screen::Started();
  return screen != nullptr && screen->HasDisplay();
}

bool ProcessIsActive() {
  const CProcess* process = GetProcess();
  return process != nullptr && process->IsApplicationActive();
}

// Any result other than the two known ids counts as Cancel, so an unexpected one never confirms
// anything.
AlertAnswer AnswerOf(CObjID result) {
  if (result == AlertOkId()) return AlertAnswer::Ok;
  if (result == AlertOtherId()) return AlertAnswer::No;
  return AlertAnswer::Cancel;
}

// The right and bottom edges are outside: a frame from x 10 to 20 holds 10 but not 20.
bool PointOnTip(const CPointD& global) {
  const CRectL frame = CTipDisplay::GetTipFrame();
  return CTipDisplay::GetCurrent() != nullptr && !frame.IsEmpty() && global.x >= frame.left && global.x < frame.right &&
         global.y >= frame.top && global.y < frame.bottom;
}

}  // namespace

AlertAnswer CWindowUserInterface::ShowAlert(const AlertRequest& request) {
  if (!HasStartedDisplay()) return GetHeadlessUserInterface().ShowAlert(request);
  const CObjID result = ShowSystemAlert(CAlertContext(), static_cast<std::int32_t>(request.buttons),
                                        static_cast<std::int32_t>(request.kind), false, request.message,
                                        request.explanation, request.title);
  return AnswerOf(result);
}

void CWindowUserInterface::Beep() {
  if (os::screen::Screen* screen = os::screen::Started()) screen->Beep();
}

void CWindowUserInterface::SetWaitCursor(bool waiting) {
  if (os::screen::Started() == nullptr) return;
  if (waiting) {
    GetWaitCursor()->Set();
  } else {
    IconCursor26000()->Set();
  }
}

bool CWindowUserInterface::RunFilePanel(FilePanelKind kind, const CString& prompt, CString& path) {
  // A plugged-in runner answers even when no display was started.
  if (gFilePanelRunner != nullptr) return gFilePanelRunner(kind, prompt, path);
  return GetHeadlessUserInterface().RunFilePanel(kind, prompt, path);
}

void CWindowUserInterface::UpdateMenuBar() {
  if (CDesktop* desktop = CDesktop::Get(false)) desktop->UpdateMenuBar(false, false);
}

void CWindowUserInterface::SetTipsEnabled(bool enabled) { CTipDisplay::SetTipsEnabled(enabled); }

// The process has run its queued event and checked its run state already.
void CWindowUserInterface::DoIdle() {
  // The local shared pointer keeps the tracker alive through its tick. It also stays non-null if
  // the tick ends the tracking, so no movement is synthesized until the next idle.
  const std::shared_ptr<CNonPollingTracker> tracker = GetCurrentTracker();
  if (ProcessIsActive() && tracker != nullptr && tracker->Has(CTracker::kIdles)) tracker->DoIdle(CSystemTime::Now());
  // Activity is asked again because the tick may have changed it. Clearing the location makes the
  // next eligible idle report the pointer even if it has not moved meanwhile.
  if (!ProcessIsActive() || tracker != nullptr || OpenMenuCount() > 0) {
    lastMouseLocation_ = {};
    return;
  }
  SynthesizeMouseMovement();
}

void CWindowUserInterface::SynthesizeMouseMovement() {
  CView* hover = CView::GetHoverView();
  CWindow* window = hover != nullptr ? hover->GetWindow() : nullptr;
  os::screen::Screen* screen = os::screen::Started();
  if (window == nullptr || screen == nullptr) {
    lastMouseLocation_ = {};
    return;
  }
  CMouseEvent event;
  // GetProcess cannot be null here, since DoIdle has just passed ProcessIsActive. Without a
  // current event the modifiers stay at their defaults.
  if (const os::NativeEvent* current = GetProcess()->GetCurrentEvent()) CMouseEvent::FromEvent(event, *current);
  const os::screen::Point mouse = screen->PointerLocation();
  const CPointD location{mouse.x, mouse.y};
  // Modifiers are compared too, so pressing a modifier key under a resting mouse still sends a
  // movement.
  if (location.x == lastMouseLocation_.x && location.y == lastMouseLocation_.y &&
      event.modifiers == lastMouseModifiers_) {
    return;
  }
  CRectL frame;
  if (window->GetNSWindow() != nullptr) window->GetWindowFrame(frame);
  if (location.x < frame.left || location.x >= frame.right || location.y < frame.top || location.y >= frame.bottom) {
    lastMouseLocation_ = {};
    return;
  }
  event.where = window->GlobalToWindow(location);
  window->RouteMouseMoved(event);
  window->MouseMovedWithin(event);
  // Recorded only after both calls return; if one throws, the next idle tries the same movement
  // again.
  lastMouseLocation_ = location;
  lastMouseModifiers_ = event.modifiers;
}

void SetFilePanelRunner(FilePanelRunner runner) { gFilePanelRunner = runner; }

CWindowUserInterface& GetWindowUserInterface() {
  static CWindowUserInterface userInterface;
  return userInterface;
}

void InstallWindowUserInterface() {
  // Starts from the hooks already set, so those not replaced here survive the write back.
  WindowInputHooks hooks = GetWindowInputHooks();
  InstallPopupHooks(hooks);
  hooks.pointOnTip = &PointOnTip;
  SetWindowInputHooks(hooks);
  CTipDisplay::Install();
  // An interface that was installed on purpose (a test's recorder, a scripted run's) stays.
  if (&GetUserInterface() == &GetHeadlessUserInterface()) SetUserInterface(&GetWindowUserInterface());
}

}  // namespace Tarvo
