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
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"
#include "dialogs/deinterlace/p_dialog_deinterlace.h"
#include "dialogs/displace/p_dialog_displace.h"
#include "dialogs/extrude/p_dialog_extrude.h"
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"
#include "dialogs/tiles/p_dialog_tiles.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/colorhalftone/p_filter_color_halftone.h"
#include "filters/deinterlace/p_filter_deinterlace.h"
#include "filters/displace/p_filter_displace.h"
#include "filters/extrude/p_filter_extrude.h"
#include "filters/hsbhsl/p_filter_hsbhsl.h"
#include "filters/tiles/p_filter_tiles.h"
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
  if (dynamic_cast<PFilterHSBHSL*>(&filter) != nullptr) return {std::make_unique<PDialogHSBHSL>(&filter), "hsbhsl.ora"};
  if (dynamic_cast<PFilterExtrude*>(&filter) != nullptr)
    return {std::make_unique<PDialogExtrude>(&filter), "Extrude.ora"};
  if (dynamic_cast<PFilterDeinterlace*>(&filter) != nullptr)
    return {std::make_unique<PDialogDeinterlace>(&filter), "Deinterlace.ora"};
  if (dynamic_cast<PFilterTiles*>(&filter) != nullptr) return {std::make_unique<PDialogTiles>(&filter), "Tiles.ora"};
  if (dynamic_cast<PFilterDisplace*>(&filter) != nullptr)
    return {std::make_unique<PDialogDisplace>(&filter), "Displace.ora"};
  if (dynamic_cast<PFilterColorHalftone*>(&filter) != nullptr)
    return {std::make_unique<PDialogColorHalftone>(&filter), "ColorHalftone.ora"};
  return {};
}

}  // namespace Project
