// CSystemButton: the common base of the native buttons, joining the native control pane with the button value
// model, so that a dialog treats a native check box like a drawn one. CocoaButton is the native view of all three:
// it keeps the highlight and the state, tracks its own presses and performs its action on a release inside.
#pragma once

#include <cstdint>

#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/views/button_control.h"
#include "framework/windows/native/system_control.h"

namespace Tarvo {

class CSystemButton;
class CWindow;

class CocoaButton : public CocoaControl {
 public:
  CocoaButton(const CRectD& frame, CWindow* window, CSystemButton* button)
      : CocoaControl(frame), window_(window), button_(button) {}

  bool RespondsToTitle() const override { return true; }
  void ForgetButton() { button_ = nullptr; }
  CSystemButton* GetTarvoButton() const { return button_; }
  CWindow* GetTarvoWindow() const { return window_; }

  // What a click does to the state before the action runs.
  virtual void ToggleForClick() {}
  // A click made by the program: the state changes as for a click and the action runs.
  void PerformClick();
  void PerformAction() override;

 protected:
  // The framework's side of the action; exceptions are reported and go no further.
  virtual void CallClicked();

 private:
  CWindow* window_;
  CSystemButton* button_;
};

class CSystemButton : public CSystemControl, public CButtonControl {
 public:
  CSystemButton(CView* supervisor, CBuildContext& description, const CRectL& insets, const CFont& font,
                std::int32_t kind);
  CSystemButton(CView* supervisor, const CRectL& frame, const CRectL& insets, std::uint32_t options,
                std::uint32_t binding, CObjID id, const CFont& font, std::int32_t kind);
  ~CSystemButton() override;

  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // Makes the native control perform its click.
  virtual void PerformNativePress(CKeyboardMod modifiers, CSystemTime time);
  bool Press() override;
  // The native action, with the modifier keys and time read when it ran.
  virtual void Clicked(CKeyboardMod, CSystemTime) {}

  bool IsTabStop() const override;
  bool HandleShortcut(const CKeyboardMessage& message) override;
  // Localized, without the mnemonic marker.
  void SetTitle(const CString& title) override;
  void HandleAction(std::int32_t kind, std::intptr_t details) override;
  void Detach() override;

  CocoaButton* GetButtonView() const { return static_cast<CocoaButton*>(GetNativeView()); }

 protected:
  CMessenger* GetControlMessenger() const override { return const_cast<CSystemButton*>(this); }
  // Puts a derived class's native button into the window, with its title and the live state.
  void AttachButtonView(std::unique_ptr<CocoaButton> view, const CString& title);
};

// The title of a button as it is shown and measured: localized, without the mnemonic marker.
CString ButtonTitle(const CString& label);

}  // namespace Tarvo
