// The Pinch dialog: the amount as an edit slider beside the live preview and a picture of the pinched grid. Every
// change goes into the working amount of the engine it is handed at once and renders the preview again; Cancel and
// Reset put back the amount the dialog opened with, Default sets 50.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/pinch/pinch.h"

namespace Project {

class PDialogPinch final : public PDialog {
 public:
  using Engine = PinchEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Pinch/DialogName/Name=Pinch";
  // The amount's slider edits the working amount, in the range of the engine's key.
  static constexpr Bind<PinchParams> kAmountBinding{"Project/Dialog/Amount", kPinchAmountKey, kPinchDefaults};

  // The engine whose working amount the dialog edits and whose preview it shows.
  PDialogPinch(Tarvo::CExecutable* owner, PinchEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

 private:
  void SetAmount(std::int16_t amount);
  void RestoreStartAmount();

  PinchEngine& engine_;
  std::int16_t startAmount_ = 0;
};

}  // namespace Project
