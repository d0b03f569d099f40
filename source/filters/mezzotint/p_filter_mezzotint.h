// The Mezzotint plug-in: the filter class that the host's dispatcher makes for plug-in number 16.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/mezzotint/mezzotint.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct MezzotintPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/MezzoTintFilter/Process/Name=Mezzotint",
      "$$$/private/MezzotintFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/MezzotintFilter/Prefs/FileName=Mezzotint Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    MezzotintMain(selector, record, data, result);
  }
};

using PFilterMezzotint = FilterPlugin<MezzotintPlugin>;

}  // namespace Project
