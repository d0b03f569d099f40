// The Twirl plug-in: the filter class that the host's dispatcher makes for plug-in number 26.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/twirl/twirl.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct TwirlPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Twirl"};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = TwirlMain;
  static constexpr auto CurrentEngine = CurrentTwirlEngine;
};

using PFilterTwirl = FilterPlugin<TwirlPlugin>;

}  // namespace Project
