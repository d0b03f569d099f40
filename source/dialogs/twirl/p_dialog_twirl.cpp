#include "dialogs/twirl/p_dialog_twirl.h"

#include <algorithm>
#include <cmath>

#include "dialogs/base/value_phases.h"
#include "dialogs/twirl/twirl_controls.h"
#include "filters/twirl/twirl.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "host/bases/p_filter.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

TwirlParams& Working() { return CurrentTwirlEngine()->working; }

}  // namespace

PDialogTwirl::PDialogTwirl(Tarvo::CExecutable* owner)
    : PDialog(owner, Tarvo::CString(kTitleKey)), startAngle_(Working().angle) {}

void PDialogTwirl::Initialize() {
  SetTwirlPictureCallback(*this);
  PDialog::Initialize();
  SetTwirlPreviewMargins(*this);
  TwirlBuildRotationTable();
  PrepareTwirlPreviewRun(*this);
  SetInitialTarget(TwirlAngleId());
}

void PDialogTwirl::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  SetTwirlAngleControl(*this, Working().angle);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogTwirl::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == TwirlAngleId()) HandleValueChange(message);
  return PDialog::HandleValue(message);
}

bool PDialogTwirl::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return false;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  if (message.GetWhat() != TwirlAngleId()) return false;
  Working().angle = static_cast<std::int16_t>(value);
  if (HasTwirlAngleControl(*this)) ZoomChanged();
  return true;
}

void PDialogTwirl::SetAngle(std::int16_t angle) {
  Working().angle = angle;
  if (HasTwirlAngleControl(*this)) {
    SetTwirlAngleControl(*this, angle);
    ZoomChanged();
  }
}

void PDialogTwirl::RestoreStartAngle() {
  SetAngle(static_cast<std::int16_t>(std::clamp<std::int32_t>(startAngle_, kTwirlMinAngle, kTwirlMaxAngle)));
}

bool PDialogTwirl::DoCancel() {
  RestoreStartAngle();
  if (auto* filter = dynamic_cast<PFilter*>(Tarvo::GetCurrentFilter())) filter->SetEnginePreviewFlag(false);
  return PDialog::DoCancel();
}

void PDialogTwirl::DoReset() {
  RestoreStartAngle();
  ZoomChanged();
  UpdateControls(false);
}

void PDialogTwirl::DoDefault() {
  SetAngle(kTwirlDefaultAngle);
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
