// The plug-ins' menu bar: the editor-like bar is every plug-in's default, put up on the desktop for a run and
// taken down after it.
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/menus/lumenvale_menu_bar.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {
namespace {

const bool gMenuBarInstalled = [] {
  MenuBarHooks hooks;
  hooks.make = []() -> CMenuBar* { return MakeLumenvaleMenuBar(); };
  hooks.install = &InstallProcessMenuBar;
  hooks.remove = &RemoveProcessMenuBar;
  SetMenuBarHooks(hooks);
  return true;
}();

}  // namespace
}  // namespace Tarvo
