// The Smart Blur plug-in: the filter class that the host's dispatcher makes for plug-in number 23.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/smartblur/smart_blur.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct SmartBlurPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/SmartBlurFilter/Process/Name=Smart Blur",
      "$$$/private/SmartBlurFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/SmartBlurFilter/Prefs/FileName=SmartBlur Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    SmartBlurMain(selector, record, data, result);
  }
  static SmartBlurEngine* CurrentEngine() { return CurrentSmartBlurEngine(); }
};

using PFilterSmartBlur = FilterPlugin<SmartBlurPlugin>;

}  // namespace Project
