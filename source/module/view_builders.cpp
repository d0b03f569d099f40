// The framework's screen side as the module carries it: every builder that a layout can name is linked in, so that
// its registration is kept, and the ports reach the theme's colours from the first call on.
#include "framework/views/view_builders.h"
#include "dialogs/dialog_builders.h"
#include "framework/controls/control_builders.h"
#include "framework/core/process/framework_entry.h"
#include "framework/look/draw_tools.h"
#include "framework/windows/window_builder.h"

namespace Tarvo {
namespace {

void LinkAllViewBuilders() {
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  Project::LinkDialogBuilders();
  InstallPortTheme();
}

const bool gLinkerInstalled = [] {
  SetViewBuilderLinker(&LinkAllViewBuilders);
  return true;
}();

}  // namespace
}  // namespace Tarvo
