// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/crystallize/p_dialog_crystallize.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "dialogs/fibers/p_dialog_fibers.h"
#include "dialogs/mezzotint/p_dialog_mezzotint.h"
#include "dialogs/pointillize/p_dialog_pointillize.h"
#include "dialogs/polar/p_dialog_polar.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "dialogs/smartblur/p_dialog_smart_blur.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wind/p_dialog_wind.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"
#include "filters/crystallize/p_filter_crystallize.h"
#include "filters/pinch/p_filter_pinch.h"
#include "filters/spherize/p_filter_spherize.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wave/p_dialog_wave.h"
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
#include "filters/fibers/p_filter_fibers.h"
#include "filters/mezzotint/p_filter_mezzotint.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/polar/p_filter_polar.h"
#include "filters/ripple/p_filter_ripple.h"
#include "filters/smartblur/p_filter_smart_blur.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/wind/p_filter_wind.h"
#include "filters/shear/p_filter_shear.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/wave/p_filter_wave.h"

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
  if (dynamic_cast<PFilterShear*>(&filter) != nullptr) return {std::make_unique<PDialogShear>(&filter), "Shear.ora"};
  if (dynamic_cast<PFilterWave*>(&filter) != nullptr) return {std::make_unique<PDialogWave>(&filter), "Wave.ora"};
  return {};
}

}  // namespace Project
