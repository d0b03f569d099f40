// The HSB/HSL dialog: two groups of three radios choose the colour model the planes are read in and the one they
// are written in. Each click changes the engine's models at once; Cancel and Reset put back the models the dialog
// opened with, Default chooses RGB in and HSB out.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogHSBHSL final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/HSBHSL/DialogName/Name=HSB/HSL Parameters";

  explicit PDialogHSBHSL(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  void RestoreStartModes();

  std::int16_t startInput_ = 0;
  std::int16_t startOutput_ = 0;
};

}  // namespace Project
