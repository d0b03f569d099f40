/*
 * Runs the Displace dialog and, when it is not confirmed, marks the engine as stopped if the
 * caller gave one.
 */
#include "filters/displace/p_filter_displace.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/displace/displace.h"

namespace Project {

bool RunDisplaceDialog(DisplaceEngine* engine) {
  if (RunCurrentFilterDialog<PFilterDisplace>()) return true;
  if (engine) engine->result = kResultStopped;
  return false;
}

}  // namespace Project
