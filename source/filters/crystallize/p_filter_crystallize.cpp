#include "filters/crystallize/p_filter_crystallize.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"

namespace Project {

// The dialog edits its own copy of the cell size; OK takes it into the parameter record.
std::int16_t RunCrystallizeDialog() {
  CrystallizeEngine* engine = CurrentCrystallizeEngine();
  if (engine) CrystallizeDialogCellSize() = engine->cellSize;
  const bool confirmed = RunCurrentFilterDialog<PFilterCrystallize>();
  if (engine) engine->cellSize = CrystallizeDialogCellSize();
  if (confirmed) CrystallizeResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
