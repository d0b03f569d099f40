/*
 * Shows a menu from a pane on a click, and draws the flyout variant as an arrow picture. The mouse
 * handlers and PopUpPressed both go through SetPopupState, which keeps the pressed and hover bits
 * in state_ and repaints on a change; Draw of the flyout reads them back. Click checks the pane
 * and the menu before it hands both to PopUpPressed, which asks GetPopupPoint for the place. The
 * builders are created during static initialisation, and the flyout's builder works out the size
 * before the pane exists.
 */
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

// The comma expression calls both functions at static initialisation, which constructs their local
// statics. Whichever caller comes first, this line or an anchor, each builder is constructed once.
[[maybe_unused]] const bool kRegistered = (MenuPopupBuilder(), FlyoutPopupBuilder(), true);

}  // namespace

CMenuPopup::CMenuPopup(CView* supervisor, CBuildContext& description)
    : CPane(supervisor, description), placement_(description) {}

// Detach runs here while the object is still a CMenuPopup, so virtual calls made from it reach
// this class. A CFlyoutPopup detaches in its own destructor first, so Detach has to accept a pane
// already detached.
CMenuPopup::~CMenuPopup() { Detach(); }

void CMenuPopup::SetMenu(CMenu* menu) {
  if (menu == menu_) return;
  menu_ = menu;
  InvalidateVisible();
}

void CMenuPopup::SetPopupPositions(double popupX, double popupY, double menuX, double menuY) {
  placement_.Set(popupX, popupY, menuX, menuY);
}

void CMenuPopup::SetPopupState(std::uint32_t state) {
  const std::uint32_t shown = kPressed | kHover;
  if ((state & shown) == (state_ & shown)) return;
  // Bits outside the mask are dropped: with state_ 0x4 and a request of 0x7, the new state is 0x6.
  state_ = (state_ & ~shown) | (state & shown);
  // The state is stored before this test, so a hidden pane keeps it and shows it when it is next
  // drawn.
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
  placement_.GetPopupPoint(rect, point, menuX, menuY);
}

void CMenuPopup::MouseEntered() { SetPopupState(state_ | kHover); }

void CMenuPopup::MouseMoved(const CMouseEvent& event) {
  CPane::MouseMoved(event);
  SetPopupState(state_ | kHover);
}

// PopUpPressed leaves the hover bit off when the menu closes; the next move inside the pane sets
// it again here. Further moves change no bit and return early from SetPopupState.
void CMenuPopup::MouseMovedWithin(const CMouseEvent&) { SetPopupState(state_ | kHover); }

void CMenuPopup::MouseExited() { SetPopupState(state_ & ~kHover); }

void CMenuPopup::Click(const CMouseClick& click) {
  if (menu_ == nullptr || !IsViewActive() || !IsEnabled()) return;
  if (menu_->RefusesBarClick(click.time)) return;
  PopUpPressed(*this, *menu_);
}

CFlyoutPopup::CFlyoutPopup(CView* supervisor, CBuildContext& description)
    : CMenuPopup(supervisor, description), flyoutKind_(ReadIntAttribute(description, "control_size", 0)) {}

CFlyoutPopup::~CFlyoutPopup() { Detach(); }

CPointL CFlyoutPopup::GetMinimumSize() const { return CFlyoutGraphic::GetSize(flyoutKind_); }

void CFlyoutPopup::Draw(const CUpdateArea& area) {
  std::uint32_t state = 0;
  GetPopupState(state);
  // A pane without a menu passes false here just as a disabled one does, which matches Click,
  // where both do nothing.
  const int pictureState = GetButtonPictureState(GetMenu() != nullptr && IsEnabled(), IsViewActive(),
                                                 (state & kPressed) != 0, (state & kHover) != 0);
  DrawSupervisorBehind(area);
  if (CSystemPort* port = area.GetPort()) CFlyoutGraphic(GetImageRect(), pictureState, flyoutKind_).Draw(*port);
}

void CFlyoutPopupBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  // The attribute and its default are those the constructor reads, so the measured size fits the
  // arrow that is drawn later.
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
