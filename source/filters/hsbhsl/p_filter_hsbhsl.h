// The HSB/HSL plug-in: the filter class that the host's dispatcher makes for plug-in number 14.
#pragma once

#include "filters/hsbhsl/hsbhsl.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct HSBHSLPlugin {
  static constexpr FilterNameParts kNames{.key = "HSBHSL", .shown = "HSB/HSL"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = HsbHslMain;
};

using PFilterHSBHSL = FilterPlugin<HSBHSLPlugin>;

}  // namespace Project
