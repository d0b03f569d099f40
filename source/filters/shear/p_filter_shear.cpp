#include "filters/shear/p_filter_shear.h"

#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "host/plugin/lumenvale_filter.h"

namespace Project {

bool RunShearDialog(ShearEngine*) {
  auto* filter = dynamic_cast<PFilterShear*>(Tarvo::GetCurrentFilter());
  return filter && RunFilterDialog(*filter);
}

}  // namespace Project
