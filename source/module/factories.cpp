// The three factories by plug-in number, one line for each plug-in class named by its entry, and their installation in
// the dispatchers at load time. A number without a line yields null; the dispatchers refuse it cleanly.
#include <cstdint>
#include <memory>

#include "module/factories.h"

#include "abi/entry.h"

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

// Maps a format's number to a newly built object that the caller owns. The labels take their
// numbers from the entry names through abi::PluginNumber, which has to work at compile time
// because case labels must be constants. Two names with the same number would not compile, since a
// switch cannot hold a label twice.
std::unique_ptr<Tarvo::CLumenvaleFormat> MakeFormatPlugin(std::int32_t number) {
  switch (number) {
    case abi::PluginNumber("BMP"):
      return std::make_unique<Project::PFormatBMP>();
    case abi::PluginNumber("AIFF"):
      return std::make_unique<Project::PFormatAIFF>();
    case abi::PluginNumber("OpenEXR"):
      return std::make_unique<Project::PFormatOpenEXR>();
    case abi::PluginNumber("Targa"):
      return std::make_unique<Project::PFormatTarga>();
    default:
      // Null is an ordinary answer: of the seven format numbers 0 to 6 only four have a case
      // above, so three of them end here.
      return nullptr;
  }
}

// Works as MakeFormatPlugin does, with 23 cases for the 23 numbers from 7 to 29. A filter that has
// a number but no case still compiles and yields null when it is called. Each return converts a
// pointer to the concrete class into one to the base class, which needs the full class definition
// and so the filter's header above.
std::unique_ptr<Tarvo::CLumenvaleFilter> MakeFilterPlugin(std::int32_t number) {
  switch (number) {
    case abi::PluginNumber("ColorHalftone"):
      return std::make_unique<Project::PFilterColorHalftone>();
    case abi::PluginNumber("CropPhotos"):
      return std::make_unique<Project::PFilterCropPhotos>();
    case abi::PluginNumber("Crystallize"):
      return std::make_unique<Project::PFilterCrystallize>();
    case abi::PluginNumber("Deinterlace"):
      return std::make_unique<Project::PFilterDeinterlace>();
    case abi::PluginNumber("Displace"):
      return std::make_unique<Project::PFilterDisplace>();
    case abi::PluginNumber("Extrude"):
      return std::make_unique<Project::PFilterExtrude>();
    case abi::PluginNumber("Fibers"):
      return std::make_unique<Project::PFilterFibers>();
    // The label follows the entry's spelling, which can differ from that of the class: Hsbhsl
    // makes PFilterHSBHSL, and ZigZag makes PFilterZigzag.
    case abi::PluginNumber("Hsbhsl"):
      return std::make_unique<Project::PFilterHSBHSL>();
    case abi::PluginNumber("LensFlare"):
      return std::make_unique<Project::PFilterLensFlare>();
    case abi::PluginNumber("Mezzotint"):
      return std::make_unique<Project::PFilterMezzotint>();
    // The order of the cases has no effect, as each label carries its own number.
    case abi::PluginNumber("RadialBlur"):
      return std::make_unique<Project::PFilterRadialBlur>();
    case abi::PluginNumber("Ripple"):
      return std::make_unique<Project::PFilterRipple>();
    case abi::PluginNumber("Pinch"):
      return std::make_unique<Project::PFilterPinch>();
    case abi::PluginNumber("Pointillize"):
      return std::make_unique<Project::PFilterPointillize>();
    case abi::PluginNumber("Polar"):
      return std::make_unique<Project::PFilterPolar>();
    case abi::PluginNumber("Shear"):
      return std::make_unique<Project::PFilterShear>();
    case abi::PluginNumber("SmartBlur"):
      return std::make_unique<Project::PFilterSmartBlur>();
    case abi::PluginNumber("Spherize"):
      return std::make_unique<Project::PFilterSpherize>();
    case abi::PluginNumber("Tiles"):
      return std::make_unique<Project::PFilterTiles>();
    case abi::PluginNumber("Twirl"):
      return std::make_unique<Project::PFilterTwirl>();
    case abi::PluginNumber("Wave"):
      return std::make_unique<Project::PFilterWave>();
    case abi::PluginNumber("Wind"):
      return std::make_unique<Project::PFilterWind>();
    case abi::PluginNumber("ZigZag"):
      return std::make_unique<Project::PFilterZigzag>();
    default:
      return nullptr;
  }
}

// Knows a single number; any other, a format's or a filter's included, gives null.
std::unique_ptr<Tarvo::CLumenvaleExport> MakeExportPlugin(std::int32_t number) {
  switch (number) {
    case abi::PluginNumber("StrokecraftExport"):
      return std::make_unique<Project::PExportPathsToStrokecraft>();
    default:
      return nullptr;
  }
}

}  // namespace Tarvo

namespace {

// Initialising this constant runs the installation as the module loads. Only function pointers are
// handed over, so no plug-in object is built yet. The lambda is noexcept, so an exception inside
// it would end the process instead of unwinding into the loader. Nothing reads the flag, hence the
// attribute.
[[maybe_unused]] const bool gFactoriesInstalled = []() noexcept {
  // The order must follow the fields of PluginFactories: format, filter, export. The three pointer
  // types differ in what they return, so a swapped pair does not compile.
  Tarvo::InstallPluginFactories({&Tarvo::MakeFormatPlugin, &Tarvo::MakeFilterPlugin, &Tarvo::MakeExportPlugin});
  return true;
}();

}  // namespace
