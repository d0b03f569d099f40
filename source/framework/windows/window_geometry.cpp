// A window's place on the screen: content and frame rectangles in global coordinates, moving and sizing, placement
// from the saved state, keeping a window on its monitor, zooming, minimising and full screen, and the notices that
// a resize or a move sends.
#include <algorithm>
#include <optional>

#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/process/utilities.h"
#include "framework/core/registry/identifiers.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/windows/desktop.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"
#include "framework/windows/window_state_layout.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

namespace bit = window_state_bit;

// Content that lies beyond this on the left or top and is empty as well is not used to measure the
// frame insets.
constexpr std::int32_t kOffScreenLimit = -16383;

CObjID ResizeMessage() {
  static const CObjID name("Tarvo/Message/WindowResize");
  return name;
}

CObjID MoveMessage() {
  static const CObjID name("Tarvo/Message/WindowMove");
  return name;
}

CRectL Offset(const CRectL& rect, std::int32_t dx, std::int32_t dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Shifts the rectangle into the area: right edge first, then left; bottom first, then top.
CRectL ShiftInto(CRectL rect, const CRectL& area) {
  // The left and top edges are corrected last, so they win when the rectangle is too large: 0 to
  // 500 in an area from 100 to 400 first moves to -100 to 400, then to 100 to 600.
  if (rect.right > area.right) rect = Offset(rect, area.right - rect.right, 0);
  if (rect.left < area.left) rect = Offset(rect, area.left - rect.left, 0);
  if (rect.bottom > area.bottom) rect = Offset(rect, 0, area.bottom - rect.bottom);
  if (rect.top < area.top) rect = Offset(rect, 0, area.top - rect.top);
  return rect;
}

// The platform's zoom: the window takes the delegate's standard frame for the usable area of its monitor, when the
// delegate agrees; zooming again takes it back to the frame it had.
bool ZoomPlatformWindow(CWindow& window, CocoaWindow& native) {
  CocoaWindowDelegate* delegate = native.GetDelegate();
  if (delegate == nullptr) return false;
  CDesktop* desktop = CDesktop::Get(true);
  desktop->RefreshMonitors();
  const CMonitor* monitor = desktop->FindMonitor(native.GetFrameRectL());
  if (monitor == nullptr) return false;
  // Asking for the standard frame also changes the frame that the delegate remembers, so it must
  // be asked once per zoom. Setting the zoomed flag is left to the callers.
  const CRectL frame = delegate->WillUseStandardFrame(monitor->usable);
  if (!delegate->ShouldZoom(frame)) return false;
  window.SetFrameRect(frame);
  return true;
}

bool RegionHolds(const CRegion& region, const CRectL& rect) {
  CRegion outside;
  // Difference answers whether any of the rectangle is left outside the region. A rectangle that
  // spans two monitors is held when the two cover it together.
  return !CRegion::Difference(CRegion(rect), region, outside);
}

}  // namespace

void CWindow::GetContentRect(CRectL& out) const {
  // Without a platform window the answer is an empty rectangle at zero, which the origin and size
  // helpers pass on.
  out = platformWindow_ != nullptr ? platformWindow_->GetContentRectL() : CRectL{};
}

CPointL CWindow::GetContentOrigin() const {
  CRectL content;
  GetContentRect(content);
  return {content.left, content.top};
}

CPointL CWindow::GetContentSize() const {
  CRectL content;
  GetContentRect(content);
  return {content.Width(), content.Height()};
}

void CWindow::GetWindowFrame(CRectL& out) const {
  out = platformWindow_ != nullptr ? platformWindow_->GetFrameRectL() : CRectL{};
}

CPointL CWindow::GetFrameSize() const {
  CRectL frame;
  GetWindowFrame(frame);
  return {frame.Width(), frame.Height()};
}

void CWindow::UpdateFrameInsets() {
  if (platformWindow_ == nullptr) return;
  const CRectL frame = platformWindow_->GetFrameRectL();
  const CRectL content = platformWindow_->GetContentRectL();
  if ((content.left < kOffScreenLimit || content.top < kOffScreenLimit) && content.IsEmpty()) return;
  // Each inset is the frame edge less the content edge: a frame top of 100 over a content top of
  // 128 gives -28. Adding the insets to a content rectangle gives the frame, and subtracting them
  // from a frame gives the content.
  frameInsets_ = {frame.left - content.left, frame.top - content.top, frame.right - content.right,
                  frame.bottom - content.bottom};
}

// Measures first, so the answer is current; when nothing can be measured, the last known insets
// are given.
void CWindow::GetFrameInsets(CRectL& out) {
  UpdateFrameInsets();
  out = frameInsets_;
}

CRectL CWindow::GetMonitorRect(std::int32_t selector) {
  CDesktop* desktop = CDesktop::Get(true);
  // The list is refreshed before a monitor is looked up, since a refresh would leave an earlier
  // pointer into it dangling. An empty rectangle means that no monitor was found.
  desktop->RefreshMonitors();
  const CMonitor* monitor = desktop->GetMonitorForWindow(selector, this);
  return monitor != nullptr ? monitor->usable : CRectL{};
}

CRectL CWindow::GetWindowMonitorRect() {
  CDesktop* desktop = CDesktop::Get(true);
  desktop->RefreshMonitors();
  CRectL content;
  GetContentRect(content);
  const CMonitor* monitor = desktop->FindMonitor(content);
  return monitor != nullptr ? monitor->usable : CRectL{};
}

void CWindow::ComputeDefaultFrame(CRectL& out) { ComputeFrame(windowState_, *this, out); }

bool CWindow::ComputeZoomFrame(CRectL& out) {
  CRectL insets;
  GetFrameInsets(insets);
  const CRectL usable = GetContentMonitorRect();
  // The usable area is turned into limits for the content by taking off the insets: a top inset of
  // -28 moves the upper limit down by 28.
  const CRectL available{usable.left + kScreenMargin - insets.left, usable.top + kScreenMargin - insets.top,
                         usable.right - kScreenMargin - insets.right, usable.bottom - kScreenMargin - insets.bottom};
  CRectL content;
  GetContentRect(content);
  const CPointL maximum = GetMaximumContentSize();
  const std::int32_t width = std::min(available.Width(), maximum.x);
  const std::int32_t height = std::min(available.Height(), maximum.y);
  out = ShiftInto({content.left, content.top, content.left + width, content.top + height}, available);
  // True means that the content already fills its zoom rectangle. The window is not moved or sized
  // here; the caller gets the rectangle.
  return out == content;
}

// The saved rectangle is trusted only as far as a monitor still shows it: a window never reopens out of reach.
void CWindow::ApplyWindowState() {
  CRectL rect;
  switch (windowState_.state) {
    case kWinState_FullScreen:
      rect = windowState_.user;
      break;
    case kWinState_Normal:
    case kWinState_Minimized:
    case kWinState_Maximized: {
      rect = windowState_.last;
      // A window that can be moved but not sized keeps only its saved corner and takes the
      // computed size: saved 50, 60, 450, 360 with a computed size of 300 by 200 gives 50, 60,
      // 350, 260.
      const bool fixedSize = features_.Has(kWin_CanMove) && !features_.Has(kWin_CanSize) && kind_ != kWin_Popup;
      if (fixedSize) {
        CRectL computed;
        ComputeDefaultFrame(computed);
        rect = {rect.left, rect.top, rect.left + computed.Width(), rect.top + computed.Height()};
      }
      break;
    }
    default:
      ComputeDefaultFrame(rect);
      break;
  }
  SetContentRect(rect);
  // A computed default frame is left as it is; only restored rectangles are checked against the
  // monitors.
  if (windowState_.state != kWinState_Default) ConstrainToMonitor(true);
}

void CWindow::SaveWindowState() {
  if (platformWindow_ == nullptr) return;
  CRectL content;
  GetContentRect(content);
  if (state_.Has(bit::kFullScreen)) {
    // In full screen the second rectangle is the content from before, which EnterFullScreen kept,
    // so the place to return to is saved as well.
    windowState_.SetRects(kWinState_FullScreen, content, fullScreenFrame_);
  } else {
    CRectL frame;
    GetWindowFrame(frame);
    windowState_.SetRects(kWinState_Normal, content, frame);
  }
}

void CWindow::SetPlatformContentRect(const CRectL& content) {
  if (platformWindow_ != nullptr) platformWindow_->SetContentRectL(content);
}

void CWindow::SetContentRect(const CRectL& rect) {
  // Sizing a full-screen window first leaves full screen. EnterFullScreen relies on this doing
  // nothing while its flag is not yet set.
  ExitFullScreen();
  if (platformWindow_ == nullptr) return;
  const CPointL minimum = GetMinimumSize();
  const CPointL oldSize = GetContentSize();
  CRectL content = rect;
  // A size below the minimum grows to the right and downwards, so the corner stays where it was
  // asked for. The maximum is not applied here.
  if (content.Width() < minimum.x) content.right = content.left + minimum.x;
  if (content.Height() < minimum.y) content.bottom = content.top + minimum.y;
  SetPlatformContentRect(content);
  ContentGeometryChanged();
  // With an unchanged size ContentGeometryChanged may have had nothing to adjust, so the bounds
  // are adjusted by zero to let a plain move through as well.
  if (GetContentSize() == oldSize) AdjustBounds(CRectL{});
  if (RedrawsOnGeometryChange()) {
    Invalidate();
    // Draws at once rather than before the next wait of the event loop.
    if (CocoaContentView* view = GetContentView()) view->DisplayIfNeeded();
  }
}

void CWindow::SetFrameRect(const CRectL& frame) {
  ExitFullScreen();
  // Measured after full screen has ended, so the insets are those of the window in its ordinary
  // frame.
  UpdateFrameInsets();
  SetContentRect({frame.left - frameInsets_.left, frame.top - frameInsets_.top, frame.right - frameInsets_.right,
                  frame.bottom - frameInsets_.bottom});
}

void CWindow::ChangeContentRectBy(const CRectL& delta) {
  // No change returns before SetContentRect, so full screen is not left for it.
  if (delta == CRectL{}) return;
  CRectL content;
  GetContentRect(content);
  SetContentRect(
      {content.left + delta.left, content.top + delta.top, content.right + delta.right, content.bottom + delta.bottom});
}

void CWindow::SetContentSize(std::int32_t width, std::int32_t height) {
  // A width or height of zero or less is ignored rather than raised to the minimum.
  if (width <= 0 || height <= 0) return;
  const CPointL origin = GetContentOrigin();
  SetContentRect({origin.x, origin.y, origin.x + width, origin.y + height});
}

void CWindow::ResizeContentBy(std::int32_t dw, std::int32_t dh) {
  if (dw == 0 && dh == 0) return;
  CRectL content;
  GetContentRect(content);
  SetContentRect({content.left, content.top, content.right + dw, content.bottom + dh});
}

void CWindow::MoveContentTo(const CPointL& point) {
  ExitFullScreen();
  UpdateFrameInsets();
  const CRectL bounds = GetBounds();
  // Goes straight to the platform window with the size of the bounds, so neither the minimum size
  // nor the redraw of SetContentRect comes into play.
  SetPlatformContentRect({point.x, point.y, point.x + bounds.Width(), point.y + bounds.Height()});
}

void CWindow::MoveFrameTo(const CPointL& point) {
  UpdateFrameInsets();
  // Turns the frame corner into a content corner: a frame top of 100 with an inset of -28 puts the
  // content at 128.
  MoveContentTo({point.x - frameInsets_.left, point.y - frameInsets_.top});
}

void CWindow::MoveBy(const CPointL& delta) {
  const CPointL origin = GetContentOrigin();
  MoveContentTo({origin.x + delta.x, origin.y + delta.y});
}

void CWindow::Center(std::int32_t mode) {
  if (platformWindow_ == nullptr) return;
  CRectL frame;
  GetWindowFrame(frame);
  CRectL around;
  // Mode 2 centres on the parent window, or on the main monitor when there is none; mode 1 uses
  // the main monitor; any other mode does nothing. Halves are cut: a frame 301 wide in an area
  // 1000 wide starts at 349.
  if (mode == 2) {
    if (parentPlatformWindow_ != nullptr) {
      around = parentPlatformWindow_->GetFrameRectL();
    } else if (const CMonitor* main = CDesktop::Get(true)->GetMainMonitor()) {
      around = main->usable;
    }
  } else if (mode == 1) {
    const CMonitor* main = CDesktop::Get(true)->GetMainMonitor();
    if (main == nullptr) return;
    around = main->usable;
  } else {
    return;
  }
  MoveFrameTo(
      {around.left + (around.Width() - frame.Width()) / 2, around.top + (around.Height() - frame.Height()) / 2});
}

void CWindow::ConstrainToMonitor(bool sizeToo) {
  // Maximised, minimised and full-screen windows keep their place; only one in the normal state is
  // constrained.
  if (!IsNormalState() || platformWindow_ == nullptr) return;
  CDesktop* desktop = CDesktop::Get(true);
  desktop->RefreshMonitors();
  CRegion usable;
  desktop->GetUsableRegion(usable);
  CRectL content;
  GetContentRect(content);
  const CMonitor* monitor = desktop->FindMonitor(content);
  if (monitor == nullptr) return;
  const CRectL area = monitor->usable;
  CRectL frame;
  GetWindowFrame(frame);
  // Tested against the usable areas of all monitors together, so a window that lies across two of
  // them is left alone.
  if (RegionHolds(usable, frame)) return;
  if (sizeToo) {
    const CPointL minimum = GetMinimumSize();
    UpdateFrameInsets();
    // The minimum is a content size, so the insets are added to compare it with the frame: 200
    // high with a top inset of -28 and a bottom inset of 0 needs 228.
    const std::int32_t minWidth = minimum.x + frameInsets_.right - frameInsets_.left;
    const std::int32_t minHeight = minimum.y + frameInsets_.bottom - frameInsets_.top;
    // Cut to the monitor, but not below the minimum: a width of 1500 in an area of 1200 becomes
    // 1200, or 1300 when the minimum asks for that.
    frame.right = frame.left + std::max(minWidth, std::min(frame.Width(), area.Width()));
    frame.bottom = frame.top + std::max(minHeight, std::min(frame.Height(), area.Height()));
  }
  SetFrameRect(ShiftInto(frame, area));
}

void CWindow::ConstrainSize() {
  if (!IsNormalState()) return;
  const CPointL minimum = GetMinimumSize();
  const CPointL maximum = GetMaximumSize();
  // The minimum must not exceed the maximum, as std::clamp is undefined for crossed limits.
  const std::int32_t width = std::clamp(GetBoundsWidth(), minimum.x, maximum.x);
  const std::int32_t height = std::clamp(GetBoundsHeight(), minimum.y, maximum.y);
  if (width != GetBoundsWidth() || height != GetBoundsHeight()) {
    ResizeContentBy(width - GetBoundsWidth(), height - GetBoundsHeight());
  }
}

void CWindow::ApplySizeLimits() {
  if (platformWindow_ == nullptr) return;
  // The platform windows take no size beyond this.
  constexpr std::int32_t kLargest = 32000;
  const CPointL minimum = GetMinimumSize();
  const CPointL maximum = GetMaximumSize();
  // Limits are brought between 1 and the largest size: a minimum of 0 is passed as 1 and a maximum
  // of 100000 as 32000.
  platformWindow_->GetScreenWindow()->SetSizeLimits(
      {std::clamp(minimum.x, 1, kLargest), std::clamp(minimum.y, 1, kLargest)},
      {std::clamp(maximum.x, 1, kLargest), std::clamp(maximum.y, 1, kLargest)});
  // Lets the bounds follow if the new limits changed the size of the window.
  ContentGeometryChanged();
}

void CWindow::PlaceInFreeSpace(double fractionX, double fractionY) {
  const CMonitor* main = CDesktop::Get(true)->GetMainMonitor();
  if (main == nullptr || platformWindow_ == nullptr) return;
  CRectL frame;
  GetWindowFrame(frame);
  const CRectL& area = main->usable;
  MoveFrameTo(
      {area.left + static_cast<std::int32_t>(RoundHalfAwayFromZero(fractionX * (area.Width() - frame.Width()))),
       area.top + static_cast<std::int32_t>(RoundHalfAwayFromZero(fractionY * (area.Height() - frame.Height())))});
}

void CWindow::ContentGeometryChanged() {
  const CPointL size = GetContentSize();
  // A content without size is ignored, so the bounds and the layout survive while there is no
  // platform window or it reports nothing.
  if (size.x <= 0 || size.y <= 0) return;
  const std::int32_t dw = size.x - GetBoundsWidth();
  const std::int32_t dh = size.y - GetBoundsHeight();
  if (dw == 0 && dh == 0) return;
  // The bounds are brought up to the platform content by the difference alone, so calling this
  // again without a new size changes nothing.
  AdjustBounds({0, 0, dw, dh});
  Invalidate();
  if (RedrawsOnGeometryChange()) Invalidate();
}

std::int32_t CWindow::HandleBoundsChanged() {
  ContentGeometryChanged();
  if (IsVisible()) {
    // A change notice goes out only between a begin and an end, and a resize goes before a move
    // when both flags are set.
    if (IsResizing()) {
      ResizeChanged();
    } else if (IsMoving()) {
      MoveChanged();
    }
  }
  return kEventNotHandled;
}

bool CWindow::IsZoomed() const { return platformWindow_ != nullptr && platformWindow_->IsZoomed(); }
bool CWindow::IsPlatformMinimized() const { return platformWindow_ != nullptr && platformWindow_->IsMiniaturized(); }

void CWindow::Zoom() {
  ExitFullScreen();
  if (platformWindow_ == nullptr) return;
  // A minimised window is brought back before it is zoomed. One that is zoomed already stays so;
  // Restore is the way back.
  if (platformWindow_->IsMiniaturized()) {
    platformWindow_->Deminiaturize();
    SetNormalState();
  }
  if (platformWindow_->IsZoomed() || !ZoomPlatformWindow(*this, *platformWindow_)) return;
  // Set only once the zoom was accepted, so a refused zoom leaves the window's state as it was.
  platformWindow_->SetZoomed(true);
  SetMaximized();
}

void CWindow::Minimize() {
  ExitFullScreen();
  if (platformWindow_ != nullptr) platformWindow_->Miniaturize();
}

void CWindow::Restore() {
  ExitFullScreen();
  if (platformWindow_ == nullptr) return;
  if (platformWindow_->IsMiniaturized()) {
    platformWindow_->Deminiaturize();
    SetNormalState();
  } else if (platformWindow_->IsZoomed()) {
    // The window has the standard size now, so the delegate answers with the frame it remembers,
    // and the same call that zoomed the window takes it back.
    ZoomPlatformWindow(*this, *platformWindow_);
    platformWindow_->SetZoomed(false);
    SetNormalState();
    // Must follow SetNormalState, because ConstrainSize does nothing in any other state.
    ConstrainSize();
  }
}

void CWindow::EnterFullScreen(bool suppress) {
  if (state_.Has(bit::kFullScreen) || platformWindow_ == nullptr) return;
  GetContentRect(fullScreenFrame_);
  CDesktop* desktop = CDesktop::Get(true);
  desktop->RefreshMonitors();
  const CMonitor* monitor = desktop->FindMonitor(fullScreenFrame_);
  // Remembers that BeginFullScreen is called, so that ExitFullScreen ends it once.
  state_.Set(bit::kFullScreenModeEntered);
  // A copy: beginning full screen refreshes the desktop's monitor list, which would leave a reference dangling.
  const std::optional<CRectL> bounds = monitor != nullptr ? std::optional(monitor->bounds) : std::nullopt;
  desktop->BeginFullScreen(suppress);
  // Must come before kFullScreen is set: SetContentRect begins with ExitFullScreen, which would
  // undo the change at once. Without a monitor the window keeps its rectangle but still becomes
  // full screen.
  if (bounds) SetContentRect(*bounds);
  platformWindow_->GetScreenWindow()->SetFullScreen(true);
  state_.Set(bit::kFullScreen);
}

void CWindow::ExitFullScreen() {
  if (!state_.Has(bit::kFullScreen)) return;
  // Cleared first, because SetContentRect below calls this method again and has to find nothing
  // left to do.
  state_.Clear(bit::kFullScreen);
  if (platformWindow_ != nullptr) platformWindow_->GetScreenWindow()->SetFullScreen(false);
  SetTitle(title_);
  SetContentRect(fullScreenFrame_);
  if (state_.Has(bit::kFullScreenModeEntered)) {
    state_.Clear(bit::kFullScreenModeEntered);
    if (CDesktop* desktop = CDesktop::Get(false)) desktop->EndFullScreen();
  }
}

void CWindow::ToggleFullScreen(bool suppress) {
  state_.Has(bit::kFullScreen) ? ExitFullScreen() : EnterFullScreen(suppress);
}

void CWindow::SetResizing(bool on) {
  // A repeated value is ignored, so setting true twice sends one begin, and false without a begin
  // sends no end.
  if (state_.Has(bit::kResizing) == on) return;
  state_.Set(bit::kResizing, on);
  on ? ResizeBegan() : ResizeEnded();
}

void CWindow::SetMoving(bool on) {
  if (state_.Has(bit::kMoving) == on) return;
  state_.Set(bit::kMoving, on);
  on ? MoveBegan() : MoveEnded();
}

void CWindow::SendWindowValue(CObjID name, std::int32_t phase) {
  CValueMessage message(this, name, phase);
  CMessenger::HandleValue(message);
}

void CWindow::ResizeBegan() { SendWindowValue(ResizeMessage(), kPhaseTrackBegin); }
void CWindow::ResizeChanged() { SendWindowValue(ResizeMessage(), kPhaseTrackChange); }
void CWindow::ResizeEnded() {
  // SetResizing has cleared its flag by now, so this updates the bounds without sending one more
  // change notice. The end and the commit therefore reach listeners with the new size in place.
  HandleBoundsChanged();
  SendWindowValue(ResizeMessage(), kPhaseTrackEnd);
  SendWindowValue(ResizeMessage(), kPhaseCommitted);
}
void CWindow::MoveBegan() { SendWindowValue(MoveMessage(), kPhaseTrackBegin); }
void CWindow::MoveChanged() { SendWindowValue(MoveMessage(), kPhaseTrackChange); }
void CWindow::MoveEnded() {
  HandleBoundsChanged();
  SendWindowValue(MoveMessage(), kPhaseTrackEnd);
  SendWindowValue(MoveMessage(), kPhaseCommitted);
}

void CWindow::HandleMinimized() {
  // The state is set before the notices, so a listener that asks during them finds the window
  // minimised. A whole resize and a whole move are then played through, as no tracking took place.
  SetMinimized();
  ResizeBegan();
  ResizeChanged();
  ResizeEnded();
  MoveBegan();
  MoveChanged();
  MoveEnded();
}

void CWindow::HandleRestored() {
  // The counterpart of HandleMinimized, with the state again set before the notices.
  SetNormalState();
  ResizeBegan();
  ResizeChanged();
  ResizeEnded();
  MoveBegan();
  MoveChanged();
  MoveEnded();
}

// The delegate. The screen layer reports a change from outside after it happened: each becomes one will/did pair.
void CocoaWindowDelegate::CloseRequested() {
  if (ShouldClose()) WillClose();
}

void CocoaWindowDelegate::ContentRectChanged(const os::screen::Rect&) {
  if (window_ == nullptr) return;
  CRectL content;
  window_->GetContentRect(content);
  // The bounds still hold the size from before the change, since they follow only in ResizeEnded.
  // Comparing them with the new content tells a resize from a move; a change of both counts as a
  // resize.
  const CPointL size{window_->GetBoundsWidth(), window_->GetBoundsHeight()};
  if (content.Width() != size.x || content.Height() != size.y) {
    WillResize(content);
    DidResize();
  } else {
    WillMove();
    DidMove();
  }
}

void CocoaWindowDelegate::BackingScaleChanged(int) {
  if (window_ != nullptr) window_->BackingScaleChanged();
}

void CocoaWindowDelegate::KeyStatusChanged(bool isKey) {
  if (isKey) {
    DidBecomeKey();
  } else {
    DidResignKey();
  }
}

void CocoaWindowDelegate::MinimisedChanged(bool minimised) {
  if (window_ == nullptr) return;
  minimised ? window_->HandleMinimized() : window_->HandleRestored();
}

CRectL CocoaWindowDelegate::WillResize(const CRectL& proposed) {
  const WindowInputHooks& hooks = GetWindowInputHooks();
  // Open pop-ups and the tip are closed before the size changes, as they were placed for the old
  // one.
  if (hooks.anyPopupOpen != nullptr && hooks.anyPopupOpen() && hooks.closeAllPopups != nullptr) {
    hooks.closeAllPopups(true);
  }
  CTip::HideCurrent();
  if (window_ == nullptr) return proposed;
  const CPointL minimum = window_->GetMinimumSize();
  const CPointL maximum = window_->GetMaximumSize();
  // The proposed corner is kept and only the size is limited: a width of 100 with a minimum of 200
  // becomes 200, growing to the right.
  const std::int32_t width = std::clamp(proposed.Width(), minimum.x, maximum.x);
  const std::int32_t height = std::clamp(proposed.Height(), minimum.y, maximum.y);
  window_->SetResizing(true);
  return {proposed.left, proposed.top, proposed.left + width, proposed.top + height};
}

void CocoaWindowDelegate::DidResize() {
  if (window_ != nullptr) window_->SetResizing(false);
}

void CocoaWindowDelegate::WillMove() {
  const WindowInputHooks& hooks = GetWindowInputHooks();
  if (hooks.anyPopupOpen != nullptr && hooks.anyPopupOpen() && hooks.closeAllPopups != nullptr) {
    hooks.closeAllPopups(true);
  }
  if (window_ != nullptr) window_->SetMoving(true);
}

void CocoaWindowDelegate::DidMove() {
  if (window_ != nullptr) window_->SetMoving(false);
}

bool CocoaWindowDelegate::ShouldZoom(const CRectL& frame) const {
  if (window_ == nullptr) return false;
  CPointL limit = window_->GetMaximumSize();
  if (CDesktop* desktop = CDesktop::Get(true)) {
    CRectL current;
    window_->GetWindowFrame(current);
    if (const CMonitor* monitor = desktop->FindMonitor(current)) {
      // The tighter limit counts: a maximum width of 2000 on a monitor 1200 wide allows 1200, so a
      // frame of 1300 is refused.
      limit = {std::min(limit.x, monitor->usable.Width()), std::min(limit.y, monitor->usable.Height())};
    }
  }
  return frame.Width() <= limit.x && frame.Height() <= limit.y;
}

CRectL CocoaWindowDelegate::WillUseStandardFrame(const CRectL& defaultFrame) {
  static std::optional<CRectL> remembered;
  const std::int32_t width = defaultFrame.Width();
  const std::int32_t height = defaultFrame.Height();
  if (!remembered) {
    const auto part = [](std::int32_t extent, double fraction) {
      return static_cast<std::int32_t>(static_cast<double>(extent) * fraction);
    };
    const std::int32_t left = defaultFrame.left + part(width, 0.1);
    const std::int32_t top = defaultFrame.top + part(height, 0.1);
    // Until a frame is remembered, the middle of the area serves: for a width of 1000 starting at
    // 0 it reaches from 100 to 900.
    remembered = CRectL{left, top, left + part(width, 0.8), top + part(height, 0.8)};
  }
  CRectL current;
  if (window_ != nullptr) window_->GetWindowFrame(current);
  // Only the sizes are compared, so a window with the standard size counts as zoomed wherever it
  // lies. It gets the remembered frame, and the standard one is remembered in its place; otherwise
  // the two swap the other way.
  if (current.Width() == width && current.Height() == height) {
    const CRectL answer = *remembered;
    remembered = defaultFrame;
    return answer;
  }
  remembered = current;
  return defaultFrame;
}

bool CocoaWindowDelegate::ShouldClose() { return window_ != nullptr && window_->CanClose(); }

void CocoaWindowDelegate::WillClose() {
  if (window_ != nullptr) window_->HandleCloseRequest();
}

// The hover feedback shows at once for a mouse that already rests on the window.
void CocoaWindowDelegate::DidBecomeKey() {
  if (window_ == nullptr) return;
  // Comes first, since DoMouseEntered drops a move for a window that is not active.
  window_->DidBecomeKey();
  CocoaWindow* native = window_->GetNSWindow();
  if (native == nullptr || native->GetContentView() == nullptr) return;
  const os::screen::Point mouse = os::screen::Get().PointerLocation();
  const CRectL frame = native->GetFrameRectL();
  if (mouse.x < frame.left || mouse.x >= frame.right || mouse.y < frame.top || mouse.y >= frame.bottom) return;
  os::NativeEvent moved;
  moved.type = os::NativeEventType::kMouseMoved;
  moved.x = mouse.x;
  moved.y = mouse.y;
  moved.window = native->GetScreenWindow()->Id();
  // Handed straight to the hover routing and not to Dispatch, so this made-up move does not become
  // the process's current event.
  native->GetContentView()->DoMouseEntered(moved);
}

void CocoaWindowDelegate::DidResignKey() {
  // A tracker would otherwise go on waiting for events that now go to another window.
  AbortCurrentTracker();
  const WindowInputHooks& hooks = GetWindowInputHooks();
  if (hooks.anyPopupOpen != nullptr && hooks.anyPopupOpen() && hooks.closeAllPopups != nullptr) {
    hooks.closeAllPopups(true);
  }
  // A window that can be the main window stays active when it only loses the keyboard;
  // DidResignMain deactivates it.
  if (window_ != nullptr && window_->GetNSWindow() != nullptr && !window_->GetNSWindow()->CanBecomeMainWindow()) {
    window_->Deactivate();
  }
}

void CocoaWindowDelegate::DidResignMain() {
  DidResignKey();
  if (window_ != nullptr) window_->Deactivate();
}

}  // namespace Tarvo
