#include "filters/pinch/p_filter_pinch.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"

namespace Project {

// The amount goes back into the parameter record whether the user confirmed or not.
std::int16_t RunPinchDialog() {
  const bool confirmed = RunCurrentFilterDialog<PFilterPinch>();
  PinchResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
