#include "filters/mezzotint/p_filter_mezzotint.h"

#include "filters/common/engine_result.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/mezzotint/mezzotint.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The dialog edits the engine's working type; OK stores it in the parameter record, cancel answers 1.
std::int16_t RunMezzotintDialog() {
  MezzotintEngine* engine = CurrentMezzotintEngine();
  if (!engine || !engine->record) return kResultStopped;
  MezzotintParams params = LoadParameters(*engine->record, kMezzotintDefaults);
  engine->workingType = params.type;
  auto* filter = dynamic_cast<PFilterMezzotint*>(Tarvo::GetCurrentFilter());
  if (!filter || !RunFilterDialog(*filter)) {
    engine->result = kResultStopped;
    return kResultStopped;
  }
  params = LoadParameters(*engine->record, kMezzotintDefaults);
  params.type = engine->workingType;
  StoreParameters(*engine->record, params);
  return kResultOk;
}

}  // namespace Project
