// The seam through which the plug-ins' windows come in.
//
// The host interface runs a plug-in's modal dialog, about box and menu bar through the installed provider. Without
// one (a scripted run, which never needs a display) a dialog counts as cancelled, never as confirmed, the about box
// shows nothing and there is no menu bar. Tests install a scripted provider that edits, previews and confirms.
#pragma once

#include <cstdint>
#include <functional>

#include "abi/suites.h"

namespace Tarvo {

class CLumenvalePlugin;
class CWindowState;
class CMenuBar;
class CTaskStack;

enum class DialogKind {
  Filter,
  FormatOptions,
  ExportOptions,
};

// One modal dialog run. The provider applies windowState to the new window and leaves the window's last state in it.
struct DialogSession {
  CLumenvalePlugin& plugin;
  DialogKind kind;
  CWindowState& windowState;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;

  // Builds the plug-in's dialog, runs it modally and destroys it; answers whether the user confirmed.
  virtual bool RunDialog(DialogSession& run) = 0;
  virtual void RunAboutBox(CLumenvalePlugin& /*plugin*/) {}
  // The menu bar shown while a plug-in's window is up, owned by the caller; null for none.
  virtual CMenuBar* MakeMenuBar(CLumenvalePlugin& /*plugin*/) { return nullptr; }
  // The undo history behind that menu bar, owned by the caller; null for none.
  virtual CTaskStack* MakeTaskStack(CLumenvalePlugin& /*plugin*/) { return nullptr; }
  // Writes the description of the plug-in's open window ("getViewInfo") into a new descriptor: 1, or 0 and null
  // when there is no window or a host suite is missing.
  virtual std::int32_t DescribeOpenWindow(CLumenvalePlugin& /*plugin*/, abi::DescriptorRef* /*descriptor*/) {
    return 0;
  }
};

// Installs provider (not owned; null removes it) and answers the one it replaces.
DialogProvider* InstallDialogProvider(DialogProvider* provider);
DialogProvider* GetDialogProvider();

// Runs the dialog through the installed provider; false (cancelled) without one.
bool RunProvidedDialog(DialogSession& run);

// A plug-in's dialog run between its Open and Close (Close also when anything throws): afterRun hears whether the
// user confirmed, whichever the answer, so that the preferences are written and the window comes back where it was
// left. Answers whether the user confirmed.
bool RunPluginDialog(CLumenvalePlugin& plugin, DialogKind kind, CWindowState& windowState,
                     const std::function<void(bool confirmed)>& afterRun);

}  // namespace Tarvo
