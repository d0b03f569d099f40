#include "dialogs/colorhalftone/p_dialog_color_halftone.h"

#include "dialogs/colorhalftone/color_halftone_controls.h"
#include "filters/common/parameter_handle.h"
#include "framework/views/value_message.h"

namespace Project {

PDialogColorHalftone::PDialogColorHalftone(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {
  ReadHostParameters();
}

void PDialogColorHalftone::ReadHostParameters() {
  if (abi::FilterRecord* record = CurrentColorHalftoneRecord())
    working_ = LoadParameters(*record, kColorHalftoneDefaults);
}

void PDialogColorHalftone::Initialize() {
  PDialog::Initialize();
  SetInitialTarget(kRadiusBinding.ControlId());
}

void PDialogColorHalftone::UpdateControls(bool redraw) {
  kRadiusBinding.Show(*this, working_);
  ShowColorHalftoneAngles(*this, working_);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogColorHalftone::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kRadiusBinding.ControlId()) {
    kRadiusBinding.TakeShown(*this, working_);
    return true;
  }
  std::int16_t* value = ColorHalftoneAngleOf(working_, message.GetWhat());
  if (value == nullptr) return PDialog::HandleValue(message);
  if (const auto shown = ShownWholeValue(*this, message.GetWhat())) *value = static_cast<std::int16_t>(*shown);
  return true;
}

bool PDialogColorHalftone::DoOK() {
  const bool done = PDialog::DoOK();
  if (abi::FilterRecord* record = CurrentColorHalftoneRecord()) StoreParameters(*record, working_);
  return done;
}

void PDialogColorHalftone::DoReset() {
  ReadHostParameters();
  UpdateControls(false);
}

void PDialogColorHalftone::DoDefault() {
  working_ = kColorHalftoneDefaults;
  UpdateControls(false);
}

}  // namespace Project
