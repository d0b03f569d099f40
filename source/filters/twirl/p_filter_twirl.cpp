#include "filters/twirl/p_filter_twirl.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The angle goes back into the parameter record whether the user confirmed or not.
std::int16_t RunTwirlDialog() {
  auto* filter = dynamic_cast<PFilterTwirl*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  TwirlResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
