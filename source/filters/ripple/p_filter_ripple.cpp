/*
 * Runs the Ripple dialog and reports a false return as cancelled; RippleResetParams is called only
 * after the dialog succeeds.
 */
#include "filters/ripple/p_filter_ripple.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/ripple/ripple.h"

namespace Project {

std::int16_t RunRippleDialog() {
  if (!RunCurrentFilterDialog<PFilterRipple>()) return kResultCancelled;
  RippleResetParams(false);
  return kResultOk;
}

}  // namespace Project
