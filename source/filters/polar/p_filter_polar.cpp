#include "filters/polar/p_filter_polar.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/polar/polar.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

std::int16_t RunPolarDialog() {
  auto* filter = dynamic_cast<PFilterPolar*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  PolarResetParams(false);
  return kResultOk;
}

}  // namespace Project
