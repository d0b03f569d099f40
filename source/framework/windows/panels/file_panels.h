// The file panels behind the core's interface call: an open panel offers the module's map files ("lvd", the only
// files that a panel of this module opens) and proposes the given one, a save panel proposes the given folder and
// name and appends its extension.
// The window layer's interface object answers its file-panel call with this; it is installed when the module
// loads.
#pragma once

#include "framework/core/services/user_interface.h"

namespace Tarvo {

// False when the user cancels; path holds the starting file or folder and receives the choice.
bool RunSystemFilePanel(FilePanelKind kind, const CString& prompt, CString& path);

}  // namespace Tarvo
