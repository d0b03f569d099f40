// The Smart Blur plug-in: the filter class that the host's dispatcher makes for plug-in number 23.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/smartblur/smart_blur.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct SmartBlurPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "SmartBlur", .shown = "Smart Blur", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::AsTheEngineSays};

  static constexpr auto Main = SmartBlurMain;
  static constexpr auto CurrentEngine = CurrentSmartBlurEngine;
};

using PFilterSmartBlur = FilterPlugin<SmartBlurPlugin>;

}  // namespace Project
