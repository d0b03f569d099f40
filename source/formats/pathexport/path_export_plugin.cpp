/*
 * Hands the host's export call, arguments untouched, to ExportPathsEntry, and supplies the names
 * that go with this export: preferences file, settings path and process name.
 */
#include "formats/pathexport/path_export_plugin.h"

#include "formats/pathexport/path_export.h"

namespace Project {

void PExportPathsToStrokecraft::Main(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data,
                                     std::int16_t* result) {
  ExportPathsEntry(selector, record, data, result);
}

// Both editions share the preferences file name; only the settings path depends on
// IsConsumerEdition, so each edition has its own path.
void PExportPathsToStrokecraft::GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) {
  fileName = "$$$/StkExportFilter/Prefs/FileName=StkExport Filter Prefs.lvp";
  settingsPath =
      IsConsumerEdition()
          ? "$$$/private/StkExportFilter/Prefs/RegPath/Quenlite=Software^LOrsel^LStkExport Filter^LQuenlite"
          : "$$$/private/StkExportFilter/Prefs/RegPath/Lumenvale=Software^LOrsel^LStkExport Filter^L2021^LLumenvale";
}

Tarvo::CString PExportPathsToStrokecraft::GetProcessName() const {
  return "$$$/StkExportFilter/Process/Name=Export Paths";
}

}  // namespace Project
