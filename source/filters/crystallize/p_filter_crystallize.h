// The Crystallize plug-in: the filter class that the host's dispatcher makes for plug-in number 9.
#pragma once

#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct CrystallizePlugin : PreviewStateOwner {
  static constexpr FilterNames kNames{
      "$$$/CrystallizeFilter/Process/Name=Crystallize",
      "$$$/private/CrystallizeFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L2021^LLumenvale",
      "$$$/CrystallizeFilter/Prefs/FileName=Crystallize Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.enginePreviewFlag = true, .scaled = ScaledPreview::Always};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    CrystallizeMain(selector, record, data, result);
  }
  static CrystallizeEngine* CurrentEngine() { return CurrentCrystallizeEngine(); }
};

using PFilterCrystallize = FilterPlugin<CrystallizePlugin>;

}  // namespace Project
