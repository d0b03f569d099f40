// The Tiles plug-in: the filter class that the host's dispatcher makes for plug-in number 25.
#pragma once

#include "filters/tiles/tiles.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct TilesPlugin {
  static constexpr FilterNameParts kNames{.key = "Tiles"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = TilesMain;
};

using PFilterTiles = FilterPlugin<TilesPlugin>;

}  // namespace Project
