// The three factories by plug-in number, one line for each plug-in class, and their installation in the
// dispatchers at load time. A number without a line yields null; the dispatchers refuse it cleanly.
#include <cstdint>

#include "module/factories.h"

#include "cropphotos/p_filter_crop_photos.h"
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
#include "formats/bmp/bmp_plugin.h"
#include "formats/iff/iff_plugin.h"
#include "formats/openexr/exr_plugin.h"
#include "formats/pathexport/path_export_plugin.h"
#include "formats/targa/targa_plugin.h"
#include "host/plugin/plugin_factories.h"

namespace Tarvo {

Tarvo::CLumenvaleFormat* MakeFormatPlugin(std::int32_t number) {
  switch (number) {
    case 0:
      return new Project::PFormatBMP;
    case 2:
      return new Project::PFormatAIFF;
    case 3:
      return new Project::PFormatOpenEXR;
    case 5:
      return new Project::PFormatTarga;
    default:
      return nullptr;
  }
}

Tarvo::CLumenvaleFilter* MakeFilterPlugin(std::int32_t number) {
  switch (number) {
    case 7:
      return new Project::PFilterColorHalftone;
    case 8:
      return new Project::PFilterCropPhotos;
    case 9:
      return new Project::PFilterCrystallize;
    case 10:
      return new Project::PFilterDeinterlace;
    case 11:
      return new Project::PFilterDisplace;
    case 12:
      return new Project::PFilterExtrude;
    case 13:
      return new Project::PFilterFibers;
    case 14:
      return new Project::PFilterHSBHSL;
    case 15:
      return new Project::PFilterLensFlare;
    case 16:
      return new Project::PFilterMezzotint;
    case 17:
      return new Project::PFilterRadialBlur;
    case 18:
      return new Project::PFilterRipple;
    case 19:
      return new Project::PFilterPinch;
    case 20:
      return new Project::PFilterPointillize;
    case 21:
      return new Project::PFilterPolar;
    case 22:
      return new Project::PFilterShear;
    case 23:
      return new Project::PFilterSmartBlur;
    case 24:
      return new Project::PFilterSpherize;
    case 25:
      return new Project::PFilterTiles;
    case 26:
      return new Project::PFilterTwirl;
    case 27:
      return new Project::PFilterWave;
    case 28:
      return new Project::PFilterWind;
    case 29:
      return new Project::PFilterZigzag;
    default:
      return nullptr;
  }
}

Tarvo::CLumenvaleExport* MakeExportPlugin(std::int32_t number) {
  switch (number) {
    case 30:
      return new Project::PExportPathsToStrokecraft;
    default:
      return nullptr;
  }
}

}  // namespace Tarvo

namespace {

[[maybe_unused]] const bool gFactoriesInstalled = []() noexcept {
  Tarvo::InstallPluginFactories({&Tarvo::MakeFormatPlugin, &Tarvo::MakeFilterPlugin, &Tarvo::MakeExportPlugin});
  return true;
}();

}  // namespace
