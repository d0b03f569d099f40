// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/crystallize/p_dialog_crystallize.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"
#include "filters/crystallize/p_filter_crystallize.h"
#include "filters/pinch/p_filter_pinch.h"
#include "filters/spherize/p_filter_spherize.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/lensflare/p_filter_lens_flare.h"
#include "filters/radialblur/p_filter_radial_blur.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/zigzag/p_filter_zigzag.h"

namespace Project {

FilterDialog MakeFilterDialog(PFilter& filter) {
  if (dynamic_cast<PFilterTwirl*>(&filter) != nullptr) return {std::make_unique<PDialogTwirl>(&filter), "Twirl.ora"};
  if (dynamic_cast<PFilterCrystallize*>(&filter) != nullptr) {
    return {std::make_unique<PDialogCrystallize>(&filter), "Crystallize.ora"};
  }
  if (dynamic_cast<PFilterPinch*>(&filter) != nullptr) return {std::make_unique<PDialogPinch>(&filter), "Pinch.ora"};
  if (dynamic_cast<PFilterZigzag*>(&filter) != nullptr) return {std::make_unique<PDialogZigzag>(&filter), "Zigzag.ora"};
  if (dynamic_cast<PFilterSpherize*>(&filter) != nullptr) {
    return {std::make_unique<PDialogSpherize>(&filter), "Spherize.ora"};
  }
  if (dynamic_cast<PFilterLensFlare*>(&filter) != nullptr)
    return {std::make_unique<PDialogLensFlare>(&filter), "LensFlare.ora"};
  if (dynamic_cast<PFilterRadialBlur*>(&filter) != nullptr)
    return {std::make_unique<PDialogRadialBlur>(&filter), "RadialBlur.ora"};
  return {};
}

}  // namespace Project
