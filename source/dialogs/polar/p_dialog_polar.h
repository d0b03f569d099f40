// The Polar Coordinates dialog: two radio buttons, rectangular to polar and polar to rectangular, beside the live
// preview. A choice goes into the working mode of the engine it is handed at once; OK stores it in the parameter
// record.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/polar/polar.h"

namespace Project {

class PDialogPolar final : public PDialog {
 public:
  using Engine = PolarEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Polar/DialogName/Name=Polar Coordinates";
  // The group's two radios stand for the two modes.
  static constexpr BindChoice<PolarParams, 2> kModeBinding{
      "Project/Dialog/Group",
      &PolarParams::mode,
      {{{"Project/Dialog/RectangularToPolar", static_cast<std::int16_t>(PolarMode::RectangularToPolar)},
        {"Project/Dialog/PolarToRectangular", static_cast<std::int16_t>(PolarMode::PolarToRectangular)}}},
      kPolarDefaults};

  // The engine whose working mode the dialog edits and whose preview it shows.
  PDialogPolar(Tarvo::CExecutable* owner, PolarEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

 private:
  void SetMode(std::int16_t mode);

  PolarEngine& engine_;
  std::int16_t startMode_ = 0;
};

}  // namespace Project
