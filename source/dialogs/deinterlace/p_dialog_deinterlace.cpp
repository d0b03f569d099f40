#include "dialogs/deinterlace/p_dialog_deinterlace.h"

#include "filters/common/parameter_handle.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  PDialogDeinterlace::kEliminateBinding.Intern();
  PDialogDeinterlace::kCreateBinding.Intern();
  return true;
}();

// The host's parameters of the filter that runs: the filter keeps no engine block for the dialog to be handed.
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
  const DeinterlaceParams params = HostParameters();
  kEliminateBinding.Show(*this, params);
  kCreateBinding.Show(*this, params);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogDeinterlace::HandleValue(Tarvo::CValueMessage& message) {
  DeinterlaceParams params = HostParameters();
  if (kEliminateBinding.Take(message, params) || kCreateBinding.Take(message, params)) {
    StoreHostParameters(params);
    ZoomChanged();
    return true;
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
