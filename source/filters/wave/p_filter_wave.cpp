/*
 * Shows the Wave dialog through the shared dialog runner and passes on its answer.
 */
#include "filters/wave/p_filter_wave.h"

#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"

namespace Project {

bool RunWaveDialog(WaveEngine*) { return RunCurrentFilterDialog<PFilterWave>(); }

}  // namespace Project
