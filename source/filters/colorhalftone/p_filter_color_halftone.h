// The Color Halftone plug-in: the filter class that the host's dispatcher makes for plug-in number 7.
#pragma once

#include <cstdint>

#include "filters/colorhalftone/color_halftone.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ColorHalftonePlugin {
  static constexpr FilterNames kNames{
      "$$$/ColorHalftoneFilter/Process/Name=Color Halftone",
      "$$$/private/ColorHalftoneFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LColorHalftone Filter^L2021^LLumenvale",
      "$$$/ColorHalftoneFilter/Prefs/FileName=ColorHalftone Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    ColorHalftoneMain(selector, record, data, result);
  }
};

using PFilterColorHalftone = FilterPlugin<ColorHalftonePlugin>;

}  // namespace Project
