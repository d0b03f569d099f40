#include "dialogs/fibers/p_dialog_fibers.h"

#include <algorithm>

#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/common/parameter_handle.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "os/clock.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (FibersVarianceId(), FibersStrengthId(), FibersRandomizeId(), true);

// True from the start of a slider drag to its end: the values stand still meanwhile.
bool gDragging = false;

abi::FilterRecord& Record() { return *CurrentFibersEngine()->record; }
FibersParams Params() { return LoadParameters(Record(), kFibersDefaults); }
void Store(const FibersParams& params) { StoreParameters(Record(), params); }

Tarvo::CEditSlider* Slider(PDialogFibers& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true));
}

std::int32_t InDialogRange(std::int32_t value) { return std::clamp(value, kFibersDialogMin, kFibersDialogMax); }

}  // namespace

Tarvo::CObjID FibersVarianceId() {
  static const Tarvo::CObjID id("Project/Dialog/Variance");
  return id;
}

Tarvo::CObjID FibersStrengthId() {
  static const Tarvo::CObjID id("Project/Dialog/Strength");
  return id;
}

Tarvo::CObjID FibersRandomizeId() {
  static const Tarvo::CObjID id("Project/Dialog/Randomize");
  return id;
}

PDialogFibers::PDialogFibers(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)), start_(Params()) {
  gDragging = false;
}

void PDialogFibers::Initialize() {
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    PreparePreviewRun(*pane);
    pane->Cycle().inputPlanesEqualOutputPlanes = true;
    // The fibres are woven from the top of each render, so moved pixels would not meet a newly rendered strip.
    pane->SetMessageShown();
  }
  SetInitialTarget(FibersVarianceId());
}

bool PDialogFibers::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  if (message.GetWhat() != FibersRandomizeId()) return PDialog::HandleWindowCommand(message);
  FibersParams params = Params();
  params.seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  Store(params);
  ZoomChanged();
  return true;
}

void PDialogFibers::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  const FibersParams params = Params();
  if (Tarvo::CEditSlider* slider = Slider(*this, FibersVarianceId())) slider->SetValue(params.variance);
  if (Tarvo::CEditSlider* slider = Slider(*this, FibersStrengthId())) slider->SetValue(params.strength);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogFibers::HandleValue(Tarvo::CValueMessage& message) {
  if ((message.GetWhat() == FibersVarianceId() || message.GetWhat() == FibersStrengthId()) &&
      HandleValueChange(message)) {
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogFibers::HandleValueChange(Tarvo::CValueMessage& message) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr) return false;
  const std::int32_t phase = number->GetPhase();
  if (phase == Tarvo::kPhaseTrackBegin) {
    gDragging = true;
    return false;
  }
  if (phase == Tarvo::kPhaseTrackEnd) {
    gDragging = false;
  } else if (gDragging ||
             (phase != Tarvo::kPhaseCommitted && phase != Tarvo::kPhaseStep && phase != Tarvo::kPhaseTyping)) {
    return false;
  }
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return false;
  const Tarvo::CObjID id = message.GetWhat();
  std::int32_t FibersParams::*field = nullptr;
  if (id == FibersVarianceId()) field = &FibersParams::variance;
  if (id == FibersStrengthId()) field = &FibersParams::strength;
  if (field == nullptr) return false;
  FibersParams params = Params();
  params.*field = static_cast<std::int16_t>(value);
  Store(params);
  if (Slider(*this, id) != nullptr) ZoomChanged();
  return true;
}

void PDialogFibers::SetValue(Tarvo::CObjID slider, std::int32_t FibersParams::*field, std::int32_t value) {
  FibersParams params = Params();
  params.*field = value;
  Store(params);
  if (Tarvo::CEditSlider* control = Slider(*this, slider)) control->SetValue(value);
  ZoomChanged();
}

void PDialogFibers::RestoreStartValues() {
  SetValue(FibersVarianceId(), &FibersParams::variance, InDialogRange(start_.variance));
  SetValue(FibersStrengthId(), &FibersParams::strength, InDialogRange(start_.strength));
  FibersParams params = Params();
  params.seed = start_.seed;
  Store(params);
}

bool PDialogFibers::DoCancel() {
  RestoreStartValues();
  ZoomChanged();
  return PDialog::DoCancel();
}

void PDialogFibers::DoReset() {
  RestoreStartValues();
  ZoomChanged();
  ZoomChanged();
  UpdateControls(false);
}

void PDialogFibers::DoDefault() {
  SetValue(FibersVarianceId(), &FibersParams::variance, kFibersDefaultVariance);
  SetValue(FibersStrengthId(), &FibersParams::strength, kFibersDefaultStrength);
  UpdateControls(false);
}

void PDialogFibers::ZoomChanged() {
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  pane->RequestRender();
  PreparePreviewRun(*pane);
  pane->InvalidateVisible();
}

void PDialogFibers::RenderPreview() {
  FibersEngine& engine = *CurrentFibersEngine();
  engine.seeded = false;
  FibersRender(engine);
}

}  // namespace Project
