// The framework's screen side as the module carries it: every builder that a layout can name is linked in, so that
// its registration is kept, the ports reach the theme's colours from the first call on, and zoom panes hear the
// host's preference that the wheel zooms.
#include "framework/views/view_builders.h"
#include "dialogs/dialog_builders.h"
#include "framework/controls/control_builders.h"
#include "framework/core/process/framework_entry.h"
#include "framework/look/draw_tools.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/windows/window_builder.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {
namespace {

bool HostWheelZooms() {
  const auto* plugin = dynamic_cast<const CLumenvalePlugin*>(GetProcess());
  return plugin != nullptr && plugin->ZoomsWithScrollWheel();
}

void LinkAllViewBuilders() {
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  Project::LinkDialogBuilders();
  InstallPortTheme();
  SetWheelZoomPreference(&HostWheelZooms);
}

const bool gLinkerInstalled = [] {
  SetViewBuilderLinker(&LinkAllViewBuilders);
  return true;
}();

}  // namespace
}  // namespace Tarvo
