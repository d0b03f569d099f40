// The Ripple dialog: the amount as an edit slider and the ripple size as a pop-up beside the live preview. Every
// change goes into the engine's working values at once and renders the preview again; OK stores them in the
// parameter record. Cancel and Reset put back the values the dialog opened with, Default sets 100 and Medium.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogRipple final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Ripple/DialogName/Name=Ripple";

  explicit PDialogRipple(Tarvo::CExecutable* owner);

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

  std::int16_t GetStartAmount() const { return startAmount_; }
  std::int16_t GetStartSize() const { return startSize_; }

 private:
  void SetValues(std::int16_t amount, std::int16_t size);

  std::int16_t startAmount_ = 0;
  std::int16_t startSize_ = 0;
};

Tarvo::CObjID RippleAmountId();
Tarvo::CObjID RippleSizePopupId();

}  // namespace Project
