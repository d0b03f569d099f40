#include "dialogs/windows/plugin_dialogs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/about/p_about_box.h"
#include "dialogs/about/p_task_stack.h"
#include "dialogs/base/p_dialog.h"
#include "dialogs/menus/p_menu_bar.h"
#include "dialogs/windows/view_description.h"
#include "host/bases/p_export.h"
#include "host/bases/p_filter.h"
#include "host/bases/p_format.h"
#include "os/screen/screen.h"

namespace Project {

namespace {

// How many of the screen's pixels make one of the windows' units (GDK_SCALE).
int ScreenScale() {
  const std::vector<Tarvo::os::screen::Monitor> monitors = Tarvo::os::screen::Get().Monitors();
  for (const Tarvo::os::screen::Monitor& monitor : monitors)
    if (monitor.primary) return std::max(monitor.scale, 1);
  return monitors.empty() ? 1 : std::max(monitors.front().scale, 1);
}

// A kept window place is in the screen's own pixels, so that a dialog comes back where it was left whatever the
// scale of the windows; its size stays in the windows' units, as the layout gives it.
Tarvo::CRectL PlaceMoved(const Tarvo::CRectL& rect, double factor) {
  const auto left = static_cast<std::int32_t>(std::floor(rect.left * factor));
  const auto top = static_cast<std::int32_t>(std::floor(rect.top * factor));
  return {left, top, left + rect.Width(), top + rect.Height()};
}

Tarvo::CWindowState WithPlacesMoved(Tarvo::CWindowState state, double factor) {
  if (state.state == Tarvo::kWinState_Default) return state;
  state.last = PlaceMoved(state.last, factor);
  state.user = PlaceMoved(state.user, factor);
  return state;
}

void SetKeptState(PDialog& dialog, const Tarvo::DialogSession& run) {
  dialog.SetWindowState(WithPlacesMoved(run.windowState, 1.0 / ScreenScale()));
}

// Runs a loaded dialog: on screen, the keyboard target, modal; the window's last state goes back to the caller.
bool RunLoaded(PDialog& dialog, Tarvo::DialogSession& run) {
  dialog.ConstrainToMonitor(true);
  if (dialog.IsLive() && !dialog.IsTarget()) dialog.BecomeTarget(false);
  dialog.Execute();
  Tarvo::CWindowState state;
  dialog.GetWindowState(state);
  run.windowState = WithPlacesMoved(state, ScreenScale());
  return dialog.IsAccepted();
}

bool RunFilterDialog(PFilter& filter, Tarvo::DialogSession& run) {
  FilterDialog made = MakeFilterDialog(filter);
  if (!made.dialog) return false;
  PDialog& dialog = *made.dialog;
  filter.SetDialog(std::move(made.dialog));
  struct DropDialog {
    PFilter& filter;
    ~DropDialog() { filter.SetDialog(nullptr); }
  } drop{filter};
  SetKeptState(dialog, run);
  if (!dialog.LoadLayoutByName(Tarvo::CString(made.layout))) return false;
  return RunLoaded(dialog, run);
}

// A format's or the export's options dialog lives for the one run.
bool RunOptionsDialog(FilterDialog made, Tarvo::DialogSession& run) {
  if (!made.dialog) return false;
  SetKeptState(*made.dialog, run);
  if (!made.dialog->LoadLayoutByName(Tarvo::CString(made.layout))) return false;
  return RunLoaded(*made.dialog, run);
}

}  // namespace

// Without a display no dialog can show, and one that cannot show counts as cancelled, as without a provider.
bool PluginDialogs::RunDialog(Tarvo::DialogSession& run) {
  if (!Tarvo::os::screen::Get().MakesWindows()) return false;
  switch (run.kind) {
    case Tarvo::DialogKind::Filter: {
      auto* filter = dynamic_cast<PFilter*>(&run.plugin);
      return filter != nullptr && RunFilterDialog(*filter, run);
    }
    case Tarvo::DialogKind::FormatOptions: {
      auto* format = dynamic_cast<PFormat*>(&run.plugin);
      return format != nullptr && RunOptionsDialog(MakeFormatDialog(*format), run);
    }
    case Tarvo::DialogKind::ExportOptions: {
      auto* plugin = dynamic_cast<PExport*>(&run.plugin);
      return plugin != nullptr && RunOptionsDialog(MakeExportDialog(*plugin), run);
    }
  }
  return false;
}

void PluginDialogs::RunAboutBox(Tarvo::CLumenvalePlugin& plugin) { Project::RunAboutBox(&plugin); }

Tarvo::CMenuBar* PluginDialogs::MakeMenuBar(Tarvo::CLumenvalePlugin& plugin) {
  return dynamic_cast<PFilter*>(&plugin) != nullptr ? new PMenuBar() : nullptr;
}

Tarvo::CTaskStack* PluginDialogs::MakeTaskStack(Tarvo::CLumenvalePlugin& plugin) {
  return dynamic_cast<PFilter*>(&plugin) != nullptr ? new PTaskStack() : nullptr;
}

// A filter's dialog while it is up, else the front modal window.
std::int32_t PluginDialogs::DescribeOpenWindow(Tarvo::CLumenvalePlugin& plugin, abi::DescriptorRef* descriptor) {
  Tarvo::CWindow* window = nullptr;
  if (auto* filter = dynamic_cast<PFilter*>(&plugin)) window = dynamic_cast<Tarvo::CWindow*>(filter->GetDialog());
  if (window == nullptr) window = Tarvo::CWindow::GetFrontWindow(true);
  return window != nullptr ? Tarvo::DescribeWindow(plugin, *window, descriptor) : 0;
}

void InstallPluginDialogs() {
  static PluginDialogs provider;
  Tarvo::InstallDialogProvider(&provider);
}

}  // namespace Project
