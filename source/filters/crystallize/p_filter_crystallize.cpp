#include "filters/crystallize/p_filter_crystallize.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The dialog edits its own copy of the cell size; OK takes it into the parameter record.
std::int16_t RunCrystallizeDialog() {
  CrystallizeEngine* engine = CurrentCrystallizeEngine();
  if (engine) CrystallizeDialogCellSize() = engine->cellSize;
  auto* filter = dynamic_cast<PFilterCrystallize*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (engine) engine->cellSize = CrystallizeDialogCellSize();
  if (confirmed) CrystallizeResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
