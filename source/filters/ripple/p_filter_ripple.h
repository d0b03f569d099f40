// The Ripple plug-in: the filter class that the host's dispatcher makes for plug-in number 18.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/ripple/ripple.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct RipplePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Ripple", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = RippleMain;
  static constexpr auto CurrentEngine = CurrentRippleEngine;
};

using PFilterRipple = FilterPlugin<RipplePlugin>;

}  // namespace Project
