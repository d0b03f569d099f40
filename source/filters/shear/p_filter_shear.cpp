/*
 * Hands the engine's dialog request to the shared runner, instantiated for the Shear plug-in.
 */
#include "filters/shear/p_filter_shear.h"

#include "filters/common/filter_dialog.h"
#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"

namespace Project {

bool RunShearDialog(ShearEngine*) { return RunCurrentFilterDialog<PFilterShear>(); }

}  // namespace Project
