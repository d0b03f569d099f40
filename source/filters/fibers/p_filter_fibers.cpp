#include "filters/fibers/p_filter_fibers.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/fibers/fibers.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The dialog edits the parameter record in place.
std::int16_t RunFibersDialog() {
  auto* filter = dynamic_cast<PFilterFibers*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
