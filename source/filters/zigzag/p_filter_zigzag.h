// The ZigZag plug-in: the filter class that the host's dispatcher makes for plug-in number 29.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ZigzagPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/ZigzagFilter/Process/Name=ZigZag",
      "$$$/private/ZigzagFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/ZigzagFilter/Prefs/FileName=ZigZag Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    ZigzagMain(selector, record, data, result);
  }
  static ZigzagEngine* CurrentEngine() { return CurrentZigzagEngine(); }
};

using PFilterZigzag = FilterPlugin<ZigzagPlugin>;

}  // namespace Project
