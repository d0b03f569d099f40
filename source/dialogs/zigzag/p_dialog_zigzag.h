// The ZigZag dialog: the amount and the ridges as edit sliders and the style as a pop-up beside the live preview
// and a picture of the style. Changes go into the working values of the engine it is handed at once and render the
// preview again; the parameter block changes only on OK. Reset puts back the values the dialog opened with, Default 10,
// 5 and pond ripples.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/zigzag/zigzag.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogZigzag final : public PDialog {
 public:
  using Engine = ZigzagEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Zigzag/DialogName/Name=ZigZag";
  static constexpr const char* kStyleItems[3] = {
      "$$$/OrselPlugin/ZigZag/AroundCenter=Around Center",
      "$$$/OrselPlugin/ZigZag/OutFromCenter=Out From Center",
      "$$$/OrselPlugin/ZigZag/PondRipples=Pond Ripples",
  };

  // The sliders edit the working amount and ridges, in the ranges of the engine's keys.
  static constexpr Bind<ZigzagParams> kAmountBinding{"Project/Dialog/Amount", kZigzagAmountKey, kZigzagDefaults};
  static constexpr Bind<ZigzagParams> kRidgesBinding{"Project/Dialog/Ridges", kZigzagRidgesKey, kZigzagDefaults};

  static Tarvo::CObjID StylePopupId();

  // The engine whose working values the dialog edits and whose preview it shows.
  PDialogZigzag(Tarvo::CExecutable* owner, ZigzagEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

 private:
  ZigzagEngine& engine_;
  std::int16_t startAmount_ = 0;
  std::int16_t startRidges_ = 0;
  std::int16_t startStyle_ = 0;
};

}  // namespace Project
