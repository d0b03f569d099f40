#include "filters/fibers/p_filter_fibers.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/fibers/fibers.h"

namespace Project {

// The dialog edits the parameter record in place.
std::int16_t RunFibersDialog() {
  const bool confirmed = RunCurrentFilterDialog<PFilterFibers>();
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
