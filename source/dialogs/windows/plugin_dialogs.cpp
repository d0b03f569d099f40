#include "dialogs/windows/plugin_dialogs.h"

#include "dialogs/about/p_about_box.h"
#include "dialogs/about/p_task_stack.h"
#include "dialogs/base/p_dialog.h"
#include "dialogs/menus/p_menu_bar.h"
#include "dialogs/windows/view_description.h"
#include "host/bases/p_filter.h"
#include "os/screen/screen.h"

namespace Project {

namespace {

// Runs a loaded dialog: on screen, the keyboard target, modal; the window's last state goes back to the caller.
bool RunLoaded(PDialog& dialog, Tarvo::DialogSession& run) {
  dialog.ConstrainToMonitor(true);
  if (dialog.IsLive() && !dialog.IsTarget()) dialog.BecomeTarget(false);
  dialog.Execute();
  dialog.GetWindowState(run.windowState);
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
  dialog.SetWindowState(run.windowState);
  if (!dialog.LoadLayoutByName(Tarvo::CString(made.layout))) return false;
  return RunLoaded(dialog, run);
}

}  // namespace

// Without a display no dialog can show, and one that cannot show counts as cancelled, as without a provider.
bool PluginDialogs::RunDialog(Tarvo::DialogSession& run) {
  if (run.kind != Tarvo::DialogKind::Filter || !Tarvo::os::screen::Get().MakesWindows()) return false;
  auto* filter = dynamic_cast<PFilter*>(&run.plugin);
  return filter != nullptr && RunFilterDialog(*filter, run);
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
