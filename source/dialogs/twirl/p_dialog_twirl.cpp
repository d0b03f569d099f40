/*
 * Edits the engine's working angle and keeps the slider, picture and preview in step with it.
 * Slider messages go through HandleValueChange, while Cancel, Reset and Default go through
 * SetAngle. Both paths lead to ZoomChanged, which rebuilds the rotation table before refreshing
 * the views.
 */
#include "dialogs/twirl/p_dialog_twirl.h"

#include "dialogs/twirl/twirl_controls.h"
#include "filters/twirl/twirl.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"

namespace Project {

// The start angle is taken here, not in Initialize, so the engine must hold its working angle
// before the dialog is built.
PDialogTwirl::PDialogTwirl(Tarvo::CExecutable* owner, TwirlEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine), startAngle_(engine.working.angle) {}

void PDialogTwirl::Initialize() {
  SetTwirlPictureCallback(*this, engine_);
  PDialog::Initialize();
  SetTwirlPreviewMargins(*this);
  TwirlBuildRotationTable();
  PrepareTwirlPreviewRun(*this);
  SetInitialTarget(kAngleBinding.ControlId());
}

void PDialogTwirl::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kAngleBinding.Show(*this, engine_.working);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogTwirl::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kAngleBinding.ControlId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogTwirl::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kAngleBinding.Take(message, engine_.working)) return false;
  // Without a range for the control there is no refresh, but the angle is stored and the message
  // still counts as handled.
  if (FindControlRange(*this, kAngleBinding.ControlId())) ZoomChanged();
  return true;
}

void PDialogTwirl::SetAngle(std::int16_t angle) {
  kAngleBinding.Restore(engine_.working, angle);
  // Refreshes only when Show returns true; DoReset and DoDefault therefore call ZoomChanged
  // themselves as well.
  if (kAngleBinding.Show(*this, engine_.working)) ZoomChanged();
}

void PDialogTwirl::RestoreStartAngle() { SetAngle(kAngleBinding.Clamped(startAngle_)); }

bool PDialogTwirl::DoCancel() {
  RestoreStartAngle();
  ClearEnginePreviewFlag();
  return PDialog::DoCancel();
}

void PDialogTwirl::DoReset() {
  RestoreStartAngle();
  ZoomChanged();
  UpdateControls(false);
}

void PDialogTwirl::DoDefault() {
  SetAngle(kAngleBinding.defaultValue);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogTwirl::ZoomChanged() {
  TwirlBuildRotationTable();
  InvalidateTwirlPicture(*this);
  RefreshTwirlPreview(*this);
}

void PDialogTwirl::PreparePreview() { TwirlPreparePreview(); }

void PDialogTwirl::RenderPreview() { TwirlRenderPreview(); }

}  // namespace Project
