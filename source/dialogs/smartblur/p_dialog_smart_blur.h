// The Smart Blur dialog: the radius and the threshold as decimal edit sliders, the quality and the mode as pop-ups,
// beside the live preview. A slider dragged changes its value once, when the drag ends. OK stores the values in
// the parameter record; Reset puts back those the dialog opened with, Default sets 3.0, 25.0, Low and Normal.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "filters/smartblur/smart_blur.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogSmartBlur final : public PDialog {
 public:
  using Engine = SmartBlurEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/SmartBlur/DialogName/Name=Smart Blur";

  // The engine whose working values the dialog edits and whose preview it shows.
  PDialogSmartBlur(Tarvo::CExecutable* owner, SmartBlurEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValueChange(Tarvo::CValueMessage& message) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void RenderPreview() override;

 private:
  void SetValues(const SmartBlurParams& values);

  SmartBlurEngine& engine_;
  SmartBlurParams start_{};
};

Tarvo::CObjID SmartBlurRadiusId();
Tarvo::CObjID SmartBlurThresholdId();
Tarvo::CObjID SmartBlurQualityPopupId();
Tarvo::CObjID SmartBlurModePopupId();

}  // namespace Project
