/*
 * Ties two radio buttons to the mode in the engine's working parameters and keeps the preview in
 * step. A choice reaches engine_.working through HandleValue or SetMode, and ZoomChanged then
 * refreshes the pane, if there is one, which leads back to PreparePreview and RenderPreview.
 * Initialize records the mode found at opening, and Cancel and Reset both restore it.
 */
#include "dialogs/polar/p_dialog_polar.h"

#include "dialogs/preview/p_preview_pane.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;

// The comma expression is there for its side effect: Intern runs during static initialization.
[[maybe_unused]] const bool kInterned = (PDialogPolar::kModeBinding.Intern(), true);

}  // namespace

PDialogPolar::PDialogPolar(Tarvo::CExecutable* owner, PolarEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogPolar::Initialize() {
  PDialog::Initialize();
  // Read before the pane is looked up, so Cancel and Reset have a mode to return to even without a
  // pane.
  startMode_ = engine_.working.mode;
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  pane->SetInputMargins(kPaddingRepeatEdge, 0, 1);
  pane->Cycle().maskRectEqualsOutput = true;
  PreparePreviewRun(*pane);
}

void PDialogPolar::UpdateControls(bool redraw) {
  kModeBinding.Show(*this, engine_.working);
  if (SelectedRadio(*this, kModeBinding.GroupId())) ZoomChanged();
  UpdateZoomButtons(false);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPolar::HandleValue(Tarvo::CValueMessage& message) {
  // The group test comes first, so Take sees no other control's message.
  if (message.GetWhat() == kModeBinding.GroupId() && kModeBinding.Take(message, engine_.working)) {
    ZoomChanged();
    return true;
  }
  return PDialog::HandleValue(message);
}

void PDialogPolar::SetMode(std::int16_t mode) {
  engine_.working.mode = mode;
  kModeBinding.Show(*this, engine_.working);
  ZoomChanged();
}

bool PDialogPolar::DoCancel() {
  SetMode(startMode_);
  return PDialog::DoCancel();
}

void PDialogPolar::DoReset() {
  SetMode(startMode_);
  UpdateControls(false);
}

void PDialogPolar::DoDefault() {
  SetMode(kModeBinding.defaultValue);
  UpdateControls(false);
}

void PDialogPolar::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogPolar::PreparePreview() {
  PolarFreePreview(&engine_);
  PolarPreparePreview(&engine_);
}

void PDialogPolar::RenderPreview() { PolarRenderPreview(); }

}  // namespace Project
