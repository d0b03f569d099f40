// The Fibers dialog: the variance and the strength as edit sliders, and Randomize, beside the live preview. The
// values live in the parameter record only. A slider dragged changes them once, when the drag ends; Randomize
// draws a new seed. Cancel and Reset put back the three values the dialog opened with; Default sets variance 16
// and strength 4 and keeps the seed.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/fibers/fibers.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogFibers final : public PDialog {
 public:
  using Engine = FibersEngine;
  using Binding = Bind<FibersParams, std::int32_t>;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Fibers/DialogName/Name=Fibers";
  // The sliders edit the variance and the strength in the dialog's range (the keys take any value); a drag counts
  // once, when it ends.
  static constexpr Binding kVarianceBinding =
      Binding("Project/Dialog/Variance", &FibersParams::variance, kFibersDialogMin, kFibersDialogMax, kFibersDefaults,
              DragEdits::Once);
  static constexpr Binding kStrengthBinding =
      Binding("Project/Dialog/Strength", &FibersParams::strength, kFibersDialogMin, kFibersDialogMax, kFibersDefaults,
              DragEdits::Once);

  // The engine whose parameter record the dialog edits and whose preview it shows.
  PDialogFibers(Tarvo::CExecutable* owner, FibersEngine& engine);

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

 private:
  FibersParams Params() const;
  void Store(const FibersParams& params);
  void RestoreStartValues();
  void SetValue(const Binding& binding, std::int32_t value);

  FibersEngine& engine_;
  FibersParams start_{};
};

Tarvo::CObjID FibersVarianceId();
Tarvo::CObjID FibersStrengthId();
Tarvo::CObjID FibersRandomizeId();

}  // namespace Project
