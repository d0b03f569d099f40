// The path export's dialog: one pop-up that offers the document's bounds, all its paths and each path by name, filled
// from the host's path list. The host errors it meets stay in the export's record for the export to act on; once one
// is held, the pop-up offers the bounds alone.
#pragma once

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogPathsToStrokecraft final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/StrokecraftExport/ExportPathsToFile=Export Paths to File";

  explicit PDialogPathsToStrokecraft(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  void BuildPopup();
  void SelectDefaultItem();
};

}  // namespace Project
