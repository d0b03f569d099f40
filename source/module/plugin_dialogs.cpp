// The plug-ins' dialogs, about box and menu bar, installed as the host interface's dialog provider when the
// module loads; the dialog builder is linked in with them.
#include "dialogs/windows/plugin_dialogs.h"
#include "dialogs/base/p_dialog.h"

namespace Project {
namespace {

const bool gDialogsInstalled = [] {
  GetDialogBuilder();
  InstallPluginDialogs();
  return true;
}();

}  // namespace
}  // namespace Project
