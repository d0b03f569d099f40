/*
 * Keeps the open pop-ups in a doubly linked chain and closes them from its newest end. Opening
 * links a pop-up in, and closing or deleting takes it out, so the static closing functions and the
 * press filter find their pop-ups through the chain. OpenAt places and opens a pop-up, then
 * PopupClick follows the press that opened it; InstallPopupHooks gives the windows' input path its
 * access to the chain.
 */
#include "framework/windows/popups/popup.h"

#include <cmath>
#include <memory>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/identifiers.h"
#include "framework/layout/view_builder.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/pane.h"
#include "framework/views/view_tracker.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"

namespace Tarvo {
namespace {

// The view tracker's option word for the opening click: the pop-up scrolls vertically while the mouse is beyond it.
constexpr std::uint32_t kOpeningClickOptions = CTracker::kAutoScrollY;

CObjID PopupClosedCommand() {
  static const CObjID name("Tarvo/Message/PopupClosed");
  return name;
}

CExecutable* WindowOf(CPane* pane) { return pane != nullptr ? pane->GetWindow() : nullptr; }

template <class TWindow>
CWindowBuilderBase& BuilderOf(const char* className) {
  static CWindowBuilder<TWindow, CWindowBuilder<CWindow>> builder(className);
  return builder;
}

// Evaluated during static initialisation for its side effects; the builders are function statics,
// so LinkPopupBuilders can be called again without making second ones.
[[maybe_unused]] const bool kRegistered = [] {
  LinkPopupBuilders();
  PopupClosedCommand();
  return true;
}();

// Closes pop-ups newest first while the predicate allows it; answers how many closed.
template <typename Keep>
int CloseNewestWhile(Keep&& keepClosing) {
  int closed = 0;
  while (CPopup* newest = CPopup::GetNewestOpen()) {
    if (!keepClosing(newest)) break;
    newest->Close();
    // A pop-up whose close failed to unlink it would otherwise be closed for ever.
    if (CPopup::GetNewestOpen() == newest) break;
    ++closed;
  }
  return closed;
}

}  // namespace

CPopup* CPopup::oldest_ = nullptr;
CPopup* CPopup::newest_ = nullptr;

std::int32_t RoundToNearest(double value) { return static_cast<std::int32_t>(std::lround(value)); }

void LinkPopupBuilders() {
  BuilderOf<CToolbar>("CToolbar");
  BuilderOf<CPopup>("CPopup");
}

bool CToolbar::DoKeyboard(CKeyboardMessage& message) {
  // Return hands the target up but is not used up here: the message still goes on to CWindow.
  if (IsVisible() && IsViewActive() && IsEnabled() && message.IsEnter() && IsOnDuty()) HandTargetUp(false);
  return CWindow::DoKeyboard(message);
}

CPopup::CPopup(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Popup, context) {}

CPopup::CPopup(CPane* owner, std::uint32_t features, const CWindowState& state, CObjID id)
    : CWindow(WindowOf(owner), kWin_Popup, features, state, id, false), owner_(owner) {
  if (owner != nullptr) SetSupervisor(owner);
}

CPopup::~CPopup() {
  Unlink();
  Dispose();
}

// Compares addresses and never reads through the argument, so it can be asked about a pop-up that
// has been deleted. Null is not in the chain.
bool CPopup::IsInChain(const CPopup* popup) {
  for (const CPopup* walk = oldest_; walk != nullptr; walk = walk->newer_) {
    if (walk == popup) return true;
  }
  return false;
}

void CPopup::Link() {
  // The flag is needed because a lone pop-up has two null neighbours, just like one outside the
  // chain.
  if (linked_) return;
  older_ = newest_;
  newer_ = nullptr;
  if (newest_ != nullptr) newest_->newer_ = this;
  newest_ = this;
  if (oldest_ == nullptr) oldest_ = this;
  linked_ = true;
}

// In a chain A, B, C, removing B joins A to C; removing C makes B the newest. The ends are moved
// before the links are cleared, because they take their new values from them.
void CPopup::Unlink() {
  if (!linked_) return;
  if (older_ != nullptr) older_->newer_ = newer_;
  if (newer_ != nullptr) newer_->older_ = older_;
  if (oldest_ == this) oldest_ = newer_;
  if (newest_ == this) newest_ = older_;
  older_ = newer_ = nullptr;
  linked_ = false;
}

void CPopup::Open() {
  CWindow::Open();
  if (IsOpen()) Link();
}

// Leaves the chain first, so that whatever runs during the base class's close no longer finds this
// pop-up there. The command is built from this object afterwards, so it must still exist then.
void CPopup::Close() {
  Unlink();
  CWindow::Close();
  CCommandMessage closed(this, PopupClosedCommand());
  PassCommand(closed);
}

void CPopup::Select() {
  ConstrainToMonitor(false);
  CWindow::Select();
}

bool CPopup::OpenAt(const CPointL& anchor, const Rounding& round, double fractionX, double fractionY) {
  if (IsOpen()) return false;
  CPointL size;
  GetPopupSize(size);
  // An anchor at 400, 300 with a size of 100 by 100 and fractions 0.5 and 0 gives a frame from
  // 350, 300 to 450, 400.
  const std::int32_t left = anchor.x - round(size.x * fractionX);
  const std::int32_t top = anchor.y - round(size.y * fractionY);
  // A process in the background is brought to the front first, so that the pop-up shows above its owner.
  if (CProcess* process = GetProcess(); process != nullptr && !process->IsApplicationActive()) {
    process->BringToFront(false);
  }
  SetWindowState(CWindowState(kWinState_Normal, CRectL{left, top, left + size.x, top + size.y}));
  Open();
  Invalidate();
  return IsOpen();
}

void CPopup::PopupClick(const CMouseClick& click) {
  CView* view = GetTrackingView();
  if (view == nullptr) return;
  // A live view must be the target before the click is followed; if it refuses, the pop-up stays
  // open without tracking.
  if (view->IsLive() && !view->IsTarget() && !view->BecomeTarget(false)) return;
  CMouseClick local = click;
  view->ScreenToLocal(local.where);
  view->FocusPort();
  view->ClipToOwnVisible();
  if (!view->IsEnabled() || !view->IsViewActive()) return;
  // The pop-up was only invalidated when it opened; it is drawn now, before the click is followed.
  StartTracking([view, local]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CViewTracker>(*view, kOpeningClickOptions, nullptr, 1);
    tracker->SetClick(local);
    view->Update();
    return tracker;
  });
}

void CPopup::OpenAndClick(const CMouseClick& click, const CPointL& anchor, const Rounding& round, double fractionX,
                          double fractionY) {
  // The result is not looked at: a pop-up that was already open stays where it is and still
  // follows the click.
  OpenAt(anchor, round, fractionX, fractionY);
  PopupClick(click);
}

void CPopup::Click(const CMouseClick& click) {
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CViewTracker>(*this, 0, nullptr, 0);
    tracker->SetClick(click);
    return tracker;
  });
}

// Nothing examines the stop request while a modal dialog runs beneath, so the pop-up closes itself once the key
// event that asked for it has been handled.
bool CPopup::DoKeyboard(CKeyboardMessage& message) {
  if (IsVisible() && IsViewActive() && IsEnabled() && (message.IsEnter() || message.IsCancel())) {
    EndModal(true);
    CloseAfterThisEvent();
    return true;
  }
  return CWindow::DoKeyboard(message);
}

void CPopup::CloseAfterThisEvent() {
  os::EventLoop& loop = os::EventLoop::Main();
  // The callback needs the timer's id, which is known only after the start call returns, so both
  // share a cell for it. Stopping the repeating timer on its first run makes it fire once.
  auto timer = std::make_shared<os::EventLoop::TimerId>();
  *timer = loop.StartRepeatingTimer(0.0, [this, timer] {
    os::EventLoop::Main().StopTimer(*timer);
    // A pop-up that was closed or deleted in the meantime has left the chain.
    if (IsInChain(this)) CloseThrough(this, true);
  });
}

bool CPopup::CloseAll(bool redraw) {
  const bool anyOpen = AnyOpen();
  CloseNewestWhile([](CPopup*) { return true; });
  if (redraw && anyOpen) InvalidateAllWindows();
  return anyOpen;
}

bool CPopup::CloseAbove(CPopup* popup, bool redraw) {
  // With A, B, C open, oldest first, passing A closes C and B. A pop-up outside the chain never
  // matches, so all of them close.
  const int closed = CloseNewestWhile([popup](CPopup* newest) { return newest != popup; });
  if (redraw && closed > 0) InvalidateAllWindows();
  return closed > 0;
}

bool CPopup::CloseThrough(CPopup* popup, bool redraw) {
  const bool anyOpen = AnyOpen();
  if (!IsInChain(popup)) return CloseAll(redraw);
  // The predicate is asked before each close, so the match itself is let through and the flag
  // stops the next round: with A, B, C open, passing B closes C and B and keeps A.
  bool reached = false;
  CloseNewestWhile([&reached, popup](CPopup* newest) {
    if (reached) return false;
    reached = newest == popup;
    return true;
  });
  if (redraw && anyOpen) InvalidateAllWindows();
  return anyOpen;
}

bool CPopup::FilterMouseDown(CWindow* clicked, const CPointD& global) {
  CPopup* newest = newest_;
  if (newest == nullptr || clicked == newest) return true;
  // A refusal closes just the newest pop-up and uses up the press; every other way out of this
  // function lets the press go on.
  if (!newest->WantsClick(global)) {
    newest->Close();
    return false;
  }
  if (clicked == nullptr) {
    CloseAll(true);
    return true;
  }
  CPointD local = global;
  clicked->ScreenToLocal(local);
  const CView* under = clicked->FindViewAt(local);
  // A press on a pane that owns an open pop-up goes on with the chain left as it was.
  for (const CPopup* walk = oldest_; walk != nullptr && under != nullptr; walk = walk->newer_) {
    if (walk->owner_ != nullptr && walk->owner_ == under) return true;
  }
  auto* asPopup = dynamic_cast<CPopup*>(clicked);
  if (asPopup == newest_) return true;
  // A press in an older pop-up closes those opened after it; one in an ordinary window, or in a
  // pop-up outside the chain, closes them all.
  const bool keepsOne = asPopup != nullptr && IsInChain(asPopup);
  CloseNewestWhile([asPopup, keepsOne](CPopup* each) { return !keepsOne || each != asPopup; });
  InvalidateAllWindows();
  return true;
}

void InstallPopupHooks(WindowInputHooks& hooks) {
  hooks.anyPopupOpen = [] { return CPopup::AnyOpen(); };
  hooks.filterPopupMouseDown = [](CWindow& window, const CPointD& global) {
    return CPopup::FilterMouseDown(&window, global);
  };
  // A menu of ours may take the focus while it is open; the pop-up it was opened from stays.
  hooks.closeAllPopups = [](bool redraw) {
    if (OpenMenuCount() == 0) CPopup::CloseAll(redraw);
  };
}

}  // namespace Tarvo
