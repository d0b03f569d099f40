// The Wind plug-in: the filter class that the host's dispatcher makes for plug-in number 28.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/wind/wind.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct WindPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/WindFilter/Process/Name=Wind",
      "$$$/private/WindFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/WindFilter/Prefs/FileName=Wind Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    WindMain(selector, record, data, result);
  }
  static WindEngine* CurrentEngine() { return CurrentWindEngine(); }
};

using PFilterWind = FilterPlugin<WindPlugin>;

}  // namespace Project
