#include "filters/extrude/p_filter_extrude.h"

#include "filters/common/engine_result.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/extrude/extrude.h"

namespace Project {

// The dialog edits the parameter record in place.
std::int16_t RunExtrudeDialog(ExtrudeEngine& engine) {
  const bool confirmed = RunCurrentFilterDialog<PFilterExtrude>();
  engine.result = confirmed ? kResultOk : kResultCancelled;
  return engine.result;
}

}  // namespace Project
