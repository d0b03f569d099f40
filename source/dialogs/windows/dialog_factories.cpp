// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wave/p_dialog_wave.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/shear/p_filter_shear.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/wave/p_filter_wave.h"

namespace Project {

FilterDialog MakeFilterDialog(PFilter& filter) {
  if (dynamic_cast<PFilterTwirl*>(&filter) != nullptr) return {std::make_unique<PDialogTwirl>(&filter), "Twirl.ora"};
  if (dynamic_cast<PFilterShear*>(&filter) != nullptr) return {std::make_unique<PDialogShear>(&filter), "Shear.ora"};
  if (dynamic_cast<PFilterWave*>(&filter) != nullptr) return {std::make_unique<PDialogWave>(&filter), "Wave.ora"};
  return {};
}

}  // namespace Project
