// Which dialog each filter shows, and from which layout.
#include <type_traits>

#include "dialogs/base/p_dialog.h"
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"
#include "dialogs/crystallize/p_dialog_crystallize.h"
#include "dialogs/deinterlace/p_dialog_deinterlace.h"
#include "dialogs/displace/p_dialog_displace.h"
#include "dialogs/extrude/p_dialog_extrude.h"
#include "dialogs/fibers/p_dialog_fibers.h"
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/mezzotint/p_dialog_mezzotint.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "dialogs/pointillize/p_dialog_pointillize.h"
#include "dialogs/polar/p_dialog_polar.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "dialogs/smartblur/p_dialog_smart_blur.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "dialogs/tiles/p_dialog_tiles.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wave/p_dialog_wave.h"
#include "dialogs/wind/p_dialog_wind.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"
#include "filters/colorhalftone/p_filter_color_halftone.h"
#include "filters/common/engine_slot.h"
#include "filters/crystallize/p_filter_crystallize.h"
#include "filters/deinterlace/p_filter_deinterlace.h"
#include "filters/displace/p_filter_displace.h"
#include "filters/extrude/p_filter_extrude.h"
#include "filters/fibers/p_filter_fibers.h"
#include "filters/hsbhsl/p_filter_hsbhsl.h"
#include "filters/lensflare/p_filter_lens_flare.h"
#include "filters/mezzotint/p_filter_mezzotint.h"
#include "filters/pinch/p_filter_pinch.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/polar/p_filter_polar.h"
#include "filters/radialblur/p_filter_radial_blur.h"
#include "filters/ripple/p_filter_ripple.h"
#include "filters/shear/p_filter_shear.h"
#include "filters/smartblur/p_filter_smart_blur.h"
#include "filters/spherize/p_filter_spherize.h"
#include "filters/tiles/p_filter_tiles.h"
#include "filters/twirl/p_filter_twirl.h"
#include "filters/wave/p_filter_wave.h"
#include "filters/wind/p_filter_wind.h"
#include "filters/zigzag/p_filter_zigzag.h"

namespace Project {
namespace {

// Makes the dialog when the filter is of the given plug-in class. A dialog that edits an engine's working
// parameters is handed the filter's current engine; without one it is not made, and counts as cancelled.
template <class Filter, class Dialog>
bool Offer(PFilter& filter, const char* layout, FilterDialog& made) {
  // The cast also accepts a class derived from Filter. False means only that the filter is of
  // another class, so the next offer is tried.
  if (dynamic_cast<Filter*>(&filter) == nullptr) return false;
  // The choice is made at compile time from the dialog's constructors. PDialogWave and PDialogWind
  // need an engine beside the owner, so they take the second branch. The discarded branch is not
  // instantiated, so a dialog that needs only the owner does not have to declare an Engine type.
  if constexpr (std::is_constructible_v<Dialog, Tarvo::CExecutable*>) {
    made = {std::make_unique<Dialog>(&filter), layout};
  } else if (auto* engine = CurrentEngine<typename Dialog::Engine>()) {
    // The dialog keeps a reference to this engine, as PDialogWave and PDialogWind do in engine_,
    // so the engine must outlive it.
    made = {std::make_unique<Dialog>(&filter, *engine), layout};
  }
  // True says that the class matched, not that a dialog was made. Without a current engine made
  // stays empty, yet the search still ends here, since no other entry is meant for this filter.
  return true;
}

}  // namespace

// Gives the dialog together with the name of the layout to load into it. The caller owns the
// dialog and must test it for null before use: RunFilterDialog returns false for an empty one, and
// otherwise hands it to the filter before loading the layout.
FilterDialog MakeFilterDialog(PFilter& filter) {
  FilterDialog made;
  // The || chain stops at the first offer that returns true. For a PFilterWave the Wave entry
  // fills made with a PDialogWave and "Wave.ora", and the Wind and Zigzag entries are not tried. A
  // filter class derived from another listed one would have to stand before it, or the base
  // class's entry would take it. The result itself is not needed, because made carries the answer.
  [[maybe_unused]] const bool offered =
      Offer<PFilterColorHalftone, PDialogColorHalftone>(filter, "ColorHalftone.ora", made) ||
      Offer<PFilterCrystallize, PDialogCrystallize>(filter, "Crystallize.ora", made) ||
      Offer<PFilterDeinterlace, PDialogDeinterlace>(filter, "Deinterlace.ora", made) ||
      Offer<PFilterDisplace, PDialogDisplace>(filter, "Displace.ora", made) ||
      Offer<PFilterExtrude, PDialogExtrude>(filter, "Extrude.ora", made) ||
      Offer<PFilterFibers, PDialogFibers>(filter, "Fibers.ora", made) ||
      Offer<PFilterHSBHSL, PDialogHSBHSL>(filter, "hsbhsl.ora", made) ||
      Offer<PFilterLensFlare, PDialogLensFlare>(filter, "LensFlare.ora", made) ||
      Offer<PFilterMezzotint, PDialogMezzotint>(filter, "Mezzotint.ora", made) ||
      Offer<PFilterPinch, PDialogPinch>(filter, "Pinch.ora", made) ||
      Offer<PFilterPointillize, PDialogPointillize>(filter, "Pointillize.ora", made) ||
      Offer<PFilterPolar, PDialogPolar>(filter, "Polar.ora", made) ||
      Offer<PFilterRadialBlur, PDialogRadialBlur>(filter, "RadialBlur.ora", made) ||
      Offer<PFilterRipple, PDialogRipple>(filter, "Ripple.ora", made) ||
      Offer<PFilterShear, PDialogShear>(filter, "Shear.ora", made) ||
      Offer<PFilterSmartBlur, PDialogSmartBlur>(filter, "SmartBlur.ora", made) ||
      Offer<PFilterSpherize, PDialogSpherize>(filter, "Spherize.ora", made) ||
      Offer<PFilterTiles, PDialogTiles>(filter, "Tiles.ora", made) ||
      Offer<PFilterTwirl, PDialogTwirl>(filter, "Twirl.ora", made) ||
      Offer<PFilterWave, PDialogWave>(filter, "Wave.ora", made) ||
      Offer<PFilterWind, PDialogWind>(filter, "Wind.ora", made) ||
      Offer<PFilterZigzag, PDialogZigzag>(filter, "Zigzag.ora", made);
  // Still empty when no entry matched or the matching dialog had no engine; the caller cannot tell
  // the two apart.
  return made;
}

}  // namespace Project
