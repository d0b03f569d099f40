// The plug-ins' windows as the host interface asks for them: the dialog of the plug-in in a modal run, the about
// box and the filters' menu bar. The module installs one at load; a plug-in that has no dialog of its own counts
// as cancelled, as without a provider.
#pragma once

#include <memory>

#include "host/dialogs/dialog_provider.h"

namespace Project {

class PDialog;
class PExport;
class PFilter;
class PFormat;

class PluginDialogs final : public Tarvo::DialogProvider {
 public:
  bool RunDialog(Tarvo::DialogSession& run) override;
  void RunAboutBox(Tarvo::CLumenvalePlugin& plugin) override;
  Tarvo::CMenuBar* MakeMenuBar(Tarvo::CLumenvalePlugin& plugin) override;
  Tarvo::CTaskStack* MakeTaskStack(Tarvo::CLumenvalePlugin& plugin) override;
  std::int32_t DescribeOpenWindow(Tarvo::CLumenvalePlugin& plugin, abi::DescriptorRef* descriptor) override;
};

// A filter's dialog, made but not yet built from its layout, and the layout's name.
struct FilterDialog {
  std::unique_ptr<PDialog> dialog;
  const char* layout = nullptr;
};

// Null for a filter without a dialog of its own.
FilterDialog MakeFilterDialog(PFilter& filter);
// The options dialog of a format or of the export, in the same shape; null for one without a dialog.
FilterDialog MakeFormatDialog(PFormat& format);
FilterDialog MakeExportDialog(PExport& plugin);

// Installs the module's provider once.
void InstallPluginDialogs();

}  // namespace Project
