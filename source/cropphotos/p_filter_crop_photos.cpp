/*
 * Picks the settings path by edition and uses one file name for both.
 */
#include "cropphotos/p_filter_crop_photos.h"

namespace Project {

void CropPhotosPlugin::PrefsNames(PFilter& filter, Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  if (filter.IsConsumerEdition()) {
    settingsPath = "$$$/private/CropPhotosFilter/Prefs/RegPath/Quenlite=Software^LOrsel^LTarvo Filter^LQuenlite";
    settingsPath.Localize();
  } else {
    settingsPath = "$$$/private/CropPhotosFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTarvo Filter^L";
    settingsPath.Localize();
    // Appended after Localize, so these parts stay as written whatever the localised path is.
    settingsPath.Append("2021");
    settingsPath.Append("^LLumenvale");
  }
  fileName = CropPhotosPlugin::kNames.prefsFile;
}

}  // namespace Project
