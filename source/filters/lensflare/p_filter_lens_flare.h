// The Lens Flare plug-in: the filter class that the host's dispatcher makes for plug-in number 15.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct LensFlarePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/LensFlareFilter/Process/Name=Lens Flare",
      "$$$/private/LensFlareFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/LensFlareFilter/Prefs/FileName=LensFlare Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::Always};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    LensFlareMain(selector, record, data, result);
  }
  static LensFlareEngine* CurrentEngine() { return CurrentLensFlareEngine(); }
};

using PFilterLensFlare = FilterPlugin<LensFlarePlugin>;

}  // namespace Project
