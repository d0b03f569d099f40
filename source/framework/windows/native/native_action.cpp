/*
 * Readies the framework for a native press by closing pop-ups through hooks that may be unset, and
 * takes one snapshot of modifiers and time per call.
 */
#include "framework/windows/native/native_action.h"

#include "framework/core/messaging/key_table.h"
#include "framework/views/tip.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"

namespace Tarvo {

void PrepareNativeAction(const CWindow* window) {
  const WindowInputHooks& hooks = GetWindowInputHooks();
  // A null window counts as not being a pop-up, so the open ones close.
  const bool inPopup = window != nullptr && window->IsPopupLayer();
  if (!inPopup && hooks.anyPopupOpen != nullptr && hooks.anyPopupOpen() && hooks.closeAllPopups != nullptr) {
    hooks.closeAllPopups(true);
  }
  CTip::HideCurrent();
}

NativeActionState CurrentActionState() {
  NativeActionState state;
  GetModifierState(state.modifiers);
  state.time = CSystemTime::Now();
  return state;
}

}  // namespace Tarvo
