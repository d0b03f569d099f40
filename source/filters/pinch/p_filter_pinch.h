// The Pinch plug-in: the filter class that the host's dispatcher makes for plug-in number 19.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PinchPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Pinch"};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = PinchMain;
  static constexpr auto CurrentEngine = CurrentPinchEngine;
};

using PFilterPinch = FilterPlugin<PinchPlugin>;

}  // namespace Project
