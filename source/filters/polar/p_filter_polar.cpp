/*
 * Shows the Polar dialog and answers ok or cancelled; PolarResetParams(false) runs only after the
 * user confirms.
 */
#include "filters/polar/p_filter_polar.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/polar/polar.h"

namespace Project {

std::int16_t RunPolarDialog() {
  if (!RunCurrentFilterDialog<PFilterPolar>()) return kResultCancelled;
  PolarResetParams(false);
  return kResultOk;
}

}  // namespace Project
