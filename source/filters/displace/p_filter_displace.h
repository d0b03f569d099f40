// The Displace plug-in: the filter class that the host's dispatcher makes for plug-in number 11.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/displace/displace.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct DisplacePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/DisplaceFilter/Process/Name=Displace",
      "$$$/private/DisplaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDisplace Filter^L2021^LLumenvale",
      "$$$/DisplaceFilter/Prefs/FileName=Displace Filter Prefs.lvp",
  };
  // The dialog has no preview.
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    DisplaceMain(selector, record, data, result);
  }
};

using PFilterDisplace = FilterPlugin<DisplacePlugin>;

}  // namespace Project
