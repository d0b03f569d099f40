// The Radial Blur dialog: the amount as an edit slider, the method and the quality as radio groups, and a picture
// of the blur round its centre, which the user places by clicking and dragging in it. There is no live preview.
// The dialog edits its own copy of the parameters; OK writes them into the parameter record of the engine it is
// handed, Cancel leaves the
// record as it was.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/radialblur/radial_blur.h"
#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {
struct CMouseClick;
class CUpdateArea;
}  // namespace Tarvo

namespace Project {

class PDialogRadialBlur final : public PDialog {
 public:
  using Engine = RadialBlurEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/RadialBlur/DialogName/Name=Radial Blur";
  // The amount's slider edits the dialog's amount, in the range of the engine's key.
  static constexpr Bind<RadialBlurParams, std::int32_t> kAmountBinding{"Project/Dialog/Amount", kRadialBlurAmountKey,
                                                                       kRadialBlurDefaults};

  // The engine whose parameter record the dialog reads and writes.
  PDialogRadialBlur(Tarvo::CExecutable* owner, RadialBlurEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;

  // The static view's callbacks.
  void HandleClick(const Tarvo::CMouseClick& click);
  void DrawPattern(const Tarvo::CUpdateArea& area);

  const RadialBlurParams& GetWorking() const { return working_; }
  // The picture's image rectangle, which bounds the centre.
  const Tarvo::CRectL& GetCentreLimits() const { return limits_; }
  void SetCentre(const Tarvo::CPointL& centre, bool redraw);

 private:
  void LoadFromRecord();

  RadialBlurEngine& engine_;
  RadialBlurParams working_ = kRadialBlurDefaults;
  Tarvo::CRectL limits_{};
};

}  // namespace Project
