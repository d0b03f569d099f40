// The Tiles dialog: the number of tiles and their largest offset as number fields, and what fills the area they
// leave empty as four radios. Each change goes into the host's parameters at once; Cancel and Reset put back the
// values the dialog opened with.
#pragma once

#include <cstdint>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "filters/tiles/tiles.h"

namespace Project {

class PDialogTiles final : public PDialog {
 public:
  using Engine = TilesEngine;

  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Tiles/DialogName/Name=Tiles";

  // The fields edit the number of tiles and the largest offset, in the ranges of the engine's keys; the radios what
  // fills the empty area.
  static constexpr Bind<TilesParams> kNumberBinding{"Tiles/NumberOfTiles", kTilesNumberKey, kTilesDefaults,
                                                    DragEdits::AtEnd};
  static constexpr Bind<TilesParams> kOffsetBinding{"Tiles/MaximumOffset", kTilesOffsetKey, kTilesDefaults,
                                                    DragEdits::AtEnd};
  static constexpr BindChoice<TilesParams, 4> kFillBinding{
      "Project/Tiles/FillEmptyAreaWith",
      &TilesParams::fill,
      {{{"Project/Tiles/BackgroundColor", static_cast<std::int16_t>(TilesFill::Background)},
        {"Project/Tiles/ForegroundColor", static_cast<std::int16_t>(TilesFill::Foreground)},
        {"Project/Tiles/InverseImage", static_cast<std::int16_t>(TilesFill::Inverse)},
        {"Project/Tiles/UnalteredImage", static_cast<std::int16_t>(TilesFill::Unaltered)}}},
      kTilesDefaults};

  // The engine whose host parameters the dialog edits.
  PDialogTiles(Tarvo::CExecutable* owner, TilesEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  // The host's parameters; the defaults while there are none.
  TilesParams HostParameters() const;
  // The three values that the dialog edits, over the rest of the host's parameters.
  void StoreEdited(const TilesParams& edited);

  TilesEngine& engine_;
  TilesParams saved_ = kTilesDefaults;
};

}  // namespace Project
