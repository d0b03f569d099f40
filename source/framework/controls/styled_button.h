// The drawn button whose face comes from a button graphic chosen by "button_style" or "button_style_class"; it
// keeps the value model, tracking and firing of the drawn button, draws no label, and presses itself on the
// space bar while it has the focus. An on button is drawn in the press state.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/controls/button_graphic.h"
#include "framework/controls/custom_button.h"
#include "os/native_event.h"

namespace Tarvo {

class CButton : public CCustomButton {
 public:
  static constexpr std::int32_t kSpaceKeyCode = os::key_code::kSpace;

  CButton(CView* supervisor, CBuildContext& description);
  CButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
          std::int32_t style, std::int32_t kind, std::int32_t value);
  ~CButton() override;

  void Draw(const CUpdateArea& area) override;
  CPointL GetMinimumSize() const override;
  void DrawLabel(const CUpdateArea&, const CRectL&) override {}
  // A key-down of the space bar presses a focused button; true when the press happened.
  virtual bool HandleKeyDown(std::int32_t keyCode);
  // The space bar first, then the view's own keys (Tab navigation).
  bool DoKeyboard(CKeyboardMessage& message) override;

  CButtonGraphic* GetGraphic() const { return graphic_.get(); }
  std::int32_t GetStyle() const { return style_; }

 protected:
  // The face rectangle: the image rectangle grown by the graphic's outsets.
  CRectL GetFaceRect() const;
  // Brings the graphic's state, value and rectangle up to date before it draws.
  void PrepareGraphic(const CRectL& face);

 private:
  std::unique_ptr<CButtonGraphic> graphic_;
  std::int32_t style_;
};

// An unset width or height is the graphic's content size (or "interior_width", "interior_height") plus its insets.
class CButtonBuilder : public CPaneBuilder<CButton, CCustomButtonBuilder> {
 public:
  using CPaneBuilder<CButton, CCustomButtonBuilder>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

// Measures a styled button's layout with the fallback style factory; shared with the icon buttons.
void MeasureStyledButton(CBuildContext& context, ButtonGraphicFactory fallback);

CViewBuilderBase* CButtonBuilderAnchor();

}  // namespace Tarvo
