#include "filters/radialblur/p_filter_radial_blur.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/radialblur/radial_blur.h"

namespace Project {

// The dialog shows no image: the user edits the parameter record and drags the centre.
std::int16_t RunRadialBlurDialog() {
  RadialBlurEngine* engine = CurrentRadialBlurEngine();
  const bool confirmed = RunCurrentFilterDialog<PFilterRadialBlur>();
  const std::int16_t outcome = confirmed ? kResultOk : kResultCancelled;
  if (engine) engine->result = outcome;
  return outcome;
}

}  // namespace Project
