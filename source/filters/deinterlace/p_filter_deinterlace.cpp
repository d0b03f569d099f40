/*
 * Connects the De-Interlace plug-in class to its engine and texts: FilterMain passes each call
 * unchanged to DeinterlaceMain, and the other methods supply the process name, the preference
 * names and the about lines.
 */
#include "filters/deinterlace/p_filter_deinterlace.h"

#include "filters/deinterlace/deinterlace.h"

namespace Project {

void PFilterDeinterlace::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                                    std::int16_t* result) {
  DeinterlaceMain(selector, record, data, result);
}

Tarvo::CString PFilterDeinterlace::GetProcessName() const { return "$$$/DeInterlaceFilter/Process/Name=Deinterlace"; }

void PFilterDeinterlace::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath =
      "$$$/private/DeinterlaceFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LDeinterlace Filter^L2021^LLumenvale";
  fileName = "$$$/DeinterlaceFilter/Prefs/FileName=Deinterlace Filter Prefs.lvp";
}

void PFilterDeinterlace::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  // All three lines become empty strings, so no about text comes from here.
  first = second = third = Tarvo::CString();
}

}  // namespace Project
