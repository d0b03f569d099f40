/*
 * Passes the host's filter call straight to the Tiles engine and supplies the texts around it: the
 * process name, the place and file name of the preferences, and three blank about lines.
 */
#include "filters/tiles/p_filter_tiles.h"

#include "filters/tiles/tiles.h"

namespace Project {

void PFilterTiles::FilterMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data,
                              std::int16_t* result) {
  TilesMain(selector, record, data, result);
}

Tarvo::CString PFilterTiles::GetProcessName() const { return "$$$/TilesFilter/Process/Name=Tiles"; }

void PFilterTiles::GetPrefsNames(Tarvo::CString& settingsPath, Tarvo::CString& fileName) {
  settingsPath = "$$$/private/TilesFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LTiles Filter^L2021^LLumenvale";
  fileName = "$$$/TilesFilter/Prefs/FileName=Tiles Filter Prefs.lvp";
}

void PFilterTiles::GetAboutLines(Tarvo::CString& first, Tarvo::CString& second, Tarvo::CString& third) {
  // Blank strings replace whatever the caller had there.
  first = second = third = Tarvo::CString();
}

}  // namespace Project
