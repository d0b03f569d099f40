#include "filters/zigzag/p_filter_zigzag.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// On OK the dialog's amount, ridges and style go into the parameter record.
std::int16_t RunZigzagDialog() {
  auto* filter = dynamic_cast<PFilterZigzag*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) return kResultCancelled;
  ZigzagResetParams(false);
  return kResultOk;
}

}  // namespace Project
