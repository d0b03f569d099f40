#include "filters/displace/p_filter_displace.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/displace/displace.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

bool RunDisplaceDialog(DisplaceEngine* engine) {
  auto* filter = dynamic_cast<PFilterDisplace*>(Tarvo::GetCurrentFilter());
  if (filter && RunFilterDialog(*filter)) return true;
  if (engine) engine->result = kResultStopped;
  return false;
}

}  // namespace Project
