#include "dialogs/deinterlace/p_dialog_deinterlace.h"

#include "dialogs/deinterlace/deinterlace_controls.h"
#include "filters/common/parameter_handle.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

DeinterlaceParams HostParameters() {
  abi::FilterRecord* record = CurrentDeinterlaceRecord();
  return record != nullptr ? LoadParameters(*record, kDeinterlaceDefaults) : kDeinterlaceDefaults;
}

void StoreHostParameters(const DeinterlaceParams& params) {
  if (abi::FilterRecord* record = CurrentDeinterlaceRecord()) StoreParameters(*record, params);
}

}  // namespace

PDialogDeinterlace::PDialogDeinterlace(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogDeinterlace::Initialize() {
  saved_ = HostParameters();
  PDialog::Initialize();
}

void PDialogDeinterlace::UpdateControls(bool redraw) {
  ShowDeinterlaceParams(*this, HostParameters());
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogDeinterlace::HandleValue(Tarvo::CValueMessage& message) {
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message)) {
    if (const auto params = DeinterlaceWithRadio(HostParameters(), choice->value)) {
      StoreHostParameters(*params);
      ZoomChanged();
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogDeinterlace::DoCancel() {
  StoreHostParameters(saved_);
  return PDialog::DoCancel();
}

void PDialogDeinterlace::DoReset() {
  StoreHostParameters(saved_);
  UpdateControls(false);
}

void PDialogDeinterlace::DoDefault() {
  StoreHostParameters(kDeinterlaceDefaults);
  UpdateControls(false);
}

}  // namespace Project
