/*
 * Edits the displacement parameters in place: an accepted message loads them from the engine's
 * record, changes one value and stores them again. Initialize copies the five values first, and
 * RestoreSaved writes that copy back for both Cancel and Reset. The record may be absent, in which
 * case reads give the defaults and writes are dropped, so the other methods need no test of their
 * own.
 */
#include "dialogs/displace/p_dialog_displace.h"

#include "dialogs/base/value_phases.h"
#include "dialogs/displace/displace_controls.h"
#include "filters/common/parameter_handle.h"
#include "filters/displace/p_filter_displace.h"
#include "framework/views/value_message.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  PDialogDisplace::kHorizontalBinding.ControlId();
  PDialogDisplace::kVerticalBinding.ControlId();
  PDialogDisplace::kMapBinding.Intern();
  PDialogDisplace::kUndefinedBinding.Intern();
  return true;
}();

}  // namespace

PDialogDisplace::PDialogDisplace(Tarvo::CExecutable* owner, DisplaceEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

DisplaceParams PDialogDisplace::HostParameters() const {
  return engine_.record != nullptr ? LoadParameters(*engine_.record, kDisplaceDefaults) : kDisplaceDefaults;
}

void PDialogDisplace::StoreHostParameters(const DisplaceParams& params) {
  if (engine_.record != nullptr) StoreParameters(*engine_.record, params);
}

void PDialogDisplace::Initialize() {
  const DisplaceParams params = HostParameters();
  // The copy is taken before the base's Initialize runs, so that nothing done while the controls
  // are set up can get into the values that Cancel restores.
  savedHorizontal_ = params.horizontalScale;
  savedVertical_ = params.verticalScale;
  savedMap_ = static_cast<std::int16_t>(params.mapMode);
  savedUndefined_ = static_cast<std::int16_t>(params.undefinedAreas);
  savedStore_ = static_cast<std::int16_t>(params.store);
  PDialog::Initialize();
  SetInitialTarget(kHorizontalBinding.ControlId());
}

void PDialogDisplace::UpdateControls(bool redraw) {
  const DisplaceParams params = HostParameters();
  kMapBinding.Show(*this, params);
  kUndefinedBinding.Show(*this, params);
  ShowDisplaceStore(*this, params);
  kHorizontalBinding.Show(*this, params);
  kVerticalBinding.Show(*this, params);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogDisplace::TakeStore(Tarvo::CValueMessage& message, DisplaceParams& params) {
  // The box's message counts only in an edit phase outside tracking. A false result leaves the
  // parameters alone and lets HandleValue pass the message to the base.
  if (message.GetWhat() != DisplaceStoreBoxId() || !IsEditPhaseOutsideTracking(message.GetValue())) return false;
  const std::optional<std::int32_t> store = DisplaceStoreOfBox(*this);
  if (!store) return false;
  params.store = *store;
  return true;
}

bool PDialogDisplace::HandleValue(Tarvo::CValueMessage& message) {
  DisplaceParams params = HostParameters();
  // The chain stops at the first part that takes the message, so one message changes one
  // parameter. If none takes it, the record is not written and the base gets the message.
  if (kMapBinding.Take(message, params) || kUndefinedBinding.Take(message, params) ||
      kHorizontalBinding.Take(message, params) || kVerticalBinding.Take(message, params) ||
      TakeStore(message, params)) {
    StoreHostParameters(params);
    ZoomChanged();
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogDisplace::DoOK() {
  // OK is refused, without reaching the base, unless the current filter is the displace filter.
  if (dynamic_cast<PFilterDisplace*>(Tarvo::GetCurrentFilter()) == nullptr) return false;
  return PDialog::DoOK();
}

void PDialogDisplace::RestoreSaved() {
  // The braces fill the parameters by position, so this order must follow the order of the fields
  // in DisplaceParams.
  StoreHostParameters({savedHorizontal_, savedVertical_, savedMap_, savedUndefined_, savedStore_});
}

// The field being edited commits its text as it resigns, inside the base's cancel: the saved values go back after.
bool PDialogDisplace::DoCancel() {
  const bool cancelled = PDialog::DoCancel();
  RestoreSaved();
  return cancelled;
}

void PDialogDisplace::DoReset() {
  RestoreSaved();
  UpdateControls(false);
}

// Keeping the map stays not offered where it was not; elsewhere it is on, as a first run of the filter has it.
void PDialogDisplace::DoDefault() {
  DisplaceParams params = kDisplaceDefaults;
  // Read before the store below overwrites it. A store value of 2 (not available) stays 2, while 0
  // or 1 becomes 1.
  const bool offered = HostParameters().store != static_cast<std::int32_t>(DisplaceStore::NotAvailable);
  params.store = static_cast<std::int32_t>(offered ? DisplaceStore::Yes : DisplaceStore::NotAvailable);
  StoreHostParameters(params);
  UpdateControls(false);
}

}  // namespace Project
