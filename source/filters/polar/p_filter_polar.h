// The Polar plug-in: the filter class that the host's dispatcher makes for plug-in number 21.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/polar/polar.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PolarPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/PolarFilter/Process/Name=Polar",
      "$$$/private/PolarFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/PolarFilter/Prefs/FileName=Polar Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    PolarMain(selector, record, data, result);
  }
  static PolarEngine* CurrentEngine() { return CurrentPolarEngine(); }
};

using PFilterPolar = FilterPlugin<PolarPlugin>;

}  // namespace Project
