// The HSB/HSL plug-in: the filter class that the host's dispatcher makes for plug-in number 14.
#pragma once

#include <cstdint>

#include "filters/hsbhsl/hsbhsl.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct HSBHSLPlugin {
  static constexpr FilterNames kNames{
      "$$$/HSBHSLFilter/Process/Name=HSB/HSL",
      "$$$/private/HSBHSLFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LHSBHSL Filter^L2021^LLumenvale",
      "$$$/HSBHSLFilter/Prefs/FileName=HSBHSL Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    HsbHslMain(selector, record, data, result);
  }
};

using PFilterHSBHSL = FilterPlugin<HSBHSLPlugin>;

}  // namespace Project
