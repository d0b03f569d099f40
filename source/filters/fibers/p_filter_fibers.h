// The Fibers plug-in: the filter class that the host's dispatcher makes for plug-in number 13.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/fibers/fibers.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct FibersPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Fibers", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true};

  static constexpr auto Main = FibersMain;
  static constexpr auto CurrentEngine = CurrentFibersEngine;
};

using PFilterFibers = FilterPlugin<FibersPlugin>;

}  // namespace Project
