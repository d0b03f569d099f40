#include "filters/zigzag/p_filter_zigzag.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"

namespace Project {

// On OK the dialog's amount, ridges and style go into the parameter record.
std::int16_t RunZigzagDialog() {
  if (!RunCurrentFilterDialog<PFilterZigzag>()) return kResultCancelled;
  ZigzagResetParams(false);
  return kResultOk;
}

}  // namespace Project
