/*
 * Links the parameters of Tiles to the dialog's controls in both directions. FillRadios is the one
 * table pairing radios with fills: TilesFillOfRadio searches it by identifier, ShowTilesParams by
 * fill value.
 */
#include "dialogs/tiles/tiles_controls.h"

#include <array>
#include <utility>

#include "dialogs/base/p_dialog.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  TilesControlIds();
  return true;
}();

std::array<std::pair<Tarvo::CObjID, TilesFill>, 4> FillRadios() {
  const TilesIds& ids = TilesControlIds();
  return {{{ids.background, TilesFill::Background},
           {ids.foreground, TilesFill::Foreground},
           {ids.inverse, TilesFill::Inverse},
           {ids.unaltered, TilesFill::Unaltered}}};
}

void ShowNumber(PDialog& dialog, Tarvo::CObjID field, std::int16_t value) {
  // The cast gives null both for a missing view and for one of another class, so either is
  // skipped.
  if (auto* number = dynamic_cast<Tarvo::CEditNumber*>(dialog.FindSubView(field, true))) number->SetValue(value);
}

}  // namespace

const TilesIds& TilesControlIds() {
  // Built on the first call, so static initializers can use it whatever their order.
  static const TilesIds ids;
  return ids;
}

std::optional<std::int16_t> TilesFillOfRadio(Tarvo::CObjID radio) {
  for (const auto& [id, fill] : FillRadios()) {
    if (id == radio) return static_cast<std::int16_t>(fill);
  }
  return std::nullopt;
}

void ShowTilesParams(PDialog& dialog, const TilesParams& params) {
  const TilesIds& ids = TilesControlIds();
  if (auto* group = dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(ids.fillGroup, true))) {
    for (const auto& [id, fill] : FillRadios()) {
      // A fill value that matches no entry leaves the group's selection as it was.
      if (params.fill == static_cast<std::int16_t>(fill)) group->SetSelectedID(id);
    }
  }
  ShowNumber(dialog, ids.numberOfTiles, params.number);
  ShowNumber(dialog, ids.maximumOffset, params.offset);
}

}  // namespace Project
