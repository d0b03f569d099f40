// The Twirl plug-in: the filter class that the host's dispatcher makes for plug-in number 26.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct TwirlPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/TwirlFilter/Process/Name=Twirl",
      "$$$/private/TwirlFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTwirl Filter^L2021^LLumenvale",
      "$$$/TwirlFilter/Prefs/FileName=Twirl Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    TwirlMain(selector, record, data, result);
  }
  static TwirlEngine* CurrentEngine() { return CurrentTwirlEngine(); }
};

using PFilterTwirl = FilterPlugin<TwirlPlugin>;

}  // namespace Project
