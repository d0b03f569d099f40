// The Polar Coordinates dialog: two radio buttons, rectangular to polar and polar to rectangular, beside the live
// preview. A choice goes into the working mode of the engine it is handed at once; OK stores it in the parameter
// record.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/polar/polar.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogPolar final : public PDialog {
 public:
  using Engine = PolarEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Polar/DialogName/Name=Polar Coordinates";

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

Tarvo::CObjID PolarGroupId();
// The radio of a mode (0, 1); 0 for any other value.
Tarvo::CObjID PolarRadioId(std::int16_t mode);

}  // namespace Project
