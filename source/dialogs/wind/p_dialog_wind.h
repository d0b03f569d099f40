// The Wind dialog: the method and the direction as two groups of radio buttons beside the live preview. A choice
// goes into the working values of the engine it is handed at once and renders the preview again; the parameter record
// changes only on OK. Reset puts back the values the dialog opened with, Default sets Wind from the right.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/wind/wind.h"

namespace Project {

class PDialogWind final : public PDialog {
 public:
  using Engine = WindEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Wind/DialogName/Name=Wind";
  // Each group's radios stand for the values of one of the engine's working values.
  static constexpr BindChoice<WindEngine, 3> kMethodBinding{
      "Wind/MethodGroup",
      &WindEngine::method,
      {{{"WindBlur/Dialog/Wind", static_cast<std::int16_t>(WindMethod::Wind)},
        {"WindBlur/Dialog/Blast", static_cast<std::int16_t>(WindMethod::Blast)},
        {"WindBlur/Dialog/Stagger", static_cast<std::int16_t>(WindMethod::Stagger)}}},
      kWindDefaults.method};
  // The engine's direction names where the streaks run to: the wind from the right blows them left.
  static constexpr BindChoice<WindEngine, 2> kDirectionBinding{
      "Wind/DirectionGroup",
      &WindEngine::direction,
      {{{"Wind/Dialog/FromRight", static_cast<std::int16_t>(WindDirection::Left)},
        {"Wind/Dialog/FromLeft", static_cast<std::int16_t>(WindDirection::Right)}}},
      kWindDefaults.direction};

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

}  // namespace Project
