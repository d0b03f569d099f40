/*
 * Brings the Extrude controls in line with a set of parameters, in one direction only: nothing
 * here reads a control back. The identifiers sit in one static set, built on the first call to
 * ExtrudeControlIds, which the initializer below makes while the module loads.
 */
#include "dialogs/extrude/extrude_controls.h"

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "framework/windows/native/toggle_buttons.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  ExtrudeControlIds();
  return true;
}();

template <class Control>
Control* Find(PDialog& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Control*>(dialog.FindSubView(id, true));
}

void ShowBox(PDialog& dialog, Tarvo::CObjID box, std::uint8_t value) {
  if (auto* check = Find<Tarvo::CCheckButton>(dialog, box)) check->SetOn(value != 0);
}

}  // namespace

const ExtrudeIds& ExtrudeControlIds() {
  static const ExtrudeIds ids;
  return ids;
}

void ShowExtrudeChoices(PDialog& dialog, const ExtrudeParams& params) {
  const ExtrudeIds& ids = ExtrudeControlIds();
  // Any nonzero type selects pyramids, and any nonzero randomDepth selects the random radio.
  SelectRadio(dialog, ids.typeGroup, params.type != 0 ? ids.pyramids : ids.blocks);
  SelectRadio(dialog, ids.depthGroup, params.randomDepth != 0 ? ids.random : ids.levelBased);
  // The box always shows its byte, so that a switch back to blocks shows what OK will store.
  ShowBox(dialog, ids.solidFrontFaces, params.solidFronts);
  EnableSolidFrontFaces(dialog, params);
  ShowBox(dialog, ids.maskIncompleteBlocks, params.maskIncomplete);
}

// Kept apart from ShowExtrudeChoices so that a click on a type radio can update this one box
// without setting the others again.
void EnableSolidFrontFaces(PDialog& dialog, const ExtrudeParams& params) {
  auto* box = Find<Tarvo::CCheckButton>(dialog, ExtrudeControlIds().solidFrontFaces);
  if (box == nullptr) return;
  if (params.type == static_cast<std::int16_t>(ExtrudeType::Blocks)) {
    box->Enable();
  } else {
    box->Disable();
  }
}

}  // namespace Project
