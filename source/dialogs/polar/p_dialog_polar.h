// The Polar Coordinates dialog: two radio buttons, rectangular to polar and polar to rectangular, beside the live
// preview. A choice goes into the engine's working mode at once; OK stores it in the parameter record.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogPolar final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Polar/DialogName/Name=Polar Coordinates";

  explicit PDialogPolar(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

  std::int16_t GetStartMode() const { return startMode_; }

 private:
  void SetMode(std::int16_t mode);

  std::int16_t startMode_ = 0;
};

Tarvo::CObjID PolarGroupId();
// The radio of a mode (0, 1); 0 for any other value.
Tarvo::CObjID PolarRadioId(std::int16_t mode);

}  // namespace Project
