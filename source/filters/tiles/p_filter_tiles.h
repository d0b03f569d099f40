// The Tiles plug-in: the filter class that the host's dispatcher makes for plug-in number 25.
#pragma once

#include <cstdint>

#include "filters/tiles/tiles.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct TilesPlugin {
  static constexpr FilterNames kNames{
      "$$$/TilesFilter/Process/Name=Tiles",
      "$$$/private/TilesFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTiles Filter^L2021^LLumenvale",
      "$$$/TilesFilter/Prefs/FileName=Tiles Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    TilesMain(selector, record, data, result);
  }
};

using PFilterTiles = FilterPlugin<TilesPlugin>;

}  // namespace Project
