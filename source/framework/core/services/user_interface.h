// The window side of the framework as the core sees it: alerts, the beep, the wait cursor, file panels, the menu
// bar, tips and the window side of idle work. The window layer installs its own; without one the framework runs
// headless: alerts go to standard error, panels answer cancel and the rest does nothing.
#pragma once

#include <cstdint>

#include "framework/core/text/string.h"

namespace Tarvo {

enum class AlertButtons : std::int32_t { Ok = 0, OkCancel = 1, YesNo = 2, YesNoCancel = 3 };
enum class AlertKind : std::int32_t { Plain = 0, Note = 1, Caution = 2, Stop = 3, Critical = 4 };
enum class AlertAnswer : std::int32_t { Ok = 1, Cancel = 2, No = 3 };
enum class FilePanelKind { Open, Save, ChooseFolder };

// The texts are "$$$/" key strings; the alert localises them.
struct AlertRequest {
  AlertButtons buttons = AlertButtons::Ok;
  AlertKind kind = AlertKind::Plain;
  CString message;
  CString explanation;
  CString title;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  virtual AlertAnswer ShowAlert(const AlertRequest& request) = 0;
  virtual void Beep() = 0;
  virtual void SetWaitCursor(bool waiting) = 0;
  // false when the user cancels; path holds the starting file or folder and receives the choice.
  virtual bool RunFilePanel(FilePanelKind kind, const CString& prompt, CString& path) = 0;
  virtual void UpdateMenuBar() = 0;
  virtual void SetTipsEnabled(bool enabled) = 0;
  virtual void DoIdle() = 0;
};

// The installed interface, or the headless one.
UserInterface& GetUserInterface();
// The headless one, which an installed interface uses where no display is there.
UserInterface& GetHeadlessUserInterface();
// Installs an interface that the caller keeps alive; nullptr goes back to headless.
void SetUserInterface(UserInterface* userInterface);

}  // namespace Tarvo
