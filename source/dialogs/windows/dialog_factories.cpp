// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/lensflare/p_filter_lens_flare.h"
#include "filters/radialblur/p_filter_radial_blur.h"
#include "filters/twirl/p_filter_twirl.h"

namespace Project {

FilterDialog MakeFilterDialog(PFilter& filter) {
  if (dynamic_cast<PFilterTwirl*>(&filter) != nullptr) return {std::make_unique<PDialogTwirl>(&filter), "Twirl.ora"};
  if (dynamic_cast<PFilterLensFlare*>(&filter) != nullptr)
    return {std::make_unique<PDialogLensFlare>(&filter), "LensFlare.ora"};
  if (dynamic_cast<PFilterRadialBlur*>(&filter) != nullptr)
    return {std::make_unique<PDialogRadialBlur>(&filter), "RadialBlur.ora"};
  return {};
}

}  // namespace Project
