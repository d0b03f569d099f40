/*
 * Edits the host's parameter record directly, with no working copy in between. Each handler loads
 * the record, changes it and stores it through StoreEdited, and UpdateControls fills the controls
 * from the record again. Initialize keeps a copy for Cancel and Reset. Without a record the
 * controls show the defaults and edits are dropped.
 */
#include "dialogs/tiles/p_dialog_tiles.h"

#include "filters/common/parameter_handle.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  PDialogTiles::kNumberBinding.ControlId();
  PDialogTiles::kOffsetBinding.ControlId();
  PDialogTiles::kFillBinding.Intern();
  return true;
}();

}  // namespace

PDialogTiles::PDialogTiles(Tarvo::CExecutable* owner, TilesEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

TilesParams PDialogTiles::HostParameters() const {
  return engine_.record != nullptr ? LoadParameters(*engine_.record, kTilesDefaults) : kTilesDefaults;
}

void PDialogTiles::StoreEdited(const TilesParams& edited) {
  if (engine_.record == nullptr) return;
  // Loads the record afresh and replaces three fields, so its other parameters keep their current
  // values, even when the defaults or the saved copy are stored.
  TilesParams params = LoadParameters(*engine_.record, kTilesDefaults);
  params.number = edited.number;
  params.offset = edited.offset;
  params.fill = edited.fill;
  StoreParameters(*engine_.record, params);
}

void PDialogTiles::Initialize() {
  saved_ = HostParameters();
  PDialog::Initialize();
  SetInitialTarget(kNumberBinding.ControlId());
}

void PDialogTiles::UpdateControls(bool redraw) {
  const TilesParams params = HostParameters();
  kFillBinding.Show(*this, params);
  kNumberBinding.Show(*this, params);
  kOffsetBinding.Show(*this, params);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogTiles::HandleValue(Tarvo::CValueMessage& message) {
  TilesParams params = HostParameters();
  // The bindings are tried in turn until one takes the message. Only a message that none of them
  // takes reaches the base class.
  if (kFillBinding.Take(message, params) || kNumberBinding.Take(message, params) ||
      kOffsetBinding.Take(message, params)) {
    StoreEdited(params);
    ZoomChanged();
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogTiles::DoCancel() {
  // The edits are already in the record, so cancelling has to write the old values back.
  StoreEdited(saved_);
  return PDialog::DoCancel();
}

void PDialogTiles::DoReset() {
  StoreEdited(saved_);
  UpdateControls(false);
}

void PDialogTiles::DoDefault() {
  StoreEdited(kTilesDefaults);
  UpdateControls(false);
}

}  // namespace Project
