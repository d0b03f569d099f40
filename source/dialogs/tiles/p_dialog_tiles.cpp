#include "dialogs/tiles/p_dialog_tiles.h"

#include "dialogs/base/value_phases.h"
#include "dialogs/tiles/tiles_controls.h"
#include "filters/common/parameter_handle.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

abi::FilterRecord* HostRecord() {
  TilesEngine* engine = CurrentTilesEngine();
  return engine != nullptr ? engine->record : nullptr;
}

TilesParams HostParameters() {
  abi::FilterRecord* record = HostRecord();
  return record != nullptr ? LoadParameters(*record, kTilesDefaults) : kTilesDefaults;
}

}  // namespace

PDialogTiles::PDialogTiles(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {}

void PDialogTiles::StoreEdited(const TilesParams& edited) {
  abi::FilterRecord* record = HostRecord();
  if (record == nullptr) return;
  TilesParams params = LoadParameters(*record, kTilesDefaults);
  params.number = edited.number;
  params.offset = edited.offset;
  params.fill = edited.fill;
  StoreParameters(*record, params);
}

void PDialogTiles::Initialize() {
  saved_ = HostParameters();
  PDialog::Initialize();
  SetInitialTarget(TilesControlIds().numberOfTiles);
}

void PDialogTiles::UpdateControls(bool redraw) {
  ShowTilesParams(*this, HostParameters());
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogTiles::HandleValue(Tarvo::CValueMessage& message) {
  const TilesIds& ids = TilesControlIds();
  bool filled = false;
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message)) {
    if (const auto fill = TilesFillOfRadio(choice->value)) {
      TilesParams params = HostParameters();
      params.fill = *fill;
      StoreEdited(params);
      filled = true;
    }
  }
  const Tarvo::CObjID from = message.GetWhat();
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number != nullptr && IsEditPhaseOutsideTracking(number->GetPhase()) &&
      (from == ids.numberOfTiles || from == ids.maximumOffset)) {
    const std::int32_t value = WholeUnits(number->value);
    if (value != WholeUnits(number->oldValue)) {
      TilesParams params = HostParameters();
      (from == ids.numberOfTiles ? params.number : params.offset) = static_cast<std::int16_t>(value);
      StoreEdited(params);
      ZoomChanged();
      return true;
    }
  }
  if (filled) {
    ZoomChanged();
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogTiles::DoCancel() {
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
