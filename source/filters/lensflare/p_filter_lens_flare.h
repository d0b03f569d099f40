// The Lens Flare plug-in: the filter class that the host's dispatcher makes for plug-in number 15.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/lensflare/lens_flare.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct LensFlarePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "LensFlare", .shown = "Lens Flare", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::Always};

  static constexpr auto Main = LensFlareMain;
  static constexpr auto CurrentEngine = CurrentLensFlareEngine;
};

using PFilterLensFlare = FilterPlugin<LensFlarePlugin>;

}  // namespace Project
