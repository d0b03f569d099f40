// The HSB/HSL dialog: two groups of three radios choose the colour model the planes are read in and the one they
// are written in. Each click changes the models of the engine it is handed at once; Cancel and Reset put back the
// models the dialog opened with, Default chooses RGB in and HSB out.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/hsbhsl/hsbhsl.h"

namespace Project {

class PDialogHSBHSL final : public PDialog {
 public:
  using Engine = HsbHslEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/HSBHSL/DialogName/Name=HSB/HSL Parameters";

  // Each group's radios stand for a model; a click on any of them counts, whichever group sends it.
  static constexpr BindChoice<HsbHslModels, 3> kInputBinding{
      "HSBHSL/InputMode",
      &HsbHslModels::input,
      {{{"HSBHSL/Input/RGB", static_cast<std::int16_t>(HsbHslModel::RGB)},
        {"HSBHSL/Input/HSB", static_cast<std::int16_t>(HsbHslModel::HSB)},
        {"HSBHSL/Input/HSL", static_cast<std::int16_t>(HsbHslModel::HSL)}}},
      HsbHslModels{}};
  static constexpr BindChoice<HsbHslModels, 3> kOutputBinding{
      "HSBHSL/OutputMode",
      &HsbHslModels::output,
      {{{"HSBHSL/Output/RGB", static_cast<std::int16_t>(HsbHslModel::RGB)},
        {"HSBHSL/Output/HSB", static_cast<std::int16_t>(HsbHslModel::HSB)},
        {"HSBHSL/Output/HSL", static_cast<std::int16_t>(HsbHslModel::HSL)}}},
      HsbHslModels{}};

  // The engine whose models the dialog edits.
  PDialogHSBHSL(Tarvo::CExecutable* owner, HsbHslEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  void RestoreStartModes();

  HsbHslEngine& engine_;
  std::int16_t startInput_ = 0;
  std::int16_t startOutput_ = 0;
};

}  // namespace Project
