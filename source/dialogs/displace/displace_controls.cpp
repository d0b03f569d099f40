#include "dialogs/displace/displace_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/windows/native/toggle_buttons.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  DisplaceControlIds();
  return true;
}();

template <class Control>
Control* Find(PDialog& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Control*>(dialog.FindSubView(id, true));
}

void Select(PDialog& dialog, Tarvo::CObjID group, std::int32_t value, Tarvo::CObjID zeroRadio, Tarvo::CObjID oneRadio) {
  auto* pane = Find<Tarvo::CGroupPane>(dialog, group);
  if (pane == nullptr || (value != 0 && value != 1)) return;
  pane->SetSelectedID(value == 0 ? zeroRadio : oneRadio);
}

void ShowNumber(PDialog& dialog, Tarvo::CObjID field, std::int32_t value) {
  if (auto* number = Find<Tarvo::CEditNumber>(dialog, field)) number->SetValue(value);
}

}  // namespace

const DisplaceIds& DisplaceControlIds() {
  static const DisplaceIds ids;
  return ids;
}

std::optional<DisplaceParams> DisplaceWithRadio(DisplaceParams params, Tarvo::CObjID radio) {
  const DisplaceIds& ids = DisplaceControlIds();
  if (radio == ids.stretchToFit || radio == ids.tile) {
    params.mapMode =
        static_cast<std::int32_t>(radio == ids.tile ? DisplaceMapMode::Tile : DisplaceMapMode::StretchToFit);
  } else if (radio == ids.wrapAround || radio == ids.repeatEdgePixels) {
    params.undefinedAreas = static_cast<std::int32_t>(
        radio == ids.repeatEdgePixels ? DisplaceUndefinedAreas::RepeatEdgePixels : DisplaceUndefinedAreas::WrapAround);
  } else {
    return std::nullopt;
  }
  return params;
}

std::optional<std::int32_t> DisplaceStoreOfBox(PDialog& dialog) {
  auto* box = Find<Tarvo::CCheckButton>(dialog, DisplaceControlIds().storeFile);
  if (box == nullptr) return std::nullopt;
  if (!box->IsShown()) return static_cast<std::int32_t>(DisplaceStore::NotAvailable);
  return static_cast<std::int32_t>(box->IsOn() ? DisplaceStore::Yes : DisplaceStore::No);
}

void ShowDisplaceParams(PDialog& dialog, const DisplaceParams& params) {
  const DisplaceIds& ids = DisplaceControlIds();
  Select(dialog, ids.mapGroup, params.mapMode, ids.stretchToFit, ids.tile);
  Select(dialog, ids.undefinedGroup, params.undefinedAreas, ids.wrapAround, ids.repeatEdgePixels);
  if (auto* box = Find<Tarvo::CCheckButton>(dialog, ids.storeFile)) {
    if (params.store == static_cast<std::int32_t>(DisplaceStore::NotAvailable)) {
      box->Hide();
    } else {
      box->Show();
      box->SetOn(params.store == static_cast<std::int32_t>(DisplaceStore::Yes));
    }
  }
  ShowNumber(dialog, ids.horizontalScale, params.horizontalScale);
  ShowNumber(dialog, ids.verticalScale, params.verticalScale);
}

}  // namespace Project
