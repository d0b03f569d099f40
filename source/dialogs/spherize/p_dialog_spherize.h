// The Spherize dialog: the amount as an edit slider and the mode as a pop-up beside the live preview and a picture
// of the bent grid. Changes go into the engine's working values at once and render the preview again; the
// parameter block changes only on OK. Reset puts back the values the dialog opened with, Default 100 and normal.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialogSpherize final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Spherize/DialogName/Name=Spherize";
  static constexpr const char* kModeItems[3] = {
      "$$$/OrselPlugin/Spherize/Normal=Normal",
      "$$$/OrselPlugin/Spherize/HorizontalOnly=Horizontal Only",
      "$$$/OrselPlugin/Spherize/VerticalOnly=Vertical Only",
  };

  static Tarvo::CObjID AmountId();
  static Tarvo::CObjID ModePopupId();
  static Tarvo::CObjID StaticViewId();

  explicit PDialogSpherize(Tarvo::CExecutable* owner);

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
  std::int16_t savedAmount_ = 0;
  std::int32_t savedMode_ = 0;
};

}  // namespace Project
