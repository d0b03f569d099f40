// The Ripple dialog: the amount as an edit slider and the ripple size as a pop-up beside the live preview. Every
// change goes into the working values of the engine it is handed at once and renders the preview again; OK stores them
// in the parameter record. Cancel and Reset put back the values the dialog opened with, Default sets 100 and Medium.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/ripple/ripple.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogRipple final : public PDialog {
 public:
  using Engine = RippleEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Ripple/DialogName/Name=Ripple";

  // The amount's slider edits the working amount, in the range of the engine's key.
  static constexpr Bind<RippleParams> kAmountBinding{"Project/Dialog/Amount", kRippleAmountKey, kRippleDefaults};

  // The engine whose working parameters the dialog edits and whose preview it shows.
  PDialogRipple(Tarvo::CExecutable* owner, RippleEngine& engine);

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
  void SetValues(std::int16_t amount, std::int16_t size);

  RippleEngine& engine_;
  std::int16_t startAmount_ = 0;
  std::int16_t startSize_ = 0;
};

Tarvo::CObjID RippleSizePopupId();

}  // namespace Project
