// The Wind dialog: the method and the direction as two groups of radio buttons beside the live preview. A choice
// goes into the working values of the engine it is handed at once and renders the preview again; the parameter record
// changes only on OK. Reset puts back the values the dialog opened with, Default sets Wind from the right.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "filters/wind/wind.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogWind final : public PDialog {
 public:
  using Engine = WindEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Wind/DialogName/Name=Wind";

  // The engine whose working values the dialog edits and whose preview it shows.
  PDialogWind(Tarvo::CExecutable* owner, WindEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override;

 private:
  WindEngine& engine_;
  std::int16_t savedMethod_ = 0;
  std::int16_t savedDirection_ = 0;
};

Tarvo::CObjID WindMethodGroupId();
Tarvo::CObjID WindDirectionGroupId();
// The radio of a method (1, 2, 3) or a direction (10, 11); 0 for any other value.
Tarvo::CObjID WindMethodRadioId(std::int16_t method);
Tarvo::CObjID WindDirectionRadioId(std::int16_t direction);

}  // namespace Project
