// The native push button. The native view tracks the press; the face is drawn here in one of two looks: plain, or
// emphasised (a capsule) for the call-to-action kind and for the buttons that stand beside a default or cancel
// button. A click sends the button's command, unless the focused field refuses to give up the focus. The window
// consults its push buttons for Return and Escape.
#pragma once

#include <cstdint>
#include <string>

#include "framework/drawing/system_port.h"
#include "framework/windows/native/system_button.h"
#include "framework/windows/window_button.h"

namespace Tarvo {

class CPushButton;

class CocoaPushButton : public CocoaButton {
 public:
  CocoaPushButton(const CRectD& frame, CWindow* window, CPushButton* button);

  // The window's default button: the one whose native cell Return presses. One per content view.
  bool IsNativeDefault() const { return nativeDefault_; }
  void MakeNativeDefault();
  const std::string& GetKeyEquivalent() const { return keyEquivalent_; }
  void SetKeyEquivalent(const std::string& key) { keyEquivalent_ = key; }

  void PerformAction() override;
  void DrawRect(cairo_t* context, const CRectD& dirty) override;

 private:
  bool nativeDefault_ = false;
  std::string keyEquivalent_;
};

class CPushButton : public CSystemButton, public CWindowButton {
 public:
  static constexpr std::int32_t kInset = 6;
  static constexpr std::int32_t kTextMargin = 14;
  static constexpr std::int32_t kMinimumPreferredWidth = 80;

  // "push_button_font", "button_kind", "default_button" (else "ok_button"), "cancel_button" and "button_label".
  CPushButton(CView* supervisor, CBuildContext& description);
  CPushButton(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
              const CFont& font, const CString& label, bool isDefault, bool isCancel);
  ~CPushButton() override;

  bool IsDefault() const override { return default_; }
  bool IsCancel() const override { return cancel_; }
  // Asks the window to mark this button and to clear the mark on the others.
  virtual void MakeDefault();
  virtual void MakeCancel();
  // Only store the flag.
  void SetDefault(bool on) override { default_ = on; }
  void SetCancel(bool on) override { cancel_ = on; }
  // Turning it on makes the button the native default button.
  void SetReturnHighlight(bool on) override;
  void TargetAcquired() override;
  void TargetLost() override;
  std::int32_t GetValue() const override { return kOff; }
  void SetValue(std::int32_t) override {}
  void SetValue(std::int32_t, bool) override {}
  void SetValueNoNotify(std::int32_t value) override;

  bool IsLiveButton() const override { return IsVisible() && IsEnabled() && IsViewActive(); }
  bool IsButtonTarget() const override { return IsTarget(); }
  bool Push() override { return Press(); }

  void Clicked(CKeyboardMod modifiers, CSystemTime time) override;
  void MouseEntered() override;
  void MouseExited() override;
  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override;
  void Draw(const CUpdateArea& area) override;
  void Detach() override;

  bool HasReturnHighlight() const { return returnHighlight_; }
  bool IsHovered() const { return hover_; }
  // The call-to-action kind, a default or cancel button, or one beside such a button.
  bool IsEmphasised() const;
  CocoaPushButton* GetPushView() const { return static_cast<CocoaPushButton*>(GetNativeView()); }

  static std::int32_t TitlePadding() { return std::max(kTextMargin, kTextMargin + kTextMargin); }
  static std::int32_t HeightForFont(const CFontMetrics& metrics) { return metrics.LineHeight() + 12; }

 private:
  void CreateNativeButton(const CString& label);

  bool default_;
  bool cancel_;
  bool returnHighlight_ = false;
  bool hover_ = false;
};

CViewBuilderBase* GetPushButtonBuilder();
CViewBuilderBase* GetSystemButtonBuilder();

}  // namespace Tarvo
