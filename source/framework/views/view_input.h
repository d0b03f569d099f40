// The window side's seams for view input: how a view finds the framework window under a screen position, and how
// a click on the keyboard target brings its window to key status. The window layer installs them; without them no
// window is found and no window is made key.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/messenger.h"

namespace Tarvo {

class CContext;

using WindowAtPoint = CContext* (*)(const CPointD& global);
void SetWindowAtPoint(WindowAtPoint finder);

// Makes the native window that a view answers as its focus window the key window when it is not.
using MakeWindowKey = void (*)(NativeWindow window);
void SetMakeWindowKey(MakeWindowKey maker);

}  // namespace Tarvo
