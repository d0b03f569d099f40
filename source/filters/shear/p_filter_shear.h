// The Shear plug-in: the filter class that the host's dispatcher makes for plug-in number 22.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ShearPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Shear"};
  // The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = ShearMain;
};

using PFilterShear = FilterPlugin<ShearPlugin>;

}  // namespace Project
