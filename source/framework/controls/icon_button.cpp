/*
 * Draws a state-dependent picture where a button's label would be, and turns a click on the
 * drop-down kind into a menu. Both kinds draw through DrawCentred, which fits the picture to its
 * room and keeps to the visible part of the current clip. Light or dark is decided at each draw,
 * so nothing is stored that a change of interface could leave stale. The menu itself is shown by
 * one function shared by all drop-downs, which has to be installed through SetDropDownMenuPopup
 * before a click does anything.
 */
#include "framework/controls/icon_button.h"

#include <algorithm>
#include <utility>

#include "framework/controls/interface_scale.h"
#include "framework/core/process/process.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/look/skin_images.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

// Width of the arrow's part at the right of a wide drop-down button; the interface scale is not
// applied to it.
constexpr std::int32_t kArrowStrip = 12;

bool IsDarkInterface() {
  return GetProcess() != nullptr && GetProcess()->GetInterfaceLightness() < kDarkInterfaceLightness;
}

// A dark set of width 0 counts as not given, and then the light one serves both interfaces.
// Without a process the interface counts as light.
const CPictureSet& Pick(const CPictureSet& light, const CPictureSet& dark) {
  if (dark.GetWidth() == 0) return light;
  return IsDarkInterface() ? dark : light;
}

// The plain attribute is the default for both axes: "icon_offset" 2 with "icon_offset_y" 5 gives
// (2, 5).
CPointL ReadIconOffset(const CBuildContext& description) {
  std::int32_t both = 0;
  FindIntAttribute(description, "icon_offset", both);
  return {ReadIntAttribute(description, "icon_offset_x", both), ReadIntAttribute(description, "icon_offset_y", both)};
}

// A function-local static is constructed at first use, so the pop-up can be installed even during
// static initialisation. It is empty until then.
MenuPopup& Popup() {
  static MenuPopup popup;
  return popup;
}

CIconButtonBuilder& IconButtonBuilder() {
  static CIconButtonBuilder builder("CIconButton");
  return builder;
}

CIconButtonDropDownBuilder& DropDownBuilder() {
  static CIconButtonDropDownBuilder builder("CIconButtonDropDown");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (IconButtonBuilder(), DropDownBuilder(), true);

CPointL Centre(const CRectL& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

}  // namespace

// A 32 by 16 picture at scale 2 wants 64 by 32; in a room of 40 by 40 the factor becomes
// min(40/32, 40/16) = 1.25 and the result 40 by 20. A picture too large for a room without area
// gets no size. Both sides of the size must be above 0, since they are divisors; DrawCentred
// checks that first.
CPointL FitPictureSize(CPointL size, double scale, const CRectL& room) {
  CPointL scaled{ScaleLength(size.x, scale), ScaleLength(size.y, scale)};
  if (scaled.x <= room.Width() && scaled.y <= room.Height()) return scaled;
  if (room.Width() <= 0 || room.Height() <= 0) return {0, 0};
  const double fit = std::min(static_cast<double>(room.Width()) / size.x, static_cast<double>(room.Height()) / size.y);
  // The clamp keeps rounding from carrying a side past the room.
  scaled = {std::min(ScaleLength(size.x, fit), room.Width()), std::min(ScaleLength(size.y, fit), room.Height())};
  return scaled;
}

void SetDropDownMenuPopup(MenuPopup popup) { Popup() = std::move(popup); }

CIconButton::CIconButton(CView* supervisor, CBuildContext& description)
    : CButton(supervisor, description),
      icon_(ReadIconAttribute(description, "icon")),
      iconDark_(ReadIconAttribute(description, "icon_dbg")),
      iconOffset_(ReadIconOffset(description)) {}

CIconButton::CIconButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         CObjID id, const CPictureSet& icon, CPointL iconOffset, std::int32_t style, std::int32_t kind,
                         std::int32_t value)
    : CButton(supervisor, frame, options, binding, id, style, kind, value), icon_(icon), iconOffset_(iconOffset) {
  // A button made in code takes over its supervisor's refusal to scale; without a supervisor the
  // flag is left as it was.
  if (supervisor != nullptr && (!supervisor->AllowsIconScaling() || supervisor->IsNoScaleUIForFont()))
    SetNoScaleUIForFont(true);
}

CIconButton::~CIconButton() { Detach(); }

void CIconButton::SetIcon(const CPictureSet& icon) {
  icon_ = icon;
  InvalidateVisible();
}

void CIconButton::SetIconDark(const CPictureSet& icon) {
  iconDark_ = icon;
  InvalidateVisible();
}

void CIconButton::SetIconOffset(CPointL offset) {
  iconOffset_ = offset;
  InvalidateVisible();
}

const CPictureSet& CIconButton::GetCurrentIcon() const { return Pick(icon_, iconDark_); }

double CIconButton::GetScale() const { return IsNoScaleUIForFont() ? 1.0 : InterfaceScale(); }

// The flags are read with a qualified call, which goes straight to CCustomButton and past any
// override.
CPicture CIconButton::PictureForState(const CPictureSet& set) const {
  const std::int32_t flags = CCustomButton::GetStateFlags();
  return set.GetPictureForState(IsEnabled(), IsViewActive(), (flags & kPressed) != 0,
                                (flags & kRollover) != 0 || IsOn());
}

void CIconButton::DrawCentred(CSystemPort& port, const CPicture& picture, CPointL centre, double scale,
                              const CRectL& room) const {
  const CPointL size = picture.GetSize();
  // A state without a picture draws nothing, and FitPictureSize is spared a division by 0.
  if (size.x <= 0 || size.y <= 0) return;
  const CPointL fitted = FitPictureSize(size, scale, room);
  const std::int32_t width = fitted.x;
  const std::int32_t height = fitted.y;
  CRegion saved;
  port.GetClip(saved);
  CRegion visible;
  GetVisibleRegion(visible);
  CRegion clip;
  // The caller's clip is narrowed, not replaced, and put back after the drawing so that later
  // drawing is not cut by it.
  CRegion::Intersect(saved, visible, clip);
  port.SetClip(clip);
  const CPointL at{centre.x - width / 2, centre.y - height / 2};
  port.DrawPicture(picture, CRectL{at.x, at.y, at.x + width, at.y + height});
  port.SetClip(saved);
}

void CIconButton::DrawLabel(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  const CPointL centre = Centre(rect);
  // The offset moves the centre but not the room, so the picture's size does not depend on it.
  DrawCentred(*port, PictureForState(GetCurrentIcon()), {centre.x + iconOffset_.x, centre.y + iconOffset_.y},
              GetScale(), rect);
}

// Measured from the light icon even when the dark one shows, so the minimum does not change with
// the interface's lightness. A 16 by 16 icon at scale 1.5 takes 24 by 24; with insets of 3 and
// outsets of 1 on each side that makes 32 by 32.
CPointL CIconButton::GetMinimumSize() const {
  const CPointL picture = icon_.GetSize();
  const double scale = GetScale();
  CPointL size{ScaleLength(picture.x, scale), ScaleLength(picture.y, scale)};
  if (CButtonGraphic* graphic = GetGraphic()) {
    CRectL insets;
    CRectL outsets;
    graphic->GetInsets(insets);
    graphic->GetOutsets(outsets);
    size.x += insets.left + insets.right + outsets.left + outsets.right;
    size.y += insets.top + insets.bottom + outsets.top + outsets.bottom;
  }
  return size;
}

void CIconButtonBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // The base has to measure first, as its width and height are what gets scaled.
  CButtonBuilder::MeasureSpec(parent, context);
  const CPointL size =
      ScaleForInterface({context.width, context.height}, ReadFlagsAttribute(context, "view_options", 0));
  context.width = size.x;
  context.height = size.y;
}

CIconButtonDropDown::CIconButtonDropDown(CView* supervisor, CBuildContext& description)
    : CIconButton(supervisor, description),
      popupPosX_(ReadDoubleAttribute(description, "popup_pos_x", 0)),
      popupPosY_(ReadDoubleAttribute(description, "popup_pos_y", 1)),
      menuPosX_(ReadDoubleAttribute(description, "menu_pos_x", 0)),
      menuPosY_(ReadDoubleAttribute(description, "menu_pos_y", 0)),
      arrow_(ReadIconAttribute(description, "arrow")),
      arrowDark_(ReadIconAttribute(description, "arrow_dbg")) {}

CIconButtonDropDown::~CIconButtonDropDown() { Detach(); }

// Only the pointer is kept and nothing here frees it, so the menu must stay valid for as long as a
// click can use it.
void CIconButtonDropDown::SetMenu(void* menu) {
  if (menu == menu_) return;
  menu_ = menu;
  InvalidateVisible();
}

void CIconButtonDropDown::SetPopupPositions(double popupX, double popupY, double menuX, double menuY) {
  popupPosX_ = popupX;
  popupPosY_ = popupY;
  menuPosX_ = menuX;
  menuPosY_ = menuY;
}

void CIconButtonDropDown::SetStateFlags(std::int32_t& flags) {
  std::int32_t value = 0;
  std::int32_t current = 0;
  GetState(value, current);
  const std::int32_t shown = kPressed | kRollover;
  // Bits other than pressed and rollover come from the current state, whatever the caller passed
  // for them.
  const std::int32_t next = (current & ~shown) | (flags & shown);
  if (next != current) SetState(value, next, true);
}

// The positions are fractions of the rectangle. With the defaults 0 and 1, a rectangle from (10,
// 20) to (110, 50) gives (10, 50), its lower left corner.
DropDownPlacement CIconButtonDropDown::GetPopupPlacement(const CRectL& rect) const {
  return {{rect.left + static_cast<std::int32_t>(popupPosX_ * rect.Width()),
           rect.top + static_cast<std::int32_t>(popupPosY_ * rect.Height())},
          menuPosX_,
          menuPosY_};
}

const CPictureSet& CIconButtonDropDown::CurrentArrow(bool large) const {
  // "arrow_dbg" counts only beside an "arrow"; without one the draw tools' arrow is used in either
  // interface.
  if (arrow_.GetWidth() != 0) return Pick(arrow_, arrowDark_);
  CDrawTools& tools = *GetDrawTools();
  return large ? *tools.GetImagePopupDnArrowLg() : *tools.GetImagePopupDnArrowMd();
}

void CIconButtonDropDown::DrawLabel(const CUpdateArea& area, const CRectL& rect) {
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // At 40 by 20 the icon gets the left 28 and the arrow the right 12; a 20 by 20 button shows the
  // large arrow alone.
  if (rect.Width() > rect.Height()) {
    const CRectL iconPart{rect.left, rect.top, rect.right - kArrowStrip, rect.bottom};
    const CPointL centre = Centre(iconPart);
    const CPointL offset = GetIconOffset();
    DrawCentred(*port, PictureForState(GetCurrentIcon()), {centre.x + offset.x, centre.y + offset.y}, 1.0, iconPart);
    const CRectL strip{rect.right - kArrowStrip, rect.top, rect.right, rect.bottom};
    DrawCentred(*port, PictureForState(CurrentArrow(false)), Centre(strip), 1.0, strip);
    return;
  }
  DrawCentred(*port, PictureForState(CurrentArrow(true)), Centre(rect), 1.0, rect);
}

void CIconButtonDropDown::Click(const CMouseClick&) {
  if (menu_ == nullptr || !IsLiveView() || !Popup()) return;
  DropDownPlacement placement = GetPopupPlacement(GetImageRect());
  // The placement is in the button's own coordinates until this call.
  LocalToContext(placement.point);
  std::int32_t value = 0;
  std::int32_t before = 0;
  GetState(value, before);
  SetState(value, before | kPressed, true);
  try {
    Popup()(menu_, *this, placement);
  } catch (...) {
    SetState(GetValue(), before & ~kRollover, true);
    // Restored on failure too, or the button would stay pressed. The value is read again because
    // it may have changed while the pop-up ran.
    throw;
  }
  SetState(GetValue(), before & ~kRollover, true);
}

void CIconButtonDropDown::MouseEntered() {
  // The copy is needed because SetStateFlags takes a reference that is not const.
  std::int32_t flags = CCustomButton::GetStateFlags() | kRollover;
  SetStateFlags(flags);
}

void CIconButtonDropDown::MouseExited() {
  std::int32_t flags = CCustomButton::GetStateFlags() & ~kRollover;
  SetStateFlags(flags);
}

CViewBuilderBase* CIconButtonBuilderAnchor() { return &IconButtonBuilder(); }
CViewBuilderBase* CIconButtonDropDownBuilderAnchor() { return &DropDownBuilder(); }

}  // namespace Tarvo
