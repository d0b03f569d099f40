#include "framework/controls/popups/menu_popup.h"

#include "framework/controls/button_graphic.h"
#include "framework/controls/interface_scale.h"
#include "framework/core/registry/control_metrics.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

CPaneBuilder<CMenuPopup>& MenuPopupBuilder() {
  static CPaneBuilder<CMenuPopup> builder("CMenuPopup");
  return builder;
}

CFlyoutPopupBuilder& FlyoutPopupBuilder() {
  static CFlyoutPopupBuilder builder("CFlyoutPopup");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (MenuPopupBuilder(), FlyoutPopupBuilder(), true);

// Restores the pane's state when the menu closes, also when it throws.
class PressedWhileOpen {
 public:
  PressedWhileOpen(CMenuPopup& pane, std::uint32_t before) : pane_(pane), before_(before) {
    pane_.SetPopupState(before | CMenuPopup::kPressed);
  }
  ~PressedWhileOpen() { pane_.SetPopupState(before_ & ~CMenuPopup::kHover); }
  PressedWhileOpen(const PressedWhileOpen&) = delete;
  PressedWhileOpen& operator=(const PressedWhileOpen&) = delete;

 private:
  CMenuPopup& pane_;
  std::uint32_t before_;
};

}  // namespace

CMenuPopup::CMenuPopup(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description),
      popupPos_{ReadDoubleAttribute(description, "popup_pos_x", 0), ReadDoubleAttribute(description, "popup_pos_y", 1)},
      menuPos_{ReadDoubleAttribute(description, "menu_pos_x", 0), ReadDoubleAttribute(description, "menu_pos_y", 0)} {}

CMenuPopup::~CMenuPopup() { Detach(); }

void CMenuPopup::SetMenu(CMenu* menu) {
  if (menu == menu_) return;
  menu_ = menu;
  InvalidateVisible();
}

void CMenuPopup::SetPopupPositions(double popupX, double popupY, double menuX, double menuY) {
  popupPos_ = {popupX, popupY};
  menuPos_ = {menuX, menuY};
}

void CMenuPopup::SetPopupState(std::uint32_t state) {
  const std::uint32_t shown = kPressed | kHover;
  if ((state & shown) == (state_ & shown)) return;
  state_ = (state_ & ~shown) | (state & shown);
  if (!IsVisible()) return;
  CRegion region;
  GetStateRegion(region);
  CRegion visible;
  GetVisibleRegion(visible);
  CRegion onScreen;
  CRegion::Intersect(region, visible, onScreen);
  InvalidateRegion(onScreen);
}

bool CMenuPopup::HitPopup(const CPointD& point) const {
  CRegion content;
  GetViewContentRegion(content);
  return content.Contains(CPointL{static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)});
}

void CMenuPopup::GetStateRegion(CRegion& region) const { region = CRegion(GetImageRect()); }

void CMenuPopup::GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const {
  point = {static_cast<std::int32_t>(rect.left + rect.Width() * popupPos_.x),
           static_cast<std::int32_t>(rect.top + rect.Height() * popupPos_.y)};
  menuX = menuPos_.x;
  menuY = menuPos_.y;
}

void CMenuPopup::MouseEntered() { SetPopupState(state_ | kHover); }

void CMenuPopup::MouseMoved(const CMouseEvent& event) {
  CPane::MouseMoved(event);
  SetPopupState(state_ | kHover);
}

void CMenuPopup::MouseMovedWithin(const CMouseEvent&) { SetPopupState(state_ | kHover); }

void CMenuPopup::MouseExited() { SetPopupState(state_ & ~kHover); }

void CMenuPopup::Click(const CMouseClick& click) {
  if (menu_ == nullptr || !IsViewActive() || !IsEnabled()) return;
  if (menu_->RefusesBarClick(click.time)) return;
  CPointL point;
  double menuX = 0;
  double menuY = 0;
  GetPopupPoint(GetImageRect(), point, menuX, menuY);
  CPointD where{static_cast<double>(point.x), static_cast<double>(point.y)};
  LocalToScreen(where);
  PressedWhileOpen pressed(*this, state_);
  menu_->PopUp(this, where);
}

CFlyoutPopup::CFlyoutPopup(CView* supervisor, CBuildContext& description)
    : CMenuPopup(supervisor, description), flyoutKind_(ReadIntAttribute(description, "control_size", 0)) {}

CFlyoutPopup::~CFlyoutPopup() { Detach(); }

CPointL CFlyoutPopup::GetMinimumSize() const { return CFlyoutGraphic::GetSize(flyoutKind_); }

void CFlyoutPopup::Draw(const CUpdateArea& area) {
  std::uint32_t state = 0;
  GetPopupState(state);
  const int pictureState = GetButtonPictureState(GetMenu() != nullptr && IsEnabled(), IsViewActive(),
                                                 (state & kPressed) != 0, (state & kHover) != 0);
  DrawSupervisorBehind(area);
  if (CSystemPort* port = area.GetPort()) CFlyoutGraphic(GetImageRect(), pictureState, flyoutKind_).Draw(*port);
}

void CFlyoutPopupBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::int32_t kind = ReadIntAttribute(context, "control_size", 0);
  const CPointL arrow = CFlyoutGraphic::GetSize(kind);
  const CPointL size{CBuildContext::IsGiven(context.width) ? context.width : arrow.x,
                     CBuildContext::IsGiven(context.height) ? context.height : arrow.y};
  // A size that the layout gives scales as the arrow's own does.
  const CPointL scaled = ScaleForInterface(size, ReadFlagsAttribute(context, "view_options", 0));
  context.width = scaled.x;
  context.height = scaled.y;
  CPaneBuilder<CFlyoutPopup>::MeasureSpec(parent, context);
}

CViewBuilderBase* CMenuPopupBuilderAnchor() { return &MenuPopupBuilder(); }
CViewBuilderBase* CFlyoutPopupBuilderAnchor() { return &FlyoutPopupBuilder(); }

}  // namespace Tarvo
