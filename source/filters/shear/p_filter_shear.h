// The Shear plug-in: the filter class that the host's dispatcher makes for plug-in number 22.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct ShearPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/ShearFilter/Process/Name=Shear",
      "$$$/private/ShearFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LShear Filter^L2021^LLumenvale",
      "$$$/ShearFilter/Prefs/FileName=Shear Filter Prefs.lvp",
  };
  // The dialog shows its own reduced whole image, so the filter offers no scaled preview and no preview-run flag.
  static constexpr PreviewOptions kPreview{};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    ShearMain(selector, record, data, result);
  }
};

using PFilterShear = FilterPlugin<ShearPlugin>;

}  // namespace Project
