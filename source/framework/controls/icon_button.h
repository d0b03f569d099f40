// Styled buttons that show a picture in place of their label, with a second picture for dark interfaces; the
// drop-down kind adds an arrow and pops up a menu instead of firing.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/controls/styled_button.h"
#include "framework/drawing/pictures/picture_set.h"

namespace Tarvo {

// The size a picture of `size` is drawn at: times the scale, or, when that does not fit the room, the largest size
// of the picture's shape that does.
CPointL FitPictureSize(CPointL size, double scale, const CRectL& room);

class CIconButton : public CButton {
 public:
  // "icon", "icon_dbg" and "icon_offset".
  CIconButton(CView* supervisor, CBuildContext& description);
  CIconButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
              const CPictureSet& icon, CPointL iconOffset, std::int32_t style, std::int32_t kind, std::int32_t value);
  ~CIconButton() override;

  virtual void SetIcon(const CPictureSet& icon);
  virtual void SetIconDark(const CPictureSet& icon);
  virtual void SetIconOffset(CPointL offset);
  // The dark icon when there is one and the interface is dark, else the light one.
  virtual const CPictureSet& GetCurrentIcon() const;
  CPointL GetIconOffset() const { return iconOffset_; }
  void DrawLabel(const CUpdateArea& area, const CRectL& rect) override;
  CPointL GetMinimumSize() const override;
  bool AllowsIconScaling() const override { return true; }

 protected:
  // The picture of a set for the button's state; an on button counts as rolled over.
  CPicture PictureForState(const CPictureSet& set) const;
  double GetScale() const;
  // Draws the picture at its scaled size centred on the point, clipped to the visible region.
  // The picture at its size times the scale, made smaller to fit the room when it would not.
  void DrawCentred(CSystemPort& port, const CPicture& picture, CPointL centre, double scale, const CRectL& room) const;

 private:
  CPictureSet icon_;
  CPictureSet iconDark_;
  CPointL iconOffset_;
};

// Where a drop-down's menu is placed and how it is shown; the menu layer installs the pop-up.
struct DropDownPlacement {
  CPointL point;
  double menuX = 0;
  double menuY = 0;
};
using MenuPopup = std::function<void(void* menu, CMessenger& target, const DropDownPlacement& placement)>;
void SetDropDownMenuPopup(MenuPopup popup);

class CIconButtonDropDown : public CIconButton {
 public:
  // "popup_pos_x", "popup_pos_y", "menu_pos_x", "menu_pos_y", "arrow" and "arrow_dbg".
  CIconButtonDropDown(CView* supervisor, CBuildContext& description);
  ~CIconButtonDropDown() override;

  virtual void SetMenu(void* menu);
  virtual void SetPopupPositions(double popupX, double popupY, double menuX, double menuY);
  using CCustomButton::GetStateFlags;
  virtual void GetStateFlags(std::int32_t& flags) const { flags = CCustomButton::GetStateFlags(); }
  // Only the pressed and rollover bits change; the image is invalidated when either did.
  virtual void SetStateFlags(std::int32_t& flags);
  virtual DropDownPlacement GetPopupPlacement(const CRectL& rect) const;
  // The icon beside the arrow, or the arrow alone on a button no wider than tall; both at their pictures' own size.
  void DrawLabel(const CUpdateArea& area, const CRectL& rect) override;
  // Pops the menu up at the placement point, showing pressed meanwhile; fires nothing.
  void Click(const CMouseClick& click) override;
  void MouseEntered() override;
  void MouseExited() override;

  void* GetMenu() const { return menu_; }

 private:
  const CPictureSet& CurrentArrow(bool large) const;

  void* menu_ = nullptr;
  double popupPosX_;
  double popupPosY_;
  double menuPosX_;
  double menuPosY_;
  CPictureSet arrow_;
  CPictureSet arrowDark_;
};

class CIconButtonBuilder : public CPaneBuilder<CIconButton, CButtonBuilder> {
 public:
  using CPaneBuilder<CIconButton, CButtonBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

class CIconButtonDropDownBuilder : public CPaneBuilder<CIconButtonDropDown, CIconButtonBuilder> {
 public:
  using CPaneBuilder<CIconButtonDropDown, CIconButtonBuilder>::CPaneBuilder;
};

CViewBuilderBase* CIconButtonBuilderAnchor();
CViewBuilderBase* CIconButtonDropDownBuilderAnchor();

}  // namespace Tarvo
