// The Extrude plug-in: the filter class that the host's dispatcher makes for plug-in number 12.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/extrude/extrude.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ExtrudePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/ExtrudeFilter/Process/Name=Extrude",
      "$$$/private/ExtrudeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LExtrude Filter^L2021^LLumenvale",
      "$$$/ExtrudeFilter/Prefs/FileName=Extrude Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    ExtrudeMain(selector, record, data, result);
  }
};

using PFilterExtrude = FilterPlugin<ExtrudePlugin>;

}  // namespace Project
