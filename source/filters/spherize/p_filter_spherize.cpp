#include "filters/spherize/p_filter_spherize.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/spherize/spherize.h"

namespace Project {

// On OK the dialog's amount and mode go into the parameter record.
std::int16_t RunSpherizeDialog() {
  if (!RunCurrentFilterDialog<PFilterSpherize>()) return kResultCancelled;
  SpherizeResetParams(false);
  return kResultOk;
}

}  // namespace Project
