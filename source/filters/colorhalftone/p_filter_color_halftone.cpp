/*
 * Forwards the host's calls to the Color Halftone engine and supplies the fixed texts that name
 * its process and its preferences.
 */
#include "filters/colorhalftone/p_filter_color_halftone.h"

#include "filters/colorhalftone/color_halftone.h"

namespace Project {

void PFilterColorHalftone::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                      std::int16_t* result) {
  // The arguments pass through unchanged and nothing is kept here, so state between calls has to
  // live behind `data` or in the engine.
  ColorHalftoneMain(selector, record, data, result);
}

Tarvo::CString PFilterColorHalftone::GetProcessName() const {
  return "$$$/ColorHalftoneFilter/Process/Name=Color Halftone";
}

void PFilterColorHalftone::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath =
      "$$$/private/ColorHalftoneFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LColorHalftone Filter^L2021^LLumenvale";
  fileName = "$$$/ColorHalftoneFilter/Prefs/FileName=ColorHalftone Filter Prefs.lvp";
}

void PFilterColorHalftone::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  // Assigning empty strings overwrites whatever the caller left in all three.
  first = second = third = Tarvo::CString();
}

}  // namespace Project
