// The Twirl dialog: the angle as an edit slider beside the live preview and a picture of the twirl. Every change
// goes into the engine's working angle at once and renders the preview again; Cancel and Reset put back the angle
// the dialog opened with, Default sets 50.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"

namespace Project {

class PDialogTwirl final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Twirl/DialogName/Name=Twirl";

  explicit PDialogTwirl(Tarvo::CExecutable* owner);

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

  std::int16_t startAngle_ = 0;
};

}  // namespace Project
