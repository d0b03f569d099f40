// Panes that show a menu when clicked. CMenuPopup opens its menu at a point placed by fractions of its rectangle
// (its bottom-left corner by default), with itself as the menu's target, and keeps a pressed bit while the menu is
// open and a hover bit while the mouse is over it; it draws only its background and children. CFlyoutPopup is the
// same pane drawn as a small flyout arrow.
#pragma once

#include <cstdint>

#include "framework/controls/popups/popup_placement.h"
#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CMenu;

class CMenuPopup : public CPane {
 public:
  static constexpr std::uint32_t kPressed = 0x2;
  static constexpr std::uint32_t kHover = 0x4;

  // "popup_pos_x" (0), "popup_pos_y" (1), "menu_pos_x" and "menu_pos_y" (0).
  CMenuPopup(CView* supervisor, CBuildContext& description);
  // The menu is not the pane's: it is never deleted here.
  ~CMenuPopup() override;

  CMenu* GetMenu() const { return menu_; }
  virtual void SetMenu(CMenu* menu);
  virtual void SetPopupPositions(double popupX, double popupY, double menuX, double menuY);
  virtual void GetPopupState(std::uint32_t& state) const { state = state_; }
  // Only the pressed and hover bits are taken.
  virtual void SetPopupState(std::uint32_t state);
  virtual bool HitPopup(const CPointD& point) const;
  virtual void GetStateRegion(CRegion& region) const;
  virtual void GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const;

  void MouseEntered() override;
  void MouseMoved(const CMouseEvent& event) override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }

 private:
  CMenu* menu_ = nullptr;
  std::uint32_t state_ = 0;
  CPopupPlacement placement_;
};

class CFlyoutPopup : public CMenuPopup {
 public:
  // "control_size": 1 the small arrow, anything else the large one.
  CFlyoutPopup(CView* supervisor, CBuildContext& description);
  ~CFlyoutPopup() override;

  std::int32_t GetFlyoutKind() const { return flyoutKind_; }
  void Draw(const CUpdateArea& area) override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  bool AllowsIconScaling() const override { return true; }

 private:
  std::int32_t flyoutKind_;
};

class CFlyoutPopupBuilder : public CPaneBuilder<CFlyoutPopup> {
 public:
  using CPaneBuilder<CFlyoutPopup>::CPaneBuilder;
  // An unset width and height become the arrow's; both are scaled for the interface before the cushions are added.
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CMenuPopupBuilderAnchor();
CViewBuilderBase* CFlyoutPopupBuilderAnchor();

}  // namespace Tarvo
