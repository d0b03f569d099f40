// The De-Interlace plug-in: the filter class that the host's dispatcher makes for plug-in number 10.
#pragma once

#include "filters/deinterlace/deinterlace.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct DeinterlacePlugin {
  static constexpr FilterNameParts kNames{.key = "DeInterlace", .shown = "Deinterlace", .prefsKey = "Deinterlace"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = DeinterlaceMain;
};

using PFilterDeinterlace = FilterPlugin<DeinterlacePlugin>;

}  // namespace Project
