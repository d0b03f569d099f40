// The Fibers plug-in: the filter class that the host's dispatcher makes for plug-in number 13.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/fibers/fibers.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct FibersPlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/FibersFilter/Process/Name=Fibers",
      "$$$/private/FibersFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/FibersFilter/Prefs/FileName=Fibers Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    FibersMain(selector, record, data, result);
  }
  static FibersEngine* CurrentEngine() { return CurrentFibersEngine(); }
};

using PFilterFibers = FilterPlugin<FibersPlugin>;

}  // namespace Project
