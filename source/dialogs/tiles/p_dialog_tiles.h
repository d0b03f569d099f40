// The Tiles dialog: the number of tiles and their largest offset as number fields, and what fills the area they
// leave empty as four radios. Each change goes into the host's parameters at once; Cancel and Reset put back the
// values the dialog opened with.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "filters/tiles/tiles.h"

namespace Project {

class PDialogTiles final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Tiles/DialogName/Name=Tiles";

  explicit PDialogTiles(Tarvo::CExecutable* owner);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoCancel() override;
  void DoReset() override;
  void DoDefault() override;

 private:
  // The three values that the dialog edits, over the rest of the host's parameters.
  void StoreEdited(const TilesParams& edited);

  TilesParams saved_ = kTilesDefaults;
};

}  // namespace Project
