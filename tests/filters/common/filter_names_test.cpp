// The names each filter gives the host: the process name and the preferences' settings path and file name, which
// the host localizes and under which users' settings are kept, so not a byte of them may move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "filters/colorhalftone/p_filter_color_halftone.h"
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

// Compares the three names that each of 22 filters reports with literal copies written out in a
// table. NamesOf makes a filter, asks it for its names and returns them as plain strings, and the
// same struct holds the expected values, so the loop at the end only compares field by field.
// Nothing is derived from the filter's class name, because the real names do not follow one
// pattern. A deliberate change to a name therefore has to be made in the table as well, and a new
// filter needs a row of its own.
struct Names {
  // Kept in the raw form, with the key before the equals sign and the text after it, so a change
  // to either half is noticed.
  std::string process;
  // Eleven of the filters share the text after the equals sign, with "Tarvo Filter" in it, and
  // differ only in the key. Crystallize and Wind are two of them.
  std::string settingsPath;
  // Differs from filter to filter even where the settings path text is shared.
  std::string prefsFile;
};

// The filter type is given explicitly, as in NamesOf<PFilterWave>(), since there is no argument to
// deduce it from. The type must be default-constructible and let its name getters be called from
// outside.
template <class Filter>
Names NamesOf() {
  // The filter lives only until this function returns, so the table never holds 22 filters at
  // once.
  const auto filter = std::make_unique<Filter>();
  Tarvo::CString settingsPath;
  Tarvo::CString prefsFile;
  // Both strings are filled in by the call, settings path first and file name second. A filter
  // that swapped them would fail both comparisons.
  filter->GetPrefsNames(settingsPath, prefsFile);
  // The results are std::string copies, so they stay valid after the filter and the two local
  // strings are gone. The order must match the fields of Names, because the braces fill them by
  // position.
  return {filter->GetProcessName().ToNative(), settingsPath.ToNative(), prefsFile.ToNative()};
}

TEST(FilterPluginNames, EveryFilterGivesItsOwnProcessAndPreferencesNames) {
  // In each pair the first half is what the filter reports and the second what is expected.
  // Spelling varies within a row and has to be kept: Deinterlace has "DeInterlaceFilter" in the
  // process key but "DeinterlaceFilter" in the other two, Mezzotint has "MezzoTintFilter" beside
  // "MezzotintFilter", and HSB/HSL loses its slash outside the process name. In the first row the
  // settings path is split over two literals that the compiler joins, so the space that ends the
  // first one is part of the name.
  const std::pair<Names, Names> cases[] = {
      {NamesOf<PFilterColorHalftone>(),
       {"$$$/ColorHalftoneFilter/Process/Name=Color Halftone",
        "$$$/private/ColorHalftoneFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LColorHalftone "
        "Filter^L2021^LLumenvale",
        "$$$/ColorHalftoneFilter/Prefs/FileName=ColorHalftone Filter Prefs.lvp"}},
      {NamesOf<PFilterCrystallize>(),
       {"$$$/CrystallizeFilter/Process/Name=Crystallize",
        "$$$/private/CrystallizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/CrystallizeFilter/Prefs/FileName=Crystallize Filter Prefs.lvp"}},
      {NamesOf<PFilterDeinterlace>(),
       {"$$$/DeInterlaceFilter/Process/Name=Deinterlace",
        "$$$/private/DeinterlaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDeinterlace Filter^L2021^LLumenvale",
        "$$$/DeinterlaceFilter/Prefs/FileName=Deinterlace Filter Prefs.lvp"}},
      {NamesOf<PFilterDisplace>(),
       {"$$$/DisplaceFilter/Process/Name=Displace",
        "$$$/private/DisplaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDisplace Filter^L2021^LLumenvale",
        "$$$/DisplaceFilter/Prefs/FileName=Displace Filter Prefs.lvp"}},
      {NamesOf<PFilterExtrude>(),
       {"$$$/ExtrudeFilter/Process/Name=Extrude",
        "$$$/private/ExtrudeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LExtrude Filter^L2021^LLumenvale",
        "$$$/ExtrudeFilter/Prefs/FileName=Extrude Filter Prefs.lvp"}},
      {NamesOf<PFilterFibers>(),
       {"$$$/FibersFilter/Process/Name=Fibers",
        "$$$/private/FibersFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/FibersFilter/Prefs/FileName=Fibers Filter Prefs.lvp"}},
      {NamesOf<PFilterHSBHSL>(),
       {"$$$/HSBHSLFilter/Process/Name=HSB/HSL",
        "$$$/private/HSBHSLFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LHSBHSL Filter^L2021^LLumenvale",
        "$$$/HSBHSLFilter/Prefs/FileName=HSBHSL Filter Prefs.lvp"}},
      {NamesOf<PFilterLensFlare>(),
       {"$$$/LensFlareFilter/Process/Name=Lens Flare",
        "$$$/private/LensFlareFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/LensFlareFilter/Prefs/FileName=LensFlare Filter Prefs.lvp"}},
      {NamesOf<PFilterMezzotint>(),
       {"$$$/MezzoTintFilter/Process/Name=Mezzotint",
        "$$$/private/MezzotintFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/MezzotintFilter/Prefs/FileName=Mezzotint Filter Prefs.lvp"}},
      {NamesOf<PFilterPinch>(),
       {"$$$/PinchFilter/Process/Name=Pinch",
        "$$$/private/PinchFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LPinch Filter^L2021^LLumenvale",
        "$$$/PinchFilter/Prefs/FileName=Pinch Filter Prefs.lvp"}},
      {NamesOf<PFilterPointillize>(),
       {"$$$/PointillizeFilter/Process/Name=Pointillize",
        "$$$/private/PointillizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/PointillizeFilter/Prefs/FileName=Pointillize Filter Prefs.lvp"}},
      {NamesOf<PFilterPolar>(),
       {"$$$/PolarFilter/Process/Name=Polar",
        "$$$/private/PolarFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/PolarFilter/Prefs/FileName=Polar Filter Prefs.lvp"}},
      {NamesOf<PFilterRadialBlur>(),
       {"$$$/RadialBlurFilter/Process/Name=Radial Blur",
        "$$$/private/RadialBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LRadialBlur Filter^L2021^LLumenvale",
        "$$$/RadialBlurFilter/Prefs/FileName=RadialBlur Filter Prefs.lvp"}},
      {NamesOf<PFilterRipple>(),
       {"$$$/RippleFilter/Process/Name=Ripple",
        "$$$/private/RippleFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/RippleFilter/Prefs/FileName=Ripple Filter Prefs.lvp"}},
      {NamesOf<PFilterShear>(),
       {"$$$/ShearFilter/Process/Name=Shear",
        "$$$/private/ShearFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LShear Filter^L2021^LLumenvale",
        "$$$/ShearFilter/Prefs/FileName=Shear Filter Prefs.lvp"}},
      {NamesOf<PFilterSmartBlur>(),
       {"$$$/SmartBlurFilter/Process/Name=Smart Blur",
        "$$$/private/SmartBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/SmartBlurFilter/Prefs/FileName=SmartBlur Filter Prefs.lvp"}},
      {NamesOf<PFilterSpherize>(),
       {"$$$/SpherizeFilter/Process/Name=Spherize",
        "$$$/private/SpherizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/SpherizeFilter/Prefs/FileName=Spherize Filter Prefs.lvp"}},
      {NamesOf<PFilterTiles>(),
       {"$$$/TilesFilter/Process/Name=Tiles",
        "$$$/private/TilesFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTiles Filter^L2021^LLumenvale",
        "$$$/TilesFilter/Prefs/FileName=Tiles Filter Prefs.lvp"}},
      {NamesOf<PFilterTwirl>(),
       {"$$$/TwirlFilter/Process/Name=Twirl",
        "$$$/private/TwirlFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTwirl Filter^L2021^LLumenvale",
        "$$$/TwirlFilter/Prefs/FileName=Twirl Filter Prefs.lvp"}},
      {NamesOf<PFilterWave>(),
       {"$$$/WaveFilter/Process/Name=Wave",
        "$$$/private/WaveFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LWave Filter^L2021^LLumenvale",
        "$$$/WaveFilter/Prefs/FileName=Wave Filter Prefs.lvp"}},
      {NamesOf<PFilterWind>(),
       {"$$$/WindFilter/Process/Name=Wind",
        "$$$/private/WindFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/WindFilter/Prefs/FileName=Wind Filter Prefs.lvp"}},
      {NamesOf<PFilterZigzag>(),
       {"$$$/ZigzagFilter/Process/Name=ZigZag",
        "$$$/private/ZigzagFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
        "$$$/ZigzagFilter/Prefs/FileName=ZigZag Filter Prefs.lvp"}},
  };
  // Bound by reference, so the strings are not copied. The checks do not stop the test, so one run
  // lists every name that differs.
  for (const auto& [made, expected] : cases) {
    // Needs no label, because a failure prints both process names and so shows which filter it is.
    EXPECT_EQ(made.process, expected.process);
    // The expected process name labels the failure. The path alone could mislead, since many rows
    // end in the same text.
    EXPECT_EQ(made.settingsPath, expected.settingsPath) << expected.process;
    EXPECT_EQ(made.prefsFile, expected.prefsFile) << expected.process;
  }
}

}  // namespace
}  // namespace Project
