/*
 * Turns a button's state and value into drawing calls. Draw brings both numbers into range and
 * passes them to the virtual DrawCell, or goes to DrawDefault for a default button in the normal
 * state, so a subclass mostly replaces just these pieces. The state has to be set, as
 * UpdateGraphicState does, before DrawGraphicOnFace runs, because both the background step and the
 * graphic's own drawing depend on it.
 */
#include "framework/controls/button_graphic.h"

#include "framework/controls/button_face.h"
#include "framework/core/registry/control_metrics.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/look/skin_images.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kValueOn = 1;
constexpr std::int32_t kValueNeutral = 2;

CRectL Inset(const CRectL& rect, const CRectL& by) {
  return {rect.left + by.left, rect.top + by.top, rect.right - by.right, rect.bottom - by.bottom};
}

// The enum puts its three dimmed states last, so one comparison covers 3, 4 and 5. There is no
// upper bound here, which is enough for DrawCell, whose state is already in range.
bool IsDimmed(std::int32_t drawState) { return drawState >= kDrawInactive; }

void FillWith(CSystemPort& port, const CRectL& rect, const CBrush& brush) { port.FillRect(rect, brush); }

void DrawChevron(CSystemPort& port, const CRectL& rect, std::int32_t drawState, bool up) {
  CDrawTools& tools = *GetDrawTools();
  CPictureSet* set = up ? tools.GetImageDiscloseChevronUp() : tools.GetImageDiscloseChevronDown();
  if (set != nullptr) port.DrawPicture(set->GetPicture(drawState), rect);
}

}  // namespace

void CButtonGraphic::Draw(CSystemPort& port) {
  if (isDefault && (state < kDrawPressed || state > kDrawDisabledInactive)) {
    DrawDefault(port);
    return;
  }
  const std::int32_t drawState = state >= kDrawPressed && state <= kDrawDisabledInactive ? state : kDrawNormal;
  const std::int32_t buttonValue = value == kValueOn || value == kValueNeutral ? value : 0;
  DrawCell(port, drawState, buttonValue);
}

void CButtonGraphic::GetContentRect(CRectL& out) const {
  // The pressed insets move the content down by one pixel and keep its size: a rect of 0, 0, 26,
  // 23 gives 2, 2, 24, 20 normally and 2, 3, 24, 21 when pressed.
  out = Inset(rect, state == kDrawPressed ? CRectL{2, 3, 2, 2} : CRectL{2, 2, 2, 3});
}

std::int32_t CButtonGraphic::GetPreferredWidth() const {
  CRectL insets;
  GetInsets(insets);
  return insets.left + insets.right + GetContentWidth();
}

std::int32_t CButtonGraphic::GetPreferredHeight() const {
  CRectL insets;
  GetInsets(insets);
  return insets.top + insets.bottom + GetContentHeight();
}

// This reads the raw state, so it needs the upper bound as well: a state of 6 is drawn as normal
// and must not count as dimmed.
bool CButtonGraphic::IsTransparent() const { return IsDimmed(state) && state <= kDrawDisabledInactive; }

void CButtonGraphic::DrawDefault(CSystemPort& port) { Face(port, true, false, true); }

// Off is a flat fill except while pressed; on and neutral are a pressed face, dimmed once inactive.
void CButtonGraphic::DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) {
  if (drawState == kDrawPressed) {
    Face(port, false, true, true);
  } else if (buttonValue == 0) {
    FlatFill(port);
  } else {
    Face(port, false, true, !IsDimmed(drawState));
  }
}

void CButtonGraphic::FlatFill(CSystemPort& port) const {
  if (view != nullptr) {
    FillWith(port, rect, view->GetBrush(nullptr));
  } else {
    FillWith(port, rect, *GetDrawTools()->GetBrush04());
  }
}

void CButtonGraphic::Face(CSystemPort& port, bool isDefaultFace, bool pressed, bool active) const {
  DrawPushButtonFace(port, view, rect, FaceLook{isDefaultFace, pressed, active});
}

// A bevel draws only into a window's port.
void CBevelButtonGraphic::Draw(CSystemPort& port) {
  if (dynamic_cast<CContextPort*>(&port) == nullptr) return;
  CButtonGraphic::Draw(port);
}

void CBevelButtonGraphic::GetContentRect(CRectL& out) const { out = Inset(rect, {2, 2, 2, 2}); }

// Only on pressed down looks pressed, and only on looks pressed while dimmed; everything else is the raised face.
void CBevelButtonGraphic::DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) {
  FillWith(port, rect, *GetDrawTools()->GetBrush16());
  bool pressed = false;
  bool active = true;
  if (drawState == kDrawNormal) {
    pressed = buttonValue == kValueOn;
  } else if (drawState == kDrawPressed) {
    // Holding the button down inverts the look: an off button goes down, while an on or neutral
    // one comes up. A rollover state matches none of these branches and keeps the raised, active
    // face for any value.
    pressed = buttonValue == 0;
  } else if (IsDimmed(drawState) && buttonValue != 0) {
    pressed = true;
    active = false;
  }
  DrawPushButtonFace(port, view, rect, FaceLook{false, pressed, active});
}

void CToolButtonGraphic::GetContentRect(CRectL& out) const {
  // With shifting on, a press moves the content one pixel right and down at the same size: 0, 0,
  // 27, 23 gives 3, 3, 26, 22 instead of 2, 2, 25, 21.
  out = Inset(rect, state == kDrawPressed && shiftOnClick ? CRectL{3, 3, 1, 1} : CRectL{2, 2, 2, 2});
}

void CToolButtonGraphic::DrawDefault(CSystemPort& port) { FillWith(port, rect, *GetDrawTools()->GetBrush16()); }

void CToolButtonGraphic::DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) {
  if (drawState == kDrawPressed) {
    Face(port, false, true, true);
  } else if (drawState == kDrawRollover) {
    Face(port, false, buttonValue != 0, true);
  } else if (buttonValue == 0) {
    FillWith(port, rect, *GetDrawTools()->GetBrush16());
  } else {
    // Pressed and rollover were taken above, so the state is normal or dimmed here. Normal gives a
    // pressed, active face; 3 to 5 give a dimmed one.
    Face(port, false, drawState == kDrawNormal, drawState == kDrawNormal);
  }
}

void CDisclosureButtonGraphic::GetContentRect(CRectL& out) const { out = Inset(rect, {1, 1, 1, 1}); }

void CDisclosureButtonGraphic::DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) {
  // The fill has to come before the chevron, and it is the whole drawing when there is no picture
  // set.
  FlatFill(port);
  DrawChevron(port, rect, drawState, buttonValue != 0);
}

void CEmptyButtonGraphic::GetContentRect(CRectL& out) const { out = Inset(rect, {2, 2, 2, 2}); }

void UpdateGraphicState(CButtonGraphic& graphic, bool enabled, bool active, bool pressed, bool rollover,
                        bool isDefault) {
  graphic.state = GetButtonPictureState(enabled, active, pressed, rollover);
  graphic.isDefault = enabled && active && isDefault;
}

void CFlyoutGraphic::Draw(CSystemPort& port) {
  CDrawTools& tools = *GetDrawTools();
  CPictureSet* set = kind_ == 1 ? tools.GetImageIconTabFlyout() : tools.GetImageWYNFlyout();
  if (set != nullptr) port.DrawPicture(set->GetPicture(pictureState_), rect_);
}

CPointL CFlyoutGraphic::GetSize(std::int32_t kind) { return kind == 1 ? CPointL{14, 7} : CPointL{18, 13}; }

void DrawGraphicOnFace(CPane& pane, CButtonGraphic& graphic, const CUpdateArea& area, const CRectL& face) {
  if (graphic.IsTransparent()) {
    pane.DrawBehind(area);
  } else {
    CRegion outside;
    CRegion::Difference(area.Region(), CRegion(face), outside);
    if (!outside.IsEmpty()) pane.DrawBehind(CUpdateArea(area, outside));
  }
  if (CSystemPort* port = area.GetPort()) {
    // The clip must be in place before Draw, because the push-button face narrows whatever clip it
    // finds and then restores it.
    port->SetClip(area.Region());
    graphic.Draw(*port);
  }
}

}  // namespace Tarvo
