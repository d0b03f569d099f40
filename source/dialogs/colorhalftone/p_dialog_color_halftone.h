// The Color Halftone dialog: the largest dot radius and the screen angle of each of the four channels, five number
// fields. It edits a working copy, which only OK writes into the host's parameters.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/colorhalftone/color_halftone.h"

namespace Project {

class PDialogColorHalftone final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/ColorHalftoneFilter/Dialog/Title=Color Halftone";
  // The radius's field, in the range of the engine's key; any message of it takes the value it shows. The four angles
  // are elements of one array, which the controls' own code reads and shows.
  static constexpr Bind<ColorHalftoneParams> kRadiusBinding{"ColorHalftone/Radius", kColorHalftoneRadiusKey,
                                                            kColorHalftoneDefaults};

  explicit PDialogColorHalftone(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  void ReadHostParameters();

  ColorHalftoneParams working_ = kColorHalftoneDefaults;
};

}  // namespace Project
