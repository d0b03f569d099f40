// The Pointillize plug-in: the filter class that the host's dispatcher makes for plug-in number 20.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/pointillize/pointillize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PointillizePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Pointillize", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = PointillizeMain;
  static constexpr auto CurrentEngine = CurrentPointillizeEngine;
};

using PFilterPointillize = FilterPlugin<PointillizePlugin>;

}  // namespace Project
