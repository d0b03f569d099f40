#include "filters/ripple/p_filter_ripple.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/ripple/ripple.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

std::int16_t RunRippleDialog() {
  auto* filter = dynamic_cast<PFilterRipple*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  RippleResetParams(false);
  return kResultOk;
}

}  // namespace Project
