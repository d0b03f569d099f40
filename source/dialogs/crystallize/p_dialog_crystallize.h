// The Crystallize dialog: the cell size as an edit slider beside the live preview. The dialog keeps the user's
// size in the engine's dialog cell size; while it runs the engine renders with that size scaled to the preview's
// zoom below 100 %, never less than 3, so the cells look as they will in the result. Cancel and Reset put back the
// size the dialog opened with, Default sets 10.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/crystallize/crystallize.h"

namespace Project {

class PDialogCrystallize final : public PDialog {
 public:
  using Engine = CrystallizeEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Crystallize/DialogName/Name=Crystallize";
  // The slider edits the user's cell size, in the range of the engine's key.
  static constexpr Bind<CrystallizeParams> kCellSizeBinding{"Project/Dialog/CellSize", kCrystallizeCellSizeKey,
                                                            kCrystallizeDefaults};

  // The engine whose cell size the dialog edits and whose preview it shows.
  PDialogCrystallize(Tarvo::CExecutable* owner, CrystallizeEngine& engine);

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

  // Clamps the size to 3..300 and shows it; the engine renders it scaled to the preview.
  void SetCellSize(std::int32_t size);

 private:
  // The engine's cell size for the preview's zoom: the dialog's size at 100 % and above or while exact.
  void UpdatePreviewCellSize();
  // Reset and Default: the size shown unscaled, then the preview again.
  void RefillWith(std::int16_t size);

  CrystallizeEngine& engine_;
  std::int16_t startCellSize_ = 0;
  bool exact_ = false;
};

}  // namespace Project
