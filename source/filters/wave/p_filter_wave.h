// The Wave plug-in: the filter class that the host's dispatcher makes for plug-in number 27.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/wave/wave.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct WavePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/WaveFilter/Process/Name=Wave",
      "$$$/private/WaveFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LWave Filter^L2021^LLumenvale",
      "$$$/WaveFilter/Prefs/FileName=Wave Filter Prefs.lvp",
  };
  // The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    WaveMain(selector, record, data, result);
  }
};

using PFilterWave = FilterPlugin<WavePlugin>;

}  // namespace Project
