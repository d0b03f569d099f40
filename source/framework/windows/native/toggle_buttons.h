// The native check box and radio button. The native view keeps the state and tracks the press; the faces are the
// widget skin's, with the title beside the box in the theme's text colours. A click on a check box toggles it and
// reports (new, previous, previous) as a value message; a click on a radio button turns it on and sends its
// command, and its group pane turns the others off.
#pragma once

#include <cstdint>

#include "framework/windows/native/system_button.h"

namespace Tarvo {

// The native view of a check box or radio button.
class CocoaToggleButton : public CocoaButton {
 public:
  CocoaToggleButton(const CRectD& frame, CWindow* window, CSystemButton* button, bool radio)
      : CocoaButton(frame, window, button), radio_(radio) {
    SetLayerBacked(true);
  }
  bool IsRadio() const { return radio_; }
  bool IsPerformingAction() const { return performing_; }

  void ToggleForClick() override;
  void DrawRect(cairo_t* context, const CRectD& dirty) override;
  void MouseDown(const os::NativeEvent& event) override;
  void RightMouseDown(const os::NativeEvent& event) override;

 protected:
  void CallClicked() override;

 private:
  bool radio_;
  bool performing_ = false;
};

class CToggleButton : public CSystemButton {
 public:
  // The title's left edge is this far right of the face's left.
  static constexpr std::int32_t kLabelOffset = 21;
  static constexpr std::int32_t kBoxHeight = 16;

  CToggleButton(CView* supervisor, CBuildContext& description, std::int32_t kind);
  CToggleButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                const CFont& font, const CString& label, std::int32_t value, bool triState, std::int32_t kind);

  bool IsTriState() const override { return triState_; }
  std::int32_t GetValue() const override;
  void SetValue(std::int32_t value) override;
  void SetValue(std::int32_t value, bool) override { SetValue(value); }
  bool IsPerformingAction() const override;
  CPointL GetMinimumSize() const override;
  void Draw(const CUpdateArea& area) override;

  CocoaToggleButton* GetToggleView() const { return static_cast<CocoaToggleButton*>(GetNativeView()); }

 protected:
  // Makes the native button once the pane has a window, with its title and value.
  void CreateNativeButton(const CString& label, std::int32_t value);
  // The extra width of the face beside the title.
  virtual std::int32_t GetFaceWidth() const = 0;

 private:
  void DropTabStop();

  bool triState_;
};

class CCheckButton : public CToggleButton {
 public:
  // "tri_state", "button_label" and "button_value".
  CCheckButton(CView* supervisor, CBuildContext& description);
  CCheckButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               const CFont& font, const CString& label, std::int32_t value, bool triState);
  ~CCheckButton() override;

  using CToggleButton::SetValue;
  void SetValue(std::int32_t value) override;
  void Clicked(CKeyboardMod modifiers, CSystemTime time) override;

  std::int32_t GetLastValue() const { return lastValue_; }
  static std::int32_t LabelOffset() { return kLabelOffset; }
  static std::int32_t BoxHeight() { return kBoxHeight; }

 protected:
  std::int32_t GetFaceWidth() const override { return kLabelOffset; }

 private:
  std::int32_t lastValue_ = kOff;
};

class CRadioButton : public CToggleButton {
 public:
  CRadioButton(CView* supervisor, CBuildContext& description);
  CRadioButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               const CFont& font, const CString& label, std::int32_t value, bool triState);
  ~CRadioButton() override;

  void Clicked(CKeyboardMod modifiers, CSystemTime time) override;

 protected:
  std::int32_t GetFaceWidth() const override { return 27; }
};

CViewBuilderBase* GetCheckButtonBuilder();
CViewBuilderBase* GetRadioButtonBuilder();

}  // namespace Tarvo
