// The Fibers dialog: the variance and the strength as edit sliders, and Randomize, beside the live preview. The
// values live in the parameter record only. A slider dragged changes them once, when the drag ends; Randomize
// draws a new seed. Cancel and Reset put back the three values the dialog opened with; Default sets variance 16
// and strength 4 and keeps the seed.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/fibers/fibers.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogFibers final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Fibers/DialogName/Name=Fibers";

  explicit PDialogFibers(Tarvo::CExecutable* owner);

  void Initialize() override;
  bool HandleWindowCommand(Tarvo::CCommandMessage& message) override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void RenderPreview() override;

  const FibersParams& GetStartValues() const { return start_; }

 private:
  void RestoreStartValues();
  void SetValue(Tarvo::CObjID slider, std::int32_t FibersParams::*field, std::int32_t value);

  FibersParams start_{};
};

Tarvo::CObjID FibersVarianceId();
Tarvo::CObjID FibersStrengthId();
Tarvo::CObjID FibersRandomizeId();

}  // namespace Project
