// The Crop and Straighten Photos plug-in: the filter class that the host's dispatcher makes for plug-in number 8.
// It changes no pixels and has no dialog; it hands every selector to the classic routine.
#pragma once

#include <cstdint>

#include "cropphotos/crop_photos_main.h"
#include "host/bases/filter_plugin.h"

namespace Project {

struct CropPhotosPlugin {
  // The settings path is made in PrefsNames.
  static constexpr FilterNames kNames{
      "$$$/CropPhotosFilter/Process/Name=CropPhotos",
      nullptr,
      "$$$/CropPhotosFilter/Prefs/FileName=CropPhotos Filter Prefs.lvp",
  };
  static constexpr PreviewOptions kPreview{.scaled = ScaledPreview::Always};

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    CropPhotos::CropPhotosMain(selector, record, data, result);
  }
  // The settings folder is the shared "Tarvo Filter" one, not the plug-in's own, and the consumer edition's own.
  static void PrefsNames(PFilter& filter, Tarvo::CString& settingsPath, Tarvo::CString& fileName);
};

using PFilterCropPhotos = FilterPlugin<CropPhotosPlugin>;

}  // namespace Project
