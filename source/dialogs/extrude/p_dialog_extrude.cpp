/*
 * Collects edits in working_: the constructor fills it from the engine's record, HandleValue
 * changes one field for a message it knows, and DoOK merges it into the record. Until then the
 * record keeps its values as far as this class is concerned, which is why DoReset can simply read
 * it again instead of keeping a second copy.
 */
#include "dialogs/extrude/p_dialog_extrude.h"

#include "dialogs/extrude/extrude_controls.h"
#include "filters/common/parameter_handle.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  PDialogExtrude::kSizeBinding.ControlId();
  PDialogExtrude::kDepthBinding.ControlId();
  return true;
}();

}  // namespace

PDialogExtrude::PDialogExtrude(Tarvo::CExecutable* owner, ExtrudeEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {
  ReadHostParameters();
}

void PDialogExtrude::ReadHostParameters() {
  // Without a record the copy is left as it is, which right after construction means the defaults.
  if (engine_.record != nullptr) working_ = LoadParameters(*engine_.record, kExtrudeDefaults);
}

void PDialogExtrude::Initialize() {
  PDialog::Initialize();
  SetInitialTarget(kSizeBinding.ControlId());
}

void PDialogExtrude::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  ShowExtrudeChoices(*this, working_);
  kSizeBinding.Show(*this, working_);
  kDepthBinding.Show(*this, working_);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogExtrude::HandleValue(Tarvo::CValueMessage& message) {
  const ExtrudeIds& ids = ExtrudeControlIds();
  const Tarvo::CObjID from = message.GetWhat();
  // The message type is tested along with the sender: check boxes send a button value, radio
  // groups the identifier of the chosen radio. A message that fits neither falls through to the
  // number fields and then to the base.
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
      // Any radio other than blocks counts as pyramids.
      working_.type =
          static_cast<std::int16_t>(choice->value == ids.blocks ? ExtrudeType::Blocks : ExtrudeType::Pyramids);
      // Only the box's enabled state follows the type. The solidFronts byte is left alone, so a 1
      // is still 1 after a switch to pyramids and back to blocks.
      EnableSolidFrontFaces(*this, working_);
      return true;
    }
  }
  for (const Bind<ExtrudeParams>* binding : {&kSizeBinding, &kDepthBinding}) {
    if (from != binding->ControlId()) continue;
    binding->TakeShown(*this, working_);
    return true;
  }
  return PDialog::HandleValue(message);
}

bool PDialogExtrude::DoOK() {
  // The base goes first, so that any field message it causes has reached working_ before the copy
  // is stored.
  const bool done = PDialog::DoOK();
  if (abi::FilterRecord* record = engine_.record) {
    // The record is loaded again and only the six values edited here are replaced, so any other
    // field of the parameters keeps the host's value. A new control needs its own line here, or
    // its value is lost on OK.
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

// Changes the working copy and the controls, not the record, so a Reset after Default still
// returns to the record's values.
void PDialogExtrude::DoDefault() {
  kSizeBinding.SetDefault(working_);
  kDepthBinding.SetDefault(working_);
  working_.type = static_cast<std::int16_t>(ExtrudeType::Blocks);
  working_.randomDepth = 1;
  working_.solidFronts = 0;
  working_.maskIncomplete = 0;
  UpdateControls(false);
}

}  // namespace Project
