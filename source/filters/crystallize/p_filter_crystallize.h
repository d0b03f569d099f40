// The Crystallize plug-in: the filter class that the host's dispatcher makes for plug-in number 9.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct CrystallizePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Crystallize", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::Always};

  static constexpr auto Main = CrystallizeMain;
  static constexpr auto CurrentEngine = CurrentCrystallizeEngine;
};

using PFilterCrystallize = FilterPlugin<CrystallizePlugin>;

}  // namespace Project
