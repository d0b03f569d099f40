// The Polar plug-in: the filter class that the host's dispatcher makes for plug-in number 21.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/polar/polar.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PolarPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Polar", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = PolarMain;
  static constexpr auto CurrentEngine = CurrentPolarEngine;
};

using PFilterPolar = FilterPlugin<PolarPlugin>;

}  // namespace Project
