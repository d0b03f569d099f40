#include "filters/mezzotint/p_filter_mezzotint.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/mezzotint/mezzotint.h"

namespace Project {

// The dialog edits the engine's working type; OK stores it in the parameter record, cancel answers 1.
std::int16_t RunMezzotintDialog() {
  MezzotintEngine* engine = CurrentMezzotintEngine();
  if (!engine || !engine->record) return kResultStopped;
  MezzotintParams params = LoadParameters(*engine->record, kMezzotintDefaults);
  engine->workingType = params.type;
  if (!RunCurrentFilterDialog<PFilterMezzotint>()) {
    engine->result = kResultStopped;
    return kResultStopped;
  }
  params = LoadParameters(*engine->record, kMezzotintDefaults);
  params.type = engine->workingType;
  StoreParameters(*engine->record, params);
  return kResultOk;
}

}  // namespace Project
