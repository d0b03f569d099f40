#include "host/bases/p_export.h"

#include "framework/core/files/vol_entry.h"
#include "host/dialogs/dialog_provider.h"
#include "host/prefs/prefs_store.h"

namespace Project {

namespace {

PExport* gCurrentExport = nullptr;

}  // namespace

PExport* GetCurrentExport() { return gCurrentExport; }

PExport::PExport() { gCurrentExport = this; }

PExport::~PExport() {
  if (gCurrentExport == this) gCurrentExport = nullptr;
}

bool PExport::RunMain(Tarvo::ExportSelector selector) {
  std::int16_t result = 0;
  Main(static_cast<std::int16_t>(selector), GetExportRecord(), GetDataSlot(), &result);
  return result == 0;
}

bool PExport::PrepareStep() { return RunMain(Tarvo::ExportSelector::Prepare); }

bool PExport::StartStep() { return RunMain(Tarvo::ExportSelector::Start); }

bool PExport::ContinueStep() { return RunMain(Tarvo::ExportSelector::Continue); }

void PExport::FinishStep() { RunMain(Tarvo::ExportSelector::Finish); }

Tarvo::PluginPrefs& PExport::LoadOptions() {
  return Tarvo::LoadPrefsOnce(prefs_, *this, [this] { return PrefsFileName(); });
}

Tarvo::CString PExport::PrefsFileName() {
  Tarvo::CString fileName;
  Tarvo::CString settingsPath;
  GetPrefsNames(fileName, settingsPath);
  return fileName;
}

bool PExport::RunOptionsDialog() {
  Tarvo::PluginPrefs& prefs = LoadOptions();
  return Tarvo::RunPluginDialog(*this, Tarvo::DialogKind::ExportOptions, prefs.windowState,
                                [&](bool) { Tarvo::StorePrefsFile(*this, prefs, PrefsFileName()); });
}

bool PExport::GetPreferencesFolder(Tarvo::CDirectory& out) { return Tarvo::GetProcessSettingsFolder(*this, out); }

}  // namespace Project
