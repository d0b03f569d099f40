#include "dialogs/extrude/extrude_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/core/process/utilities.h"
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

void Select(PDialog& dialog, Tarvo::CObjID group, Tarvo::CObjID radio) {
  if (auto* pane = Find<Tarvo::CGroupPane>(dialog, group)) pane->SetSelectedID(radio);
}

void ShowNumber(PDialog& dialog, Tarvo::CObjID field, std::int16_t value) {
  if (auto* number = Find<Tarvo::CEditNumber>(dialog, field)) number->SetValue(value);
}

void ShowBox(PDialog& dialog, Tarvo::CObjID box, std::uint8_t value) {
  if (auto* check = Find<Tarvo::CCheckButton>(dialog, box)) check->SetOn(value != 0);
}

}  // namespace

const ExtrudeIds& ExtrudeControlIds() {
  static const ExtrudeIds ids;
  return ids;
}

void ShowExtrudeParams(PDialog& dialog, const ExtrudeParams& params) {
  const ExtrudeIds& ids = ExtrudeControlIds();
  Select(dialog, ids.typeGroup, params.type != 0 ? ids.pyramids : ids.blocks);
  Select(dialog, ids.depthGroup, params.randomDepth != 0 ? ids.random : ids.levelBased);
  ShowNumber(dialog, ids.sizeEdit, params.size);
  ShowNumber(dialog, ids.depthEdit, params.depth);
  // The box always shows its byte, so that a switch back to blocks shows what OK will store.
  ShowBox(dialog, ids.solidFrontFaces, params.solidFronts);
  EnableSolidFrontFaces(dialog, params);
  ShowBox(dialog, ids.maskIncompleteBlocks, params.maskIncomplete);
}

void EnableSolidFrontFaces(PDialog& dialog, const ExtrudeParams& params) {
  auto* box = Find<Tarvo::CCheckButton>(dialog, ExtrudeControlIds().solidFrontFaces);
  if (box == nullptr) return;
  if (params.type == static_cast<std::int16_t>(ExtrudeType::Blocks)) {
    box->Enable();
  } else {
    box->Disable();
  }
}

std::optional<std::int16_t> ExtrudeFieldValue(PDialog& dialog, Tarvo::CObjID field) {
  auto* number = Find<Tarvo::CEditNumber>(dialog, field);
  if (number == nullptr) return std::nullopt;
  return static_cast<std::int16_t>(static_cast<std::int32_t>(Tarvo::RoundHalfAwayFromZero(number->GetValue())));
}

}  // namespace Project
