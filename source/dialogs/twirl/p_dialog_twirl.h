// The Twirl dialog: the angle as an edit slider beside the live preview and a picture of the twirl. Every change
// goes into the working angle of the engine it is handed at once and renders the preview again; Cancel and Reset put
// back the angle the dialog opened with, Default sets 50.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/twirl/twirl.h"

namespace Project {

class PDialogTwirl final : public PDialog {
 public:
  using Engine = TwirlEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Twirl/DialogName/Name=Twirl";
  // The angle's slider edits the working angle, in the range of the engine's key.
  static constexpr Bind<TwirlParams> kAngleBinding{"Project/Dialog/Angle", kTwirlAngleKey, kTwirlDefaults};

  // The engine whose working angle the dialog edits and whose preview it shows.
  PDialogTwirl(Tarvo::CExecutable* owner, TwirlEngine& engine);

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

  std::int16_t GetStartAngle() const { return startAngle_; }

 private:
  // The start angle, clamped, into the engine and the slider.
  void RestoreStartAngle();
  void SetAngle(std::int16_t angle);

  TwirlEngine& engine_;
  std::int16_t startAngle_ = 0;
};

}  // namespace Project
