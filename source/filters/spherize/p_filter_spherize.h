// The Spherize plug-in: the filter class that the host's dispatcher makes for plug-in number 24.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/spherize/spherize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct SpherizePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/SpherizeFilter/Process/Name=Spherize",
      "$$$/private/SpherizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/SpherizeFilter/Prefs/FileName=Spherize Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    SpherizeMain(selector, record, data, result);
  }
  static SpherizeEngine* CurrentEngine() { return CurrentSpherizeEngine(); }
};

using PFilterSpherize = FilterPlugin<SpherizePlugin>;

}  // namespace Project
