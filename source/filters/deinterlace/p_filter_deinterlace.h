// The De-Interlace plug-in: the filter class that the host's dispatcher makes for plug-in number 10.
#pragma once

#include <cstdint>

#include "filters/deinterlace/deinterlace.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct DeinterlacePlugin {
  static constexpr FilterNames kNames{
      "$$$/DeInterlaceFilter/Process/Name=Deinterlace",
      "$$$/private/DeinterlaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDeinterlace Filter^L2021^LLumenvale",
      "$$$/DeinterlaceFilter/Prefs/FileName=Deinterlace Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    DeinterlaceMain(selector, record, data, result);
  }
};

using PFilterDeinterlace = FilterPlugin<DeinterlacePlugin>;

}  // namespace Project
