/*
 * Edits one amount and keeps two views of it current. The slider's value goes through
 * kAmountBinding into the engine's working parameters, and ZoomChanged then rebuilds the profile
 * table, redraws the grid picture and refreshes the preview. The amount found at construction is
 * kept for Cancel and Reset.
 */
#include "dialogs/pinch/p_dialog_pinch.h"

#include "dialogs/pinch/pinch_picture.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "filters/pinch/pinch.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

[[maybe_unused]] const bool kInterned = (PDialogPinch::kAmountBinding.ControlId(), true);

}  // namespace

PDialogPinch::PDialogPinch(Tarvo::CExecutable* owner, PinchEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine), startAmount_(engine.working.amount) {}

void PDialogPinch::Initialize() {
  // The callback holds raw pointers to the view and the dialog, so it may not be called after
  // either is gone.
  if (PStaticView* view = FindStaticView(*this)) {
    SetStaticViewCallbacks(
        *view, [view, this](PDialog*, const Tarvo::CUpdateArea&) { DrawPinchPicture(*view, engine_); }, nullptr, this);
  }
  PDialog::Initialize();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
    PreparePreviewRun(*pane);
  }
  BuildPinchPictureProfile(engine_);
  SetInitialTarget(kAmountBinding.ControlId());
}

void PDialogPinch::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kAmountBinding.Show(*this, engine_.working);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogPinch::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kAmountBinding.ControlId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogPinch::HandleValueChange(Tarvo::CValueMessage& message) {
  // A message that yields no amount stops here. An amount that was taken counts as handled even if
  // the slider's range is not found, but then nothing is redrawn.
  if (!kAmountBinding.Take(message, engine_.working)) return false;
  if (FindControlRange(*this, kAmountBinding.ControlId())) ZoomChanged();
  return true;
}

// The engine gets the amount first because Show reads it from there. The redraw follows only if
// Show succeeds.
void PDialogPinch::SetAmount(std::int16_t amount) {
  kAmountBinding.Restore(engine_.working, amount);
  if (kAmountBinding.Show(*this, engine_.working)) ZoomChanged();
}

void PDialogPinch::RestoreStartAmount() { SetAmount(kAmountBinding.Clamped(startAmount_)); }

bool PDialogPinch::DoCancel() {
  RestoreStartAmount();
  ClearEnginePreviewFlag();
  return PDialog::DoCancel();
}

void PDialogPinch::DoReset() {
  RestoreStartAmount();
  // SetAmount redraws only when the slider could be shown, so this call covers a dialog without
  // one.
  ZoomChanged();
  UpdateControls(false);
}

void PDialogPinch::DoDefault() {
  SetAmount(kAmountBinding.defaultValue);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogPinch::ZoomChanged() {
  // The table comes first, since the static view's callback draws from it.
  BuildPinchPictureProfile(engine_);
  if (PStaticView* view = FindStaticView(*this)) view->Invalidate();
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogPinch::PreparePreview() { PinchPreparePreview(); }

void PDialogPinch::RenderPreview() { PinchRenderPreview(); }

}  // namespace Project
