// The Color Halftone plug-in: the filter class that the host's dispatcher makes for plug-in number 7.
#pragma once

#include "filters/colorhalftone/color_halftone.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ColorHalftonePlugin {
  static constexpr FilterNameParts kNames{.key = "ColorHalftone", .shown = "Color Halftone"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = ColorHalftoneMain;
};

using PFilterColorHalftone = FilterPlugin<ColorHalftonePlugin>;

}  // namespace Project
