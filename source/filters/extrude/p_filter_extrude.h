// The Extrude plug-in: the filter class that the host's dispatcher makes for plug-in number 12.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/extrude/extrude.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ExtrudePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Extrude"};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = ExtrudeMain;
};

using PFilterExtrude = FilterPlugin<ExtrudePlugin>;

}  // namespace Project
