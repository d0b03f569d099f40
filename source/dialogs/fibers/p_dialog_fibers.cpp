/*
 * Each change is a round trip: Params loads the record, one value is altered, Store writes it back
 * and ZoomChanged refreshes the preview. The constructor's snapshot, start_, is what
 * RestoreStartValues puts back for Cancel and Reset. The engine's record must exist before the
 * dialog is constructed and for as long as it is used, because the constructor already reads it
 * and Params and Store dereference it directly.
 */
#include "dialogs/fibers/p_dialog_fibers.h"

#include "dialogs/preview/p_preview_pane.h"
#include "filters/common/parameter_handle.h"
#include "framework/core/messaging/message.h"
#include "framework/views/value_message.h"
#include "os/clock.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = (FibersVarianceId(), FibersStrengthId(), FibersRandomizeId(), true);

// True from the start of a slider drag to its end: the values stand still meanwhile.
bool gDragging = false;

}  // namespace

Tarvo::CObjID FibersVarianceId() {
  static const Tarvo::CObjID id = PDialogFibers::kVarianceBinding.ControlId();
  return id;
}

Tarvo::CObjID FibersStrengthId() {
  static const Tarvo::CObjID id = PDialogFibers::kStrengthBinding.ControlId();
  return id;
}

Tarvo::CObjID FibersRandomizeId() {
  static const Tarvo::CObjID id("Project/Dialog/Randomize");
  return id;
}

// Params() reads through engine_, so engine_ must stay declared before start_ in the class:
// members are initialized in the order of declaration.
PDialogFibers::PDialogFibers(Tarvo::CExecutable* owner, FibersEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine), start_(Params()) {
  // The flag is shared by the whole file, not held by the dialog, so a new dialog clears what an
  // earlier one may have left set.
  gDragging = false;
}

FibersParams PDialogFibers::Params() const { return LoadParameters(*engine_.record, kFibersDefaults); }

void PDialogFibers::Store(const FibersParams& params) { StoreParameters(*engine_.record, params); }

void PDialogFibers::Initialize() {
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    PreparePreviewRun(*pane);
    pane->Cycle().inputPlanesEqualOutputPlanes = true;
    // The fibres cover the whole area, whatever the layer's transparency was.
    pane->Cycle().SetTransparencyKept(false);
    // The fibres are woven from the top of each render, so moved pixels would not meet a newly rendered strip.
    pane->SetMessageShown();
  }
  SetInitialTarget(FibersVarianceId());
}

bool PDialogFibers::HandleWindowCommand(Tarvo::CCommandMessage& message) {
  if (message.GetWhat() != FibersRandomizeId()) return PDialog::HandleWindowCommand(message);
  FibersParams params = Params();
  // The seed is the tick count at the click, so two clicks within one tick give the same seed. No
  // control shows the seed, so only the preview needs a refresh.
  params.seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  Store(params);
  ZoomChanged();
  return true;
}

void PDialogFibers::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  const FibersParams params = Params();
  kVarianceBinding.Show(*this, params);
  kStrengthBinding.Show(*this, params);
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
  // Without an edit to act on, as in the middle of a drag, the record stays untouched and
  // HandleValue passes the message to the base.
  if (EditOutsideDrag(message, gDragging) == nullptr) return false;
  FibersParams params = Params();
  for (const Binding* binding : {&kVarianceBinding, &kStrengthBinding}) {
    if (!binding->Take(message, params)) continue;
    Store(params);
    // The value is already stored here; only the preview refresh depends on finding the control's
    // range.
    if (FindControlRange(*this, binding->ControlId())) ZoomChanged();
    return true;
  }
  return false;
}

// Loads the parameters afresh on each call, so that two calls in a row, one for each slider, do
// not undo each other.
void PDialogFibers::SetValue(const Binding& binding, std::int32_t value) {
  FibersParams params = Params();
  binding.Restore(params, value);
  Store(params);
  binding.Show(*this, params);
  ZoomChanged();
}

void PDialogFibers::RestoreStartValues() {
  // The start values pass through Clamped, so what is restored lies within the sliders' range.
  SetValue(kVarianceBinding, kVarianceBinding.Clamped(start_.variance));
  SetValue(kStrengthBinding, kStrengthBinding.Clamped(start_.strength));
  FibersParams params = Params();
  params.seed = start_.seed;
  // The seed goes in last and by Store alone, which does not refresh the preview. Callers must
  // call ZoomChanged afterwards, or the preview keeps the fibres of the previous seed.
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
  SetValue(kVarianceBinding, kVarianceBinding.defaultValue);
  SetValue(kStrengthBinding, kStrengthBinding.defaultValue);
  UpdateControls(false);
}

// Changes of value come through here as well as changes of zoom. Without a preview pane it does
// nothing.
void PDialogFibers::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogFibers::RenderPreview() {
  // Cleared before each preview render, so that no render relies on the seeding done by an earlier
  // one.
  engine_.seeded = false;
  FibersRender(engine_);
}

}  // namespace Project
