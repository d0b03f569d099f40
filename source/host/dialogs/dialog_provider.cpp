#include "host/dialogs/dialog_provider.h"

#include "host/plugin/lumenvale_plugin.h"
#include "os/screen/user_waits.h"

namespace Tarvo {

namespace {

DialogProvider* gProvider = nullptr;

}  // namespace

DialogProvider* InstallDialogProvider(DialogProvider* provider) {
  DialogProvider* previous = gProvider;
  gProvider = provider;
  return previous;
}

DialogProvider* GetDialogProvider() { return gProvider; }

// The host's abort answers for the whole dialog run: a stop it was asked for before the dialog could hear the
// process's signals ends the dialog as cancelled, as one asked for while it is up does.
bool RunProvidedDialog(DialogSession& run) {
  const abi::AbortProc abort = run.plugin.GetAbortProc();
  const os::screen::ScopedStopQuery query([abort] { return abort != nullptr && abort() != 0; });
  return gProvider != nullptr && gProvider->RunDialog(run);
}

bool RunPluginDialog(CLumenvalePlugin& plugin, DialogKind kind, CWindowState& windowState,
                     const std::function<void(bool confirmed)>& afterRun) {
  plugin.Open();
  bool confirmed = false;
  try {
    DialogSession run{plugin, kind, windowState};
    confirmed = RunProvidedDialog(run);
    afterRun(confirmed);
  } catch (...) {
    plugin.Close();
    throw;
  }
  plugin.Close();
  return confirmed;
}

}  // namespace Tarvo
