/*
 * Keeps two cell sizes: the chosen one behind PointillizeDialogCellSize() and the working one in
 * the engine. The slider writes the chosen size, ApplyPreviewCellSize derives the working size
 * from it and the zoom, and ZoomChanged refreshes the preview. Code that sets a new size must
 * therefore store the chosen one first, or the next derivation overwrites it.
 */
#include "dialogs/pointillize/p_dialog_pointillize.h"

#include <algorithm>

#include "dialogs/base/deferred_drawing.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/pointillize/pointillize.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "host/bases/p_filter.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (PDialogPointillize::kCellSizeBinding.ControlId(), true);

}  // namespace

PDialogPointillize::PDialogPointillize(Tarvo::CExecutable* owner, PointillizeEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine), savedCellSize_(engine.cellSize) {}

void PDialogPointillize::Initialize() {
  PDialog::Initialize();
  // Must precede ApplyPreviewCellSize, which reads the chosen size and may replace the engine's
  // with a scaled one.
  PointillizeDialogCellSize() = engine_.cellSize;
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->Cycle().inputEqualsOutput = true;
    PreparePreviewRun(*pane);
  }
  ApplyPreviewCellSize();
  SetInitialTarget(kCellSizeBinding.ControlId());
}

void PDialogPointillize::ApplyPreviewCellSize() {
  const std::int16_t chosen = PointillizeDialogCellSize();
  PPreviewPane* pane = FindPreviewPane();
  // The lower bound of 1 keeps a zero reduction from dividing.
  const float x = pane != nullptr ? static_cast<float>(pane->Cycle().Magnification()) /
                                        static_cast<float>(std::max(pane->Cycle().Reduction(), 1))
                                  : 1.0f;
  // An enlarged preview uses the chosen size unscaled.
  if (exact_ || x >= 1) {
    engine_.cellSize = chosen;
    return;
  }
  // Adding 0.5 before the cut rounds to the nearest size: 15 at half scale gives 7.5 and becomes
  // 8. Small results are then raised to the minimum cell.
  const auto scaled = static_cast<std::int32_t>(x * static_cast<float>(chosen) + 0.5f);
  engine_.cellSize = static_cast<std::int16_t>(std::max<std::int32_t>(scaled, kPointillizeMinCell));
}

void PDialogPointillize::SetCellSize(std::int16_t size) {
  const std::int16_t clamped = kCellSizeBinding.Clamped(size);
  engine_.cellSize = clamped;
  // Without a slider the clamped size stays in the engine unscaled.
  if (!kCellSizeBinding.ShowValue(*this, clamped)) return;
  ApplyPreviewCellSize();
  ZoomChanged();
}

void PDialogPointillize::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kCellSizeBinding.ShowValue(*this, engine_.cellSize);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPointillize::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kCellSizeBinding.ControlId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogPointillize::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kCellSizeBinding.TakeInto(message, PointillizeDialogCellSize())) return false;
  if (FindControlRange(*this, kCellSizeBinding.ControlId())) {
    ApplyPreviewCellSize();
    ZoomChanged();
  }
  return true;
}

// The runner hands the dialog's size back to the engine, so it too goes back to the size the dialog opened with.
bool PDialogPointillize::DoCancel() {
  PointillizeDialogCellSize() = kCellSizeBinding.Clamped(savedCellSize_);
  SetCellSize(savedCellSize_);
  ClearEnginePreviewFlag();
  PDialog::DoCancel();
  return true;
}

void PDialogPointillize::ResetTo(std::int16_t size) {
  PointillizeDialogCellSize() = size;
  SetCellSize(size);
  // UpdateControls shows the engine's size in the slider, so the working size is made equal to the
  // chosen one for that moment. The flag is cleared before ZoomChanged, which scales the size for
  // the preview again.
  exact_ = true;
  ApplyPreviewCellSize();
  UpdateControls(false);
  exact_ = false;
  ZoomChanged();
}

void PDialogPointillize::DoReset() { ResetTo(savedCellSize_); }

void PDialogPointillize::DoDefault() { ResetTo(kCellSizeBinding.defaultValue); }

void PDialogPointillize::ZoomChanged() {
  ApplyPreviewCellSize();
  PFilter* filter = CurrentPFilter();
  PPreviewPane* pane = FindPreviewPane();
  // The working size is already updated here, even when the filter does not preview on a scaled
  // image and no refresh follows.
  if (pane == nullptr || filter == nullptr || !filter->PreviewOnScaledImage()) return;
  RefreshPreview(*pane);
}

void PDialogPointillize::PreparePreview() {
  ApplyPreviewCellSize();
  // Lasts until the method returns, so it spans both the preparation and the noting of its result.
  DeferredDrawing deferred(this);
  PointillizePreparePreview();
  NotePreparationResult(engine_.result);
}

void PDialogPointillize::RenderPreview() { PointillizeRenderPreview(); }

}  // namespace Project
