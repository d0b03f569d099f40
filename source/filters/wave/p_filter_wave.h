// The Wave plug-in: the filter class that the host's dispatcher makes for plug-in number 27.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct WavePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Wave"};
  // The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = WaveMain;
};

using PFilterWave = FilterPlugin<WavePlugin>;

}  // namespace Project
