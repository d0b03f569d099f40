#include "dialogs/crystallize/p_dialog_crystallize.h"

#include <algorithm>
#include <cmath>

#include "dialogs/base/deferred_drawing.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/crystallize/crystallize.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (PDialogCrystallize::kCellSizeBinding.ControlId(), true);

}  // namespace

PDialogCrystallize::PDialogCrystallize(Tarvo::CExecutable* owner, CrystallizeEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine), startCellSize_(engine.cellSize) {}

void PDialogCrystallize::Initialize() {
  PDialog::Initialize();
  CrystallizeDialogCellSize() = engine_.cellSize;
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->Cycle().inputEqualsOutput = true;
    PreparePreviewRun(*pane);
  }
  UpdatePreviewCellSize();
  SetInitialTarget(kCellSizeBinding.ControlId());
}

void PDialogCrystallize::UpdatePreviewCellSize() {
  double scale = 1;
  if (PPreviewPane* pane = FindPreviewPane()) {
    scale = static_cast<double>(pane->Cycle().Magnification()) / std::max(pane->Cycle().Reduction(), 1);
  }
  const std::int16_t size = CrystallizeDialogCellSize();
  if (exact_ || scale >= 1) {
    engine_.cellSize = size;
  } else {
    const auto scaled = static_cast<std::int32_t>(std::trunc(scale * size + 0.5));
    engine_.cellSize = static_cast<std::int16_t>(std::max<std::int32_t>(scaled, kCrystallizeMinCellSize));
  }
}

void PDialogCrystallize::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  // The slider shows the user's size, never the one scaled for the preview.
  kCellSizeBinding.ShowValue(*this, CrystallizeDialogCellSize());
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogCrystallize::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kCellSizeBinding.ControlId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogCrystallize::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kCellSizeBinding.TakeInto(message, CrystallizeDialogCellSize())) return false;
  UpdatePreviewCellSize();
  ZoomChanged();
  return true;
}

void PDialogCrystallize::SetCellSize(std::int32_t size) {
  const std::int16_t clamped = kCellSizeBinding.Clamped(size);
  CrystallizeDialogCellSize() = clamped;
  engine_.cellSize = clamped;
  kCellSizeBinding.ShowValue(*this, clamped);
  UpdatePreviewCellSize();
  ZoomChanged();
}

bool PDialogCrystallize::DoCancel() {
  SetCellSize(startCellSize_);
  ClearEnginePreviewFlag();
  return PDialog::DoCancel();
}

void PDialogCrystallize::RefillWith(std::int16_t size) {
  CrystallizeDialogCellSize() = size;
  SetCellSize(size);
  exact_ = true;
  UpdatePreviewCellSize();
  UpdateControls(false);
  exact_ = false;
  ZoomChanged();
}

void PDialogCrystallize::DoReset() { RefillWith(startCellSize_); }

void PDialogCrystallize::DoDefault() { RefillWith(kCellSizeBinding.defaultValue); }

void PDialogCrystallize::ZoomChanged() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  DeferredDrawing deferred(this);
  RefreshPreview(*pane);
}

void PDialogCrystallize::PreparePreview() {
  UpdatePreviewCellSize();
  DeferredDrawing deferred(this);
  CrystallizePreparePreview();
  NotePreparationResult(engine_.result);
}

void PDialogCrystallize::RenderPreview() { CrystallizeRenderPreview(); }

}  // namespace Project
