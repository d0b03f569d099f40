// CWellPopup: a small pop-up button split in two. On the left a well whose swatch a subclass fills with its colour
// or pattern: pressing and releasing on it sends the pane's command (to open a picker); on the right an arrow part
// that pops a menu up as the menu pop-up does. CWellPopupTracker follows the mouse during a press on the swatch,
// drawing the well pressed while the pointer stays on it.
#pragma once

#include <cstdint>

#include "framework/controls/popups/popup_placement.h"
#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"
#include "framework/views/tracker.h"

namespace Tarvo {

class CMenu;

class CWellPopup : public CPane {
 public:
  static constexpr std::uint32_t kPressed = 0x2;
  static constexpr std::uint32_t kHover = 0x4;
  static constexpr std::int32_t kSwatchInset = 2;
  static constexpr double kFlashSeconds = 0.2;

  // "popup_pos_x" (0), "popup_pos_y" (1), "menu_pos_x" and "menu_pos_y" (0).
  CWellPopup(CView* supervisor, CBuildContext& description);
  // The menu is not the pane's: it is never deleted here.
  ~CWellPopup() override;

  CMenu* GetMenu() const { return menu_; }
  virtual void SetMenu(CMenu* menu);
  virtual void SetPopupPositions(double popupX, double popupY, double menuX, double menuY);
  // The parts of the image rectangle: the arrow part is as wide as the snapped control height, the well is the
  // rest, the swatch the well inset by 2.
  virtual CRectL GetWellRect() const;
  virtual CRectL GetSwatchRect() const;
  virtual CRectL GetArrowRect() const;
  virtual void GetStateRegion(CRegion& region) const;
  virtual void GetArrowRegion(CRegion& region) const;
  virtual void GetSwatchRegion(CRegion& region) const;
  virtual bool HitPopup(const CPointL& point) const;
  virtual bool HitArrow(const CPointL& point) const;
  virtual bool HitSwatch(const CPointL& point) const;
  virtual void GetPopupState(std::uint32_t& state) const { state = state_; }
  // Only the pressed and hover bits are taken.
  virtual void SetPopupState(std::uint32_t state);
  // Fills the swatch with the look's plain brush; a subclass draws its colour here.
  virtual void DrawSwatch(const CUpdateArea& area, const CRectL& rect);
  virtual void SendWellCommand(CKeyboardMod modifiers, CSystemTime time);
  // Flashes the well pressed and sends its command, as a click on it would; false on a hidden, inactive or disabled
  // pane.
  virtual bool PressWell();
  virtual void GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const;

  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseMoved(const CMouseEvent& event) override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }

 private:
  void PopUpMenu(const CMouseClick& click);

  CMenu* menu_ = nullptr;
  std::uint32_t state_ = 0;
  CPopupPlacement placement_;
};

class CWellPopupTracker : public CCoalescedTracker {
 public:
  CWellPopupTracker(CWellPopup& well, const CMouseClick& click);
  bool BeginTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  void EndTracking(bool cancelled) override;

 private:
  CWellPopup& well_;
  std::uint32_t savedState_ = 0;
  bool inside_ = false;
};

CViewBuilderBase* CWellPopupBuilderAnchor();

}  // namespace Tarvo
