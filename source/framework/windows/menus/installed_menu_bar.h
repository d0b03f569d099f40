// The process's menu bar on the window side. The plug-in installs its bar when its run opens and removes it when
// the run closes; the bar is attached to the desktop once there is one, so that a scripted run, which never makes
// the desktop, never starts the window toolkit for it. Key equivalents are matched here, after a keys-only update
// pass, so that a disabled item never answers and a bare key (Clear is Backspace) works like any other. F10 opens
// the strip's first menu. Hide iconifies our windows; Quit asks the running dialog to close as its close box does.
#pragma once

#include "os/native_event.h"

namespace Tarvo {

class CMenuBar;

void InstallProcessMenuBar(CMenuBar* bar);
// Detaches the bar from the desktop when it is the one attached; the caller deletes it.
void RemoveProcessMenuBar(CMenuBar* bar);
// The installed bar that waits for the desktop; null when none does.
CMenuBar* PendingProcessMenuBar();

// A key-down that a menu item's key equivalent takes; answers whether one did.
bool HandleMenuKeyEquivalent(const os::NativeEvent& event);

// The effect of the application menu's Hide and Quit.
void HideOurWindows();
void QuitRunningDialog();

}  // namespace Tarvo
