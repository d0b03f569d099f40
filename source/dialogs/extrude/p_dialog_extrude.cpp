#include "dialogs/extrude/p_dialog_extrude.h"

#include "dialogs/extrude/extrude_controls.h"
#include "filters/common/parameter_handle.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

abi::FilterRecord* HostRecord() {
  ExtrudeEngine* engine = CurrentExtrudeEngine();
  return engine != nullptr ? engine->record : nullptr;
}

}  // namespace

PDialogExtrude::PDialogExtrude(Tarvo::CExecutable* owner) : PDialog(owner, Tarvo::CString(kTitleKey)) {
  ReadHostParameters();
}

void PDialogExtrude::ReadHostParameters() {
  if (abi::FilterRecord* record = HostRecord()) working_ = LoadParameters(*record, kExtrudeDefaults);
}

void PDialogExtrude::Initialize() {
  PDialog::Initialize();
  SetInitialTarget(ExtrudeControlIds().sizeEdit);
}

void PDialogExtrude::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  ShowExtrudeParams(*this, working_);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogExtrude::HandleValue(Tarvo::CValueMessage& message) {
  const ExtrudeIds& ids = ExtrudeControlIds();
  const Tarvo::CObjID from = message.GetWhat();
  if (auto* box = dynamic_cast<Tarvo::CValMsg<Tarvo::EButtonValue>*>(&message)) {
    if (from == ids.solidFrontFaces) {
      working_.solidFronts = box->value == Tarvo::kOn ? 1 : 0;
      return true;
    }
    if (from == ids.maskIncompleteBlocks) {
      working_.maskIncomplete = box->value == Tarvo::kOn ? 1 : 0;
      return true;
    }
  }
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message)) {
    if (from == ids.depthGroup) {
      working_.randomDepth = choice->value == ids.random ? 1 : 0;
      return true;
    }
    if (from == ids.typeGroup) {
      working_.type =
          static_cast<std::int16_t>(choice->value == ids.blocks ? ExtrudeType::Blocks : ExtrudeType::Pyramids);
      EnableSolidFrontFaces(*this, working_);
      return true;
    }
  }
  if (from == ids.sizeEdit || from == ids.depthEdit) {
    std::int16_t& field = from == ids.sizeEdit ? working_.size : working_.depth;
    if (const auto value = ExtrudeFieldValue(*this, from)) field = *value;
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogExtrude::DoOK() {
  const bool done = PDialog::DoOK();
  if (abi::FilterRecord* record = HostRecord()) {
    ExtrudeParams stored = LoadParameters(*record, kExtrudeDefaults);
    stored.size = working_.size;
    stored.depth = working_.depth;
    stored.type = working_.type;
    stored.randomDepth = working_.randomDepth;
    stored.solidFronts = working_.solidFronts;
    stored.maskIncomplete = working_.maskIncomplete;
    StoreParameters(*record, stored);
  }
  return done;
}

void PDialogExtrude::DoReset() {
  ReadHostParameters();
  UpdateControls(false);
}

void PDialogExtrude::DoDefault() {
  working_.size = kExtrudeDefaults.size;
  working_.depth = kExtrudeDefaults.depth;
  working_.type = static_cast<std::int16_t>(ExtrudeType::Blocks);
  working_.randomDepth = 1;
  working_.solidFronts = 0;
  working_.maskIncomplete = 0;
  UpdateControls(false);
}

}  // namespace Project
