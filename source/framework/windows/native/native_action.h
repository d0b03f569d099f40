// What every native control does before it calls the framework from a press or an action: the open pop-up
// windows close and the current tip hides. The modifier keys and time of a native action are read from the system.
#pragma once

#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"

namespace Tarvo {

class CWindow;

// Closes every open pop-up window (except when the control's own window is one) and hides the current tip.
void PrepareNativeAction(const CWindow* window);

struct NativeActionState {
  CKeyboardMod modifiers;
  CSystemTime time;
};
NativeActionState CurrentActionState();

}  // namespace Tarvo
