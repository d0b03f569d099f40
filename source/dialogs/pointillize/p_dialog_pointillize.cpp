#include "dialogs/pointillize/p_dialog_pointillize.h"

#include <algorithm>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/pointillize/pointillize.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "framework/windows/window.h"
#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (PointillizeCellSizeId(), true);

PointillizeEngine& Engine() { return *CurrentPointillizeEngine(); }

Tarvo::CEditSlider* CellSlider(PDialogPointillize& dialog) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PointillizeCellSizeId(), true));
}

PFilter* Filter() { return dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter()); }

}  // namespace

Tarvo::CObjID PointillizeCellSizeId() {
  static const Tarvo::CObjID id("Project/Dialog/CellSize");
  return id;
}

PDialogPointillize::PDialogPointillize(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)), savedCellSize_(Engine().cellSize) {}

void PDialogPointillize::Initialize() {
  PDialog::Initialize();
  PointillizeDialogCellSize() = Engine().cellSize;
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->Cycle().inputEqualsOutput = true;
    PreparePreviewRun(*pane);
  }
  ApplyPreviewCellSize();
  SetInitialTarget(PointillizeCellSizeId());
}

void PDialogPointillize::ApplyPreviewCellSize() {
  const std::int16_t chosen = PointillizeDialogCellSize();
  PPreviewPane* pane = FindPreviewPane();
  const float x = pane != nullptr ? static_cast<float>(pane->Cycle().Magnification()) /
                                        static_cast<float>(std::max(pane->Cycle().Reduction(), 1))
                                  : 1.0f;
  if (exact_ || x >= 1) {
    Engine().cellSize = chosen;
    return;
  }
  const auto scaled = static_cast<std::int32_t>(x * static_cast<float>(chosen) + 0.5f);
  Engine().cellSize = static_cast<std::int16_t>(std::max<std::int32_t>(scaled, kPointillizeMinCell));
}

void PDialogPointillize::SetCellSize(std::int16_t size) {
  const auto clamped = static_cast<std::int16_t>(std::clamp(size, kPointillizeMinCell, kPointillizeMaxCell));
  Engine().cellSize = clamped;
  Tarvo::CEditSlider* slider = CellSlider(*this);
  if (slider == nullptr) return;
  slider->SetValue(clamped);
  ApplyPreviewCellSize();
  ZoomChanged();
}

void PDialogPointillize::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CEditSlider* slider = CellSlider(*this)) slider->SetValue(Engine().cellSize);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPointillize::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == PointillizeCellSizeId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogPointillize::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  if (message.GetWhat() != PointillizeCellSizeId()) return false;
  PointillizeDialogCellSize() = static_cast<std::int16_t>(value);
  if (CellSlider(*this) != nullptr) {
    ApplyPreviewCellSize();
    ZoomChanged();
  }
  return true;
}

// The runner hands the dialog's size back to the engine, so it too goes back to the size the dialog opened with.
bool PDialogPointillize::DoCancel() {
  PointillizeDialogCellSize() = std::clamp(savedCellSize_, kPointillizeMinCell, kPointillizeMaxCell);
  SetCellSize(savedCellSize_);
  if (PFilter* filter = Filter()) filter->SetEnginePreviewFlag(false);
  PDialog::DoCancel();
  return true;
}

void PDialogPointillize::ResetTo(std::int16_t size) {
  PointillizeDialogCellSize() = size;
  SetCellSize(size);
  exact_ = true;
  ApplyPreviewCellSize();
  UpdateControls(false);
  exact_ = false;
  ZoomChanged();
}

void PDialogPointillize::DoReset() { ResetTo(savedCellSize_); }

void PDialogPointillize::DoDefault() { ResetTo(kPointillizeDefaultCell); }

void PDialogPointillize::ZoomChanged() {
  ApplyPreviewCellSize();
  PFilter* filter = Filter();
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr || filter == nullptr || !filter->PreviewOnScaledImage()) return;
  pane->RequestRender();
  PreparePreviewRun(*pane);
  pane->InvalidateVisible();
}

void PDialogPointillize::PreparePreview() {
  ApplyPreviewCellSize();
  Tarvo::CWindow::BeginDeferredDrawing(this);
  struct EndDeferred {
    Tarvo::CWindow* window;
    ~EndDeferred() { Tarvo::CWindow::EndDeferredDrawing(window); }
  } end{this};
  PointillizePreparePreview();
  NotePreparationResult(Engine().result);
}

void PDialogPointillize::RenderPreview() { PointillizeRenderPreview(); }

}  // namespace Project
