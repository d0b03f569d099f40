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
  SetInitialTarget(ColorHalftoneControlIds().radius);
}

void PDialogColorHalftone::UpdateControls(bool redraw) {
  ShowColorHalftoneParams(*this, working_);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogColorHalftone::HandleValue(Tarvo::CValueMessage& message) {
  std::int16_t* value = ColorHalftoneValueOf(working_, message.GetWhat());
  if (value == nullptr) return PDialog::HandleValue(message);
  if (const auto shown = ColorHalftoneFieldValue(*this, message.GetWhat())) *value = *shown;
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
