/*
 * Splits one button into a swatch that sends a command and an arrow that opens a menu, and routes
 * each click by where it falls. The three rectangle getters are computed afresh from the image
 * rectangle, and drawing and hit testing share them, so what is seen and what is hit agree. A
 * press on the swatch is handed to CWellPopupTracker, which moves the pressed bit through
 * SetPopupState and sends the command at the end. PressWell reaches the same command without the
 * mouse.
 */
#include "framework/controls/popups/well_popup.h"

#include <cmath>
#include <memory>

#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"
#include "framework/windows/native/pane_skin.h"

namespace Tarvo {
namespace {

CPaneBuilder<CWellPopup>& WellPopupBuilder() {
  static CPaneBuilder<CWellPopup> builder("CWellPopup");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (WellPopupBuilder(), true);

// Rounds down, also below zero: -0.5 becomes -1 and so misses a rectangle that starts at 0, where
// a plain cast would give 0 and hit it.
CPointL Floored(const CPointD& point) {
  return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}

bool Contains(const CRectL& rect, const CPointL& point) {
  // The right and bottom edges are outside, so a point on the edge shared by the well and the
  // arrow belongs to the arrow alone.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

CWellPopup::CWellPopup(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description), placement_(description) {}

CWellPopup::~CWellPopup() { Detach(); }

void CWellPopup::SetMenu(CMenu* menu) {
  if (menu == menu_) return;
  menu_ = menu;
  InvalidateVisible();
}

void CWellPopup::SetPopupPositions(double popupX, double popupY, double menuX, double menuY) {
  placement_.Set(popupX, popupY, menuX, menuY);
}

CRectL CWellPopup::GetArrowRect() const {
  const CRectL image = GetImageRect();
  // GetWellRect subtracts the same snapped height, so the two parts meet without a gap; change
  // both together. If the image is 60 wide and 20 high and the height snaps to 20, the arrow runs
  // from 40 to 60, the well from 0 to 40 and the swatch from 2 to 38.
  return {image.right - SnapControlHeight(image.Height()), image.top, image.right, image.bottom};
}

CRectL CWellPopup::GetWellRect() const {
  const CRectL image = GetImageRect();
  return {image.left, image.top, image.right - SnapControlHeight(image.Height()), image.bottom};
}

CRectL CWellPopup::GetSwatchRect() const {
  const CRectL well = GetWellRect();
  return {well.left + kSwatchInset, well.top + kSwatchInset, well.right - kSwatchInset, well.bottom - kSwatchInset};
}

void CWellPopup::GetStateRegion(CRegion& region) const { region = CRegion(GetImageRect()); }
void CWellPopup::GetArrowRegion(CRegion& region) const { region = CRegion(GetArrowRect()); }
void CWellPopup::GetSwatchRegion(CRegion& region) const { region = CRegion(GetSwatchRect()); }

bool CWellPopup::HitPopup(const CPointL& point) const { return Contains(GetImageRect(), point); }
bool CWellPopup::HitArrow(const CPointL& point) const { return Contains(GetArrowRect(), point); }
bool CWellPopup::HitSwatch(const CPointL& point) const { return Contains(GetSwatchRect(), point); }

void CWellPopup::SetPopupState(std::uint32_t state) {
  const std::uint32_t shown = kPressed | kHover;
  if ((state & shown) == (state_ & shown)) return;
  state_ = (state_ & ~shown) | (state & shown);
  // The whole visible pane is repainted, the swatch included, so an override of DrawSwatch runs at
  // each change of the two bits.
  InvalidateVisible();
}

void CWellPopup::DrawSwatch(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  CDrawTools* tools = GetDrawTools();
  if (port != nullptr && tools != nullptr) port->FillRect(rect, *tools->GetBrush01());
}

void CWellPopup::SendWellCommand(CKeyboardMod modifiers, CSystemTime time) {
  InvalidateVisible();
  CCommandMessage command(this, modifiers, time, GetID());
  PassCommand(command);
}

// The pressed face is drawn at once, since nothing draws while the flash waits.
bool CWellPopup::PressWell() {
  if (!IsVisible() || !IsViewActive() || !IsEnabled()) return false;
  // The state is kept whole, so a hover bit that was set before the flash is set again after it.
  const std::uint32_t before = state_;
  SetPopupState(before | kPressed);
  Redraw(true);
  DelayFor(CSystemTime(kFlashSeconds));
  // The pressed face goes away before the command is sent, so whatever the command opens finds the
  // well at rest.
  SetPopupState(before);
  const CProcess* process = GetProcess();
  // Without a process there is no current event to ask, so the command goes out with default
  // modifiers and the present time.
  SendWellCommand(process != nullptr ? process->GetCurrentModifiers() : CKeyboardMod(),
                  process != nullptr ? process->GetCurrentEventTime() : CSystemTime::Now());
  return true;
}

void CWellPopup::GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const {
  placement_.GetPopupPoint(rect, point, menuX, menuY);
}

void CWellPopup::Draw(const CUpdateArea& area) {
  DrawSupervisorBehind(area);
  if (CSystemPort* port = area.GetPort()) {
    CPaneSkin pane(*this);
    CWidgetSkin skin(&pane, area.Region().GetBounds(), port);
    const CRectL arrow = GetArrowRect();
    skin.DrawSmallPopupButton(GetImageRect(), arrow.Width(), (state_ & kPressed) != 0, IsEnabled() && IsViewActive(),
                              false);
  }
  // This call stands outside the port test, so an override of DrawSwatch must check for a null
  // port itself, as the base does. It comes after the button so that the swatch lies on top of it.
  DrawSwatch(area, GetSwatchRect());
}

void CWellPopup::MouseEntered() { SetPopupState(state_ | kHover); }

void CWellPopup::MouseMoved(const CMouseEvent& event) {
  CPane::MouseMoved(event);
  SetPopupState(state_ | kHover);
}

void CWellPopup::MouseMovedWithin(const CMouseEvent&) { SetPopupState(state_ | kHover); }

void CWellPopup::MouseExited() { SetPopupState(state_ & ~kHover); }

void CWellPopup::Click(const CMouseClick& click) {
  // The menu is not needed for the swatch, so a missing one is tested further down and blocks the
  // arrow part alone.
  if (!IsViewActive() || !IsEnabled()) return;
  const CPointL point = Floored(click.where);
  if (HitSwatch(point)) {
    // The click is captured by value, so the function holds its own copy whenever StartTracking
    // runs it.
    StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
      return std::make_shared<CWellPopupTracker>(*this, click);
    });
    return;
  }
  // A point in the 2-pixel border around the swatch is in neither part and does nothing. The null
  // test has to stay here, because PopUpMenu uses menu_ without one.
  if (HitArrow(point) && menu_ != nullptr && !menu_->RefusesBarClick(click.time)) PopUpMenu(click);
}

void CWellPopup::PopUpMenu(const CMouseClick&) { PopUpPressed(*this, *menu_); }

// The tracker keeps a reference to the well, which therefore has to outlive the tracking.
CWellPopupTracker::CWellPopupTracker(CWellPopup& well, const CMouseClick& click)
    : CCoalescedTracker(well, 0), well_(well) {
  SetClick(click);
}

bool CWellPopupTracker::BeginTracking() {
  well_.GetPopupState(savedState_);
  // No hit test is needed here, since Click makes the tracker for a point already found on the
  // swatch.
  inside_ = true;
  well_.SetPopupState(savedState_ | CWellPopup::kPressed);
  return true;
}

bool CWellPopupTracker::MouseMoved(bool, bool) {
  const bool inside = well_.HitSwatch(Floored(GetCurrent().where));
  // The state changes just when the pointer crosses the swatch's edge. It is read anew instead of
  // taken from savedState_, so that a hover bit changed in the meantime survives.
  if (inside != inside_) {
    inside_ = inside;
    std::uint32_t state = 0;
    well_.GetPopupState(state);
    well_.SetPopupState(inside ? state | CWellPopup::kPressed : state & ~CWellPopup::kPressed);
  }
  return true;
}

void CWellPopupTracker::EndTracking(bool cancelled) {
  std::uint32_t state = 0;
  well_.GetPopupState(state);
  // The bit is cleared before the command, and also after a cancel. A release off the swatch sends
  // nothing, and the command carries the modifiers and time of the press, not of the release.
  well_.SetPopupState(state & ~CWellPopup::kPressed);
  if (!cancelled && inside_) well_.SendWellCommand(GetClick().modifiers, GetClick().time);
}

CViewBuilderBase* CWellPopupBuilderAnchor() { return &WellPopupBuilder(); }

}  // namespace Tarvo
