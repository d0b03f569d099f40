// The identifiers that the framework itself registers at load, in a fixed order.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

struct FrameworkNames {
  CObjID keyDown, keyUp, keyChar, keyDeadChar, sysKeyDown, sysKeyUp, sysKeyChar, sysKeyDeadChar;
  CObjID mouseDown, mouseUp, mouseMoved;
  CObjID primaryButton, contextButton, tertiaryButton, backwardButton, forwardButton;
  CObjID defaultOk, defaultCancel;
};

// Registered on first use, which a static initialiser makes happen at load.
const FrameworkNames& GetFrameworkNames();

}  // namespace Tarvo
