#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"

#include "dialogs/hsbhsl/hsbhsl_controls.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

// The engine's models; a dialog opened without an engine works on models of its own.
HsbHslModels& Models() {
  static HsbHslModels detached;
  HsbHslEngine* engine = CurrentHsbHslEngine();
  return engine != nullptr ? engine->models : detached;
}

}  // namespace

PDialogHSBHSL::PDialogHSBHSL(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogHSBHSL::Initialize() {
  startInput_ = Models().input;
  startOutput_ = Models().output;
  PDialog::Initialize();
}

void PDialogHSBHSL::UpdateControls(bool redraw) {
  ShowHsbHslModels(*this, Models().input, Models().output);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogHSBHSL::HandleValue(Tarvo::CValueMessage& message) {
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message)) {
    if (const auto input = HsbHslInputModel(choice->value)) {
      Models().input = *input;
      return true;
    }
    if (const auto output = HsbHslOutputModel(choice->value)) {
      Models().output = *output;
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

void PDialogHSBHSL::RestoreStartModes() {
  Models().input = startInput_;
  Models().output = startOutput_;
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
  Models().input = static_cast<std::int16_t>(HsbHslModel::RGB);
  Models().output = static_cast<std::int16_t>(HsbHslModel::HSB);
  UpdateControls(false);
}

}  // namespace Project
