// The Pinch plug-in: the filter class that the host's dispatcher makes for plug-in number 19.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PinchPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/PinchFilter/Process/Name=Pinch",
      "$$$/private/PinchFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LPinch Filter^L2021^LLumenvale",
      "$$$/PinchFilter/Prefs/FileName=Pinch Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    PinchMain(selector, record, data, result);
  }
  static PinchEngine* CurrentEngine() { return CurrentPinchEngine(); }
};

using PFilterPinch = FilterPlugin<PinchPlugin>;

}  // namespace Project
