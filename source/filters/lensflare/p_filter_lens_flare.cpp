#include "filters/lensflare/p_filter_lens_flare.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The dialog edits the engine's working values, starting from the parameter record; OK stores them into it.
std::int16_t RunLensFlareDialog() {
  LensFlareResetParams(false);
  auto* filter = dynamic_cast<PFilterLensFlare*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  if (confirmed) LensFlareCommitParams();
  return confirmed ? kResultOk : kResultCancelled;
}

}  // namespace Project
