#include "filters/twirl/p_filter_twirl.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"

namespace Project {

// The angle goes back into the parameter record whether the user confirmed or not.
std::int16_t RunTwirlDialog() {
  const bool confirmed = RunCurrentFilterDialog<PFilterTwirl>();
  TwirlResetParams(false);
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
