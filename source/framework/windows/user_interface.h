// The window layer's side of the core's user interface: alerts through the system alert when a display is there,
// the beep, the wait cursor, the menu bar's update, tips, and the window side of idle work (idle ticks for a tracker
// that asks for them, and the mouse movement that lets views under a resting mouse update their hover state). A
// scripted run never starts the toolkit for it: without a started display the headless interface answers.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/services/user_interface.h"

namespace Tarvo {

class CWindowUserInterface final : public UserInterface {
 public:
  AlertAnswer ShowAlert(const AlertRequest& request) override;
  void Beep() override;
  void SetWaitCursor(bool waiting) override;
  bool RunFilePanel(FilePanelKind kind, const CString& prompt, CString& path) override;
  void UpdateMenuBar() override;
  void SetTipsEnabled(bool enabled) override;
  void DoIdle() override;

  // Where the last synthesized movement was, global; (0, 0) when none.
  const CPointD& GetLastMouseLocation() const { return lastMouseLocation_; }

 private:
  void SynthesizeMouseMovement();

  CPointD lastMouseLocation_;
  CKeyboardMod lastMouseModifiers_;
};

// The open and save panels plug in here; without them a panel answers cancel.
using FilePanelRunner = bool (*)(FilePanelKind kind, const CString& prompt, CString& path);
void SetFilePanelRunner(FilePanelRunner runner);

// Installs the window layer's interface, the tips' display and the pop-ups' and tips' hooks into the windows'
// event path. Idempotent; an interface that another caller installed stays installed.
void InstallWindowUserInterface();
CWindowUserInterface& GetWindowUserInterface();

}  // namespace Tarvo
