// The Mezzotint plug-in: the filter class that the host's dispatcher makes for plug-in number 16.
#pragma once

#include "filters/common/preview_state.h"
#include "filters/mezzotint/mezzotint.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct MezzotintPlugin : PreviewStateOwner {
  static constexpr FilterNameParts kNames{
      .key = "MezzoTint", .shown = "Mezzotint", .prefsKey = "Mezzotint", .settings = kSharedSettings};
  static constexpr PreviewOptions kPreview{};

  static constexpr auto Main = MezzotintMain;
};

using PFilterMezzotint = FilterPlugin<MezzotintPlugin>;

}  // namespace Project
