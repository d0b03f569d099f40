// The menu and command identifiers that the framework registers at load, in a fixed order: every layer's menus,
// items and command handlers compare against these.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

struct FrameworkMenuIDs {
  CMenuID apple, file, edit, view, window, help;
  CItemID appleItems;
  CItemID about, helpCommand, newCommand, open, close, save, saveAs, saveCopyAs, revert, print, pageSetup, quit;
  CItemID undo, redo, undoRedo, stepBackward, stepForward, cut, copy, paste, clear, selectAll, selectNone;
  CItemID preferences;
};

// Registered on first use, which a static initialiser makes happen at load.
const FrameworkMenuIDs& GetFrameworkMenuIDs();

}  // namespace Tarvo
