// The Spherize plug-in: the filter class that the host's dispatcher makes for plug-in number 24.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/spherize/spherize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct SpherizePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Spherize", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = SpherizeMain;
  static constexpr auto CurrentEngine = CurrentSpherizeEngine;
};

using PFilterSpherize = FilterPlugin<SpherizePlugin>;

}  // namespace Project
