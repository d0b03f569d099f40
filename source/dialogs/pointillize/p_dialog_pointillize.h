// The Pointillize dialog: the cell size as an edit slider beside the live preview. The size the user chose is kept
// apart from the engine's working size, which a reduced preview scales down with the zoom so that the dots keep
// their look; OK hands the chosen size back. Cancel and Reset put back the size the dialog opened with, Default 5.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/pointillize/pointillize.h"

namespace Project {

class PDialogPointillize final : public PDialog {
 public:
  using Engine = PointillizeEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Pointillize/DialogName/Name=Pointillize";
  // The slider edits the size the user chose, in the range of the engine's key.
  static constexpr Bind<PointillizeParams> kCellSizeBinding{"Project/Dialog/CellSize", kPointillizeCellSizeKey,
                                                            kPointillizeDefaults};

  // The engine whose cell size the dialog edits and whose preview it shows.
  PDialogPointillize(Tarvo::CExecutable* owner, PointillizeEngine& engine);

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

  // The size clamped to 3..300 becomes the working size and, when the slider is there, the slider's value.
  void SetCellSize(std::int16_t size);
  // The working size for the preview: the dialog's size, scaled down by the preview's reduction.
  void ApplyPreviewCellSize();

 private:
  void ResetTo(std::int16_t size);

  PointillizeEngine& engine_;
  std::int16_t savedCellSize_ = 0;
  bool exact_ = false;
};

}  // namespace Project
