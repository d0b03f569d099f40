// The Wind plug-in: the filter class that the host's dispatcher makes for plug-in number 28.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/wind/wind.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct WindPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Wind", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = WindMain;
  static constexpr auto CurrentEngine = CurrentWindEngine;
};

using PFilterWind = FilterPlugin<WindPlugin>;

}  // namespace Project
