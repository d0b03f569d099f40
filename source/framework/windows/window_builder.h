// The builder of the plain window, registered as "CWindow" when the module loads, and the window operations that
// the layout language asks for.
#pragma once

#include "framework/core/registry/identifiers.h"
#include "framework/layout/view_builder.h"

namespace Tarvo {

// The builder's address, so that it is linked in.
CWindowBuilderBase* GetWindowBuilder();
// Links the builder and those of the window kinds in, and gives the layout language the window operations.
void LinkWindowBuilders();
// "Tarvo/Window/CloseBox", the command of a window's close box.
CObjID GetCloseBoxCommand();

}  // namespace Tarvo
