#include "cropphotos/p_filter_crop_photos.h"

#include "cropphotos/crop_photos_main.h"

namespace Project {

PFilterCropPhotos::~PFilterCropPhotos() = default;

void PFilterCropPhotos::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                   std::int16_t* result) {
  CropPhotos::CropPhotosMain(selector, record, data, result);
}

Tarvo::CString PFilterCropPhotos::GetProcessName() const { return "$$$/CropPhotosFilter/Process/Name=CropPhotos"; }

// The settings folder is the shared "Tarvo Filter" one, not the plug-in's own.
void PFilterCropPhotos::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  if (IsConsumerEdition()) {
    settingsPath = "$$$/private/CropPhotosFilter/Prefs/RegPath/Quenlite=Software^LOrsel^LTarvo Filter^LQuenlite";
    settingsPath.Localize();
  } else {
    settingsPath = "$$$/private/CropPhotosFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L";
    settingsPath.Localize();
    settingsPath.Append("2021");
    settingsPath.Append("^LLumenvale");
  }
  fileName = "$$$/CropPhotosFilter/Prefs/FileName=CropPhotos Filter Prefs.lvp";
}

void PFilterCropPhotos::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  first = second = third = Tarvo::CString();
}

}  // namespace Project
