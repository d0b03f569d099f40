#include "filters/lensflare/p_filter_lens_flare.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"

namespace Project {

// The dialog edits the engine's working values, starting from the parameter record; OK stores them into it. A
// preview that ran out of memory leaves -108 in the engine, which the run then reports.
std::int16_t RunLensFlareDialog() {
  LensFlareResetParams(false);
  const bool confirmed = RunCurrentFilterDialog<PFilterLensFlare>();
  const LensFlareEngine* engine = CurrentLensFlareEngine();
  if (engine != nullptr && engine->result == kResultOutOfMemory) return kResultOutOfMemory;
  if (confirmed) LensFlareCommitParams();
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
