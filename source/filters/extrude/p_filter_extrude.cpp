#include "filters/extrude/p_filter_extrude.h"

#include "filters/common/engine_result.h"
#include "filters/common/preview_state.h"
#include "filters/extrude/extrude.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

// The dialog edits the parameter record in place.
std::int16_t RunExtrudeDialog(ExtrudeEngine& engine) {
  auto* filter = dynamic_cast<PFilterExtrude*>(Tarvo::GetCurrentFilter());
  const bool confirmed = filter && RunFilterDialog(*filter);
  engine.result = confirmed ? kResultOk : kResultCancelled;
  return engine.result;
}

}  // namespace Project
