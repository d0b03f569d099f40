// The Radial Blur plug-in: the filter class that the host's dispatcher makes for plug-in number 17.
#pragma once

#include <cstdint>

#include "filters/radialblur/radial_blur.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct RadialBlurPlugin {
  static constexpr FilterNames kNames{
      "$$$/RadialBlurFilter/Process/Name=Radial Blur",
      "$$$/private/RadialBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LRadialBlur Filter^L2021^LLumenvale",
      "$$$/RadialBlurFilter/Prefs/FileName=RadialBlur Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    RadialBlurMain(selector, record, data, result);
  }
};

using PFilterRadialBlur = FilterPlugin<RadialBlurPlugin>;

}  // namespace Project
