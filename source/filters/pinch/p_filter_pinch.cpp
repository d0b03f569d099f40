#include "filters/pinch/p_filter_pinch.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The amount goes back into the parameter record whether the user confirmed or not.
std::int16_t RunPinchDialog() {
  auto* filter = dynamic_cast<PFilterPinch*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  PinchResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
