#include "filters/wind/p_filter_wind.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/wind/wind.h"

namespace Project {

// On OK the dialog's method and direction go into the parameter record.
std::int16_t RunWindDialog() {
  const bool confirmed = RunCurrentFilterDialog<PFilterWind>();
  if (confirmed) WindResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
