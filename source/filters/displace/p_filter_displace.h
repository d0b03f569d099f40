// The Displace plug-in: the filter class that the host's dispatcher makes for plug-in number 11.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/displace/displace.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct DisplacePlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{.key = "Displace"};
  // The dialog has no preview.
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = DisplaceMain;
};

using PFilterDisplace = FilterPlugin<DisplacePlugin>;

}  // namespace Project
