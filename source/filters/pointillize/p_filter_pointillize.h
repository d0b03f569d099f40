// The Pointillize plug-in: the filter class that the host's dispatcher makes for plug-in number 20.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/pointillize/pointillize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct PointillizePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/PointillizeFilter/Process/Name=Pointillize",
      "$$$/private/PointillizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/PointillizeFilter/Prefs/FileName=Pointillize Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    PointillizeMain(selector, record, data, result);
  }
  static PointillizeEngine* CurrentEngine() { return CurrentPointillizeEngine(); }
};

using PFilterPointillize = FilterPlugin<PointillizePlugin>;

}  // namespace Project
