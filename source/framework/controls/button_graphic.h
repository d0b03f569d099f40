// Button graphics paint a button's face for one of six drawing states and one of three values; the styled and
// icon buttons own one each and set its rectangle, state, value and default mark before every drawing. A graphic
// is chosen by a numbered style or by a style class name from the process's registry of button styles.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/drawing/pictures/graphic.h"

namespace Tarvo {

class CBuildContext;
class CPane;
class CSystemPort;
class CUpdateArea;
class CView;

enum EDrawState : std::int32_t {
  kDrawNormal = 0,
  kDrawPressed = 1,
  kDrawRollover = 2,
  kDrawInactive = 3,
  kDrawDisabled = 4,
  kDrawDisabledInactive = 5,
};

enum EButtonStyle : std::int32_t {
  kButtonStyle_Default = 0,
  kButtonStyle_Bevel = 1,
  kButtonStyle_Push = 2,
  kButtonStyle_Check = 3,
  kButtonStyle_Radio = 4,
  kButtonStyle_Round = 5,
  kButtonStyle_SmallCheck = 6,
  kButtonStyle_SmallRadio = 7,
  kButtonStyle_SmallRound = 8,
  kButtonStyle_Disclosure = 9,
  kButtonStyle_Tool = 10,
  kButtonStyle_None = 11,
};

class CButtonGraphic : public CGraphic {
 public:
  CObjID GetGraphicID() const override { return CObjID{}; }

  // The default mark is drawn only in the normal state; a state outside 1 to 5 counts as normal and a value other
  // than on or neutral as off.
  virtual void Draw(CSystemPort& port);
  virtual void GetContentRect(CRectL& out) const;
  virtual void GetInsets(CRectL& out) const { out = {2, 2, 2, 3}; }
  virtual void GetOutsets(CRectL& out) const { out = {}; }
  std::int32_t GetPreferredWidth() const;
  std::int32_t GetPreferredHeight() const;
  virtual std::int32_t GetContentWidth() const { return 22; }
  virtual std::int32_t GetContentHeight() const { return 18; }
  virtual void SetShiftOnClick(bool on) { shiftOnClick = on; }
  // Whether the face leaves parts of its rectangle bare, so that the button paints its background first.
  virtual bool IsTransparent() const;

  CRectL rect;
  std::int32_t state = kDrawNormal;
  std::int32_t value = 0;
  bool isDefault = false;
  CView* view = nullptr;
  bool shiftOnClick = false;

 protected:
  virtual void DrawDefault(CSystemPort& port);
  // One cell of the table, with the state and value already brought into range.
  virtual void DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue);

  // The drawing pieces the cells are made of.
  void FlatFill(CSystemPort& port) const;
  void Face(CSystemPort& port, bool isDefaultFace, bool pressed, bool active) const;
};

class CBevelButtonGraphic : public CButtonGraphic {
 public:
  void Draw(CSystemPort& port) override;
  void GetContentRect(CRectL& out) const override;
  void GetInsets(CRectL& out) const override { out = {2, 2, 2, 2}; }
  std::int32_t GetContentWidth() const override { return 23; }
  std::int32_t GetContentHeight() const override { return 19; }

 protected:
  void DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) override;
};

class CToolButtonGraphic : public CButtonGraphic {
 public:
  void GetContentRect(CRectL& out) const override;
  void GetInsets(CRectL& out) const override { out = {2, 2, 2, 2}; }
  std::int32_t GetContentWidth() const override { return 23; }
  std::int32_t GetContentHeight() const override { return 19; }
  bool IsTransparent() const override { return false; }

 protected:
  void DrawDefault(CSystemPort& port) override;
  void DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) override;
};

class CDisclosureButtonGraphic : public CButtonGraphic {
 public:
  void GetContentRect(CRectL& out) const override;
  void GetInsets(CRectL& out) const override { out = {1, 1, 1, 1}; }
  std::int32_t GetContentWidth() const override { return 15; }
  std::int32_t GetContentHeight() const override { return 14; }
  bool IsTransparent() const override { return true; }

 protected:
  void DrawCell(CSystemPort& port, std::int32_t drawState, std::int32_t buttonValue) override;
};

class CEmptyButtonGraphic : public CButtonGraphic {
 public:
  void Draw(CSystemPort&) override {}
  void GetContentRect(CRectL& out) const override;
  void GetInsets(CRectL& out) const override { out = {2, 2, 2, 2}; }
  bool IsTransparent() const override { return true; }
};

// The drawing state of an enabled or disabled, active or inactive, pressed or hovered button; the default mark
// holds only for an enabled, active one.
void UpdateGraphicState(CButtonGraphic& graphic, bool enabled, bool active, bool pressed, bool rollover,
                        bool isDefault);

using ButtonGraphicFactory = CButtonGraphic* (*)();

// The registry of style classes: a later registration of a present name is ignored.
void RegisterButtonStyle(const char* name, ButtonGraphicFactory factory);
void UnregisterButtonStyle(const char* name);
// With the registry made: the registered class, else a plain graphic. Before any registration: the fallback's
// graphic, else a plain one.
CButtonGraphic* CreateButtonGraphic(const char* name, ButtonGraphicFactory fallback);
CButtonGraphic* NewButtonGraphic(std::int32_t style);
// "button_style_class" when the layout gives it, else the numbered "button_style".
CButtonGraphic* CreateButtonGraphicForLayout(const CBuildContext& context, ButtonGraphicFactory fallback);
CRectL GetButtonGraphicOutsets(const CBuildContext& context, ButtonGraphicFactory fallback);
CRectL GetButtonStyleOutsets(std::int32_t style);

// The flyout mark of the tab and pop-up buttons: kind 1 is the icon-tab flyout, any other the small one.
class CFlyoutGraphic : public CGraphic {
 public:
  CFlyoutGraphic(const CRectL& rect, std::int32_t pictureState, std::int32_t kind)
      : rect_(rect), pictureState_(pictureState), kind_(kind) {}
  CObjID GetGraphicID() const override { return CObjID{}; }
  virtual void Draw(CSystemPort& port);
  static CPointL GetSize(std::int32_t kind);

 private:
  CRectL rect_;
  std::int32_t pictureState_;
  std::int32_t kind_;
};

// Draws a pane's button graphic on its face: what lies behind the pane shows where the face leaves the area
// uncovered (everywhere when the graphic is transparent), then the graphic is drawn clipped to the area.
void DrawGraphicOnFace(CPane& pane, CButtonGraphic& graphic, const CUpdateArea& area, const CRectL& face);

}  // namespace Tarvo
