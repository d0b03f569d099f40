/*
 * Carries presses between the framework's button and its native view. A press from the program
 * goes through PerformNativePress to the native PerformClick, which changes the state, runs the
 * action and comes back through CallClicked to Clicked, where derived classes can react. The two
 * objects point at each other, so Detach cuts the view's pointer before the view is released.
 */
#include "framework/windows/native/system_button.h"

#include "framework/core/services/reporter.h"
#include "framework/layout/frame_readers.h"
#include "framework/views/view_readers.h"
#include "framework/windows/native/native_action.h"

namespace Tarvo {

CString ButtonTitle(const CString& label) {
  CString title = label;
  // Localizing comes first, since the translated text may carry a mnemonic marker of its own.
  title.Localize();
  title.StripMnemonic();
  return title;
}

void CocoaButton::PerformClick() {
  if (!IsEnabled()) return;
  // The state changes before the action, so Clicked already finds the new one.
  ToggleForClick();
  PerformAction();
}

void CocoaButton::PerformAction() {
  PrepareNativeAction(window_);
  CallClicked();
}

void CocoaButton::CallClicked() {
  RunReportingExceptions([this] {
    // Null once ForgetButton has run; an action that still arrives then does nothing.
    if (button_ == nullptr) return;
    const NativeActionState state = CurrentActionState();
    button_->Clicked(state.modifiers, state.time);
  });
}

CSystemButton::CSystemButton(CView* supervisor, CBuildContext& description, const CRectL& insets, const CFont& font,
                             std::int32_t kind)
    : CSystemControl(supervisor, description, ComputeViewFrame(description, supervisor), insets,
                     ReadViewOptions(description, 0, 0, 0), ReadViewBinding(description, 0, 0, 0),
                     ReadViewId(description, 0), font),
      CButtonControl(kind) {}

CSystemButton::CSystemButton(CView* supervisor, const CRectL& frame, const CRectL& insets, std::uint32_t options,
                             std::uint32_t binding, CObjID id, const CFont& font, std::int32_t kind)
    : CSystemControl(supervisor, frame, insets, options, binding, id, font), CButtonControl(kind) {}

CSystemButton::~CSystemButton() { CSystemButton::Detach(); }

void CSystemButton::Detach() {
  if (CocoaButton* view = GetButtonView()) view->ForgetButton();
  CSystemControl::Detach();
}

void CSystemButton::PerformNativePress(CKeyboardMod, CSystemTime) {
  if (CocoaButton* view = GetButtonView()) view->PerformClick();
}

bool CSystemButton::Press() {
  if (!IsVisible() || !IsViewActive() || !IsEnabled()) return false;
  // A live button must become the target first; if Focus fails, nothing is pressed and the caller
  // gets false.
  if (CMessenger::IsLive() && !IsTarget() && !Focus(IsSupressSurrenders())) return false;
  const NativeActionState state = CurrentActionState();
  PerformNativePress(state.modifiers, state.time);
  return true;
}

bool CSystemButton::IsTabStop() const {
  // Among radio buttons, Tab can stop only at one that is on.
  if (GetKind() == kRadioButton && !IsOn()) return false;
  return CSystemControl::IsTabStop();
}

bool CSystemButton::HandleShortcut(const CKeyboardMessage&) { return Press(); }

void CSystemButton::SetTitle(const CString& title) { CSystemControl::SetTitle(ButtonTitle(title)); }

void CSystemButton::HandleAction(std::int32_t kind, std::intptr_t details) {
  // Only the low 16 bits of details count: 0x10000 is ignored, 0x10001 presses.
  if (kind != 3 || (details & 0xFFFF) == 0) return;
  const NativeActionState state = CurrentActionState();
  PerformNativePress(state.modifiers, state.time);
}

void CSystemButton::AttachButtonView(std::unique_ptr<CocoaButton> view, const CString& title) {
  SetNativeView(std::move(view));
  AttachNativeView();
  // The title has to come after SetNativeView, because the base class drops a title when there is
  // no view.
  SetTitle(title);
}

}  // namespace Tarvo
