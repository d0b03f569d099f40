#include "filters/wind/p_filter_wind.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/wind/wind.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// On OK the dialog's method and direction go into the parameter record.
std::int16_t RunWindDialog() {
  auto* filter = dynamic_cast<PFilterWind*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (confirmed) WindResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
