#include "dialogs/displace/p_dialog_displace.h"

#include "dialogs/base/value_phases.h"
#include "dialogs/displace/displace_controls.h"
#include "filters/common/parameter_handle.h"
#include "filters/displace/p_filter_displace.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

namespace {

constexpr DisplaceParams kFallback{kDisplaceDefaultScale, kDisplaceDefaultScale,
                                   static_cast<std::int32_t>(DisplaceMapMode::StretchToFit),
                                   static_cast<std::int32_t>(DisplaceUndefinedAreas::RepeatEdgePixels),
                                   static_cast<std::int32_t>(DisplaceStore::NotAvailable)};

abi::FilterRecord* HostRecord() {
  DisplaceEngine* engine = CurrentDisplaceEngine();
  return engine != nullptr ? engine->record : nullptr;
}

DisplaceParams HostParameters() {
  abi::FilterRecord* record = HostRecord();
  return record != nullptr ? LoadParameters(*record, kFallback) : kFallback;
}

void StoreHostParameters(const DisplaceParams& params) {
  if (abi::FilterRecord* record = HostRecord()) StoreParameters(*record, params);
}

}  // namespace

PDialogDisplace::PDialogDisplace(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogDisplace::Initialize() {
  const DisplaceParams params = HostParameters();
  savedHorizontal_ = params.horizontalScale;
  savedVertical_ = params.verticalScale;
  savedMap_ = static_cast<std::int16_t>(params.mapMode);
  savedUndefined_ = static_cast<std::int16_t>(params.undefinedAreas);
  savedStore_ = static_cast<std::int16_t>(params.store);
  PDialog::Initialize();
  SetInitialTarget(DisplaceControlIds().horizontalScale);
}

void PDialogDisplace::UpdateControls(bool redraw) {
  ShowDisplaceParams(*this, HostParameters());
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogDisplace::HandleValue(Tarvo::CValueMessage& message) {
  const DisplaceIds& ids = DisplaceControlIds();
  bool chosen = false;
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message)) {
    if (const auto params = DisplaceWithRadio(HostParameters(), choice->value)) {
      StoreHostParameters(*params);
      chosen = true;
    }
  }
  const Tarvo::CObjID from = message.GetWhat();
  if (IsEditPhaseOutsideTracking(message.GetValue())) {
    auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
    if (number != nullptr && (from == ids.horizontalScale || from == ids.verticalScale)) {
      const std::int32_t value = WholeUnits(number->value);
      if (value != WholeUnits(number->oldValue)) {
        DisplaceParams params = HostParameters();
        (from == ids.horizontalScale ? params.horizontalScale : params.verticalScale) = value;
        StoreHostParameters(params);
        ZoomChanged();
        return true;
      }
    }
    if (from == ids.storeFile) {
      if (const auto store = DisplaceStoreOfBox(*this)) {
        DisplaceParams params = HostParameters();
        params.store = *store;
        StoreHostParameters(params);
        ZoomChanged();
        return true;
      }
    }
  }
  if (chosen) {
    ZoomChanged();
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogDisplace::DoOK() {
  if (dynamic_cast<PFilterDisplace*>(Tarvo::GetCurrentFilter()) == nullptr) return false;
  return PDialog::DoOK();
}

void PDialogDisplace::RestoreSaved() {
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
  DisplaceParams params = kFallback;
  const bool offered = HostParameters().store != static_cast<std::int32_t>(DisplaceStore::NotAvailable);
  params.store = static_cast<std::int32_t>(offered ? DisplaceStore::Yes : DisplaceStore::NotAvailable);
  StoreHostParameters(params);
  UpdateControls(false);
}

}  // namespace Project
