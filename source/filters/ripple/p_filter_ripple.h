// The Ripple plug-in: the filter class that the host's dispatcher makes for plug-in number 18.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/ripple/ripple.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct RipplePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/RippleFilter/Process/Name=Ripple",
      "$$$/private/RippleFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/RippleFilter/Prefs/FileName=Ripple Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    RippleMain(selector, record, data, result);
  }
  static RippleEngine* CurrentEngine() { return CurrentRippleEngine(); }
};

using PFilterRipple = FilterPlugin<RipplePlugin>;

}  // namespace Project
