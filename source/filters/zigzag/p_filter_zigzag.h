// The ZigZag plug-in: the filter class that the host's dispatcher makes for plug-in number 29.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ZigzagPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{
      .key = "Zigzag", .shown = "ZigZag", .settings = kSharedSettings, .file = "ZigZag"};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = ZigzagMain;
  static constexpr auto CurrentEngine = CurrentZigzagEngine;
};

using PFilterZigzag = FilterPlugin<ZigzagPlugin>;

}  // namespace Project
