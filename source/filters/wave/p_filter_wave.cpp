#include "filters/wave/p_filter_wave.h"

#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

bool RunWaveDialog(WaveEngine*) {
  auto* filter = dynamic_cast<PFilterWave*>(Tarvo::GetCurrentFilter());
  return filter && RunFilterDialog(*filter);
}

}  // namespace Project
