// The IFF options dialog: the file's platform, Amiga (ILBM) or Maya, as two radios. Amiga takes images of up to 8
// bits a sample, Maya RGB images; the image decides what is offered. OK stores the choice.
#pragma once

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogAIFF final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/AIFF/DialogName/Name=IFF Options";

  explicit PDialogAIFF(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool DoOK() override;
  bool DoCancel() override;
  void DoReset() override { UpdateControls(false); }
  void DoDefault() override { UpdateControls(false); }
};

}  // namespace Project
