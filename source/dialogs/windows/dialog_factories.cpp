// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/fibers/p_dialog_fibers.h"
#include "dialogs/mezzotint/p_dialog_mezzotint.h"
#include "dialogs/pointillize/p_dialog_pointillize.h"
#include "dialogs/polar/p_dialog_polar.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "dialogs/smartblur/p_dialog_smart_blur.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wind/p_dialog_wind.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/fibers/p_filter_fibers.h"
#include "filters/mezzotint/p_filter_mezzotint.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/polar/p_filter_polar.h"
#include "filters/ripple/p_filter_ripple.h"
#include "filters/smartblur/p_filter_smart_blur.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/wind/p_filter_wind.h"

namespace Project {

FilterDialog MakeFilterDialog(PFilter& filter) {
  if (dynamic_cast<PFilterTwirl*>(&filter) != nullptr) return {std::make_unique<PDialogTwirl>(&filter), "Twirl.ora"};
  if (dynamic_cast<PFilterFibers*>(&filter) != nullptr) return {std::make_unique<PDialogFibers>(&filter), "Fibers.ora"};
  if (dynamic_cast<PFilterRipple*>(&filter) != nullptr) return {std::make_unique<PDialogRipple>(&filter), "Ripple.ora"};
  if (dynamic_cast<PFilterPolar*>(&filter) != nullptr) return {std::make_unique<PDialogPolar>(&filter), "Polar.ora"};
  if (dynamic_cast<PFilterSmartBlur*>(&filter) != nullptr)
    return {std::make_unique<PDialogSmartBlur>(&filter), "SmartBlur.ora"};
  if (dynamic_cast<PFilterWind*>(&filter) != nullptr) return {std::make_unique<PDialogWind>(&filter), "Wind.ora"};
  if (dynamic_cast<PFilterMezzotint*>(&filter) != nullptr)
    return {std::make_unique<PDialogMezzotint>(&filter), "Mezzotint.ora"};
  if (dynamic_cast<PFilterPointillize*>(&filter) != nullptr)
    return {std::make_unique<PDialogPointillize>(&filter), "Pointillize.ora"};
  return {};
}

}  // namespace Project
