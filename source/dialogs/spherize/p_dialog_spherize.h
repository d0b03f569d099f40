// The Spherize dialog: the amount as an edit slider and the mode as a pop-up beside the live preview and a picture
// of the bent grid. Changes go into the working values of the engine it is handed at once and render the preview
// again; the parameter block changes only on OK. Reset puts back the values the dialog opened with, Default 100 and
// normal.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/spherize/spherize.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogSpherize final : public PDialog {
 public:
  using Engine = SpherizeEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Spherize/DialogName/Name=Spherize";
  static constexpr const char* kModeItems[3] = {
      "$$$/OrselPlugin/Spherize/Normal=Normal",
      "$$$/OrselPlugin/Spherize/HorizontalOnly=Horizontal Only",
      "$$$/OrselPlugin/Spherize/VerticalOnly=Vertical Only",
  };

  // The amount's slider edits the working amount, in the range of the engine's key.
  static constexpr Bind<SpherizeParams> kAmountBinding{"Project/Dialog/Amount", kSpherizeAmountKey, kSpherizeDefaults};

  static Tarvo::CObjID ModePopupId();

  // The engine whose working parameters the dialog edits and whose preview it shows.
  PDialogSpherize(Tarvo::CExecutable* owner, SpherizeEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

  std::int16_t GetSavedAmount() const { return savedAmount_; }
  std::int32_t GetSavedMode() const { return savedMode_; }

 private:
  SpherizeEngine& engine_;
  std::int16_t savedAmount_ = 0;
  std::int32_t savedMode_ = 0;
};

}  // namespace Project
