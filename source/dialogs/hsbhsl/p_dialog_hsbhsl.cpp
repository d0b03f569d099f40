/*
 * The dialog writes each radio choice straight into the engine's models through its two bindings,
 * so it has no separate working copy. The models found at Initialize are kept aside, and Cancel
 * and Reset both go through the same restore. Cancel then leaves the rest to the base dialog,
 * while Reset and Default stay open and refresh the radios.
 */
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"

#include "framework/views/value_message.h"

namespace Project {

namespace {

// The dialog files also name their own OK and Cancel buttons; nothing uses them.
[[maybe_unused]] const bool kInterned = [] {
  PDialogHSBHSL::kInputBinding.Intern();
  PDialogHSBHSL::kOutputBinding.Intern();
  Tarvo::CObjID("HSBHSLFilter/Dialog/OKButton");
  Tarvo::CObjID("HSBHSLFilter/Dialog/CancelButton");
  return true;
}();

}  // namespace

PDialogHSBHSL::PDialogHSBHSL(Tarvo::CExecutable* owner, HsbHslEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogHSBHSL::Initialize() {
  // Saved before the base initializes, so nothing it does can alter what Cancel returns to.
  startInput_ = engine_.models.input;
  startOutput_ = engine_.models.output;
  PDialog::Initialize();
}

void PDialogHSBHSL::UpdateControls(bool redraw) {
  kInputBinding.Show(*this, engine_.models);
  kOutputBinding.Show(*this, engine_.models);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogHSBHSL::HandleValue(Tarvo::CValueMessage& message) {
  // The output binding sees the message only when the input binding declines it; what neither
  // takes goes to the base.
  if (kInputBinding.Take(message, engine_.models) || kOutputBinding.Take(message, engine_.models)) return true;
  return PDialog::HandleValue(message);
}

void PDialogHSBHSL::RestoreStartModes() {
  engine_.models.input = startInput_;
  engine_.models.output = startOutput_;
}

bool PDialogHSBHSL::DoCancel() {
  RestoreStartModes();
  return PDialog::DoCancel();
}

void PDialogHSBHSL::DoReset() {
  RestoreStartModes();
  UpdateControls(false);
}

void PDialogHSBHSL::DoDefault() {
  kInputBinding.SetDefault(engine_.models);
  kOutputBinding.SetDefault(engine_.models);
  UpdateControls(false);
}

}  // namespace Project
