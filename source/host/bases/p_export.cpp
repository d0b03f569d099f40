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
  if (!prefs_) {
    Tarvo::CString fileName;
    Tarvo::CString settingsPath;
    try {
      GetPrefsNames(fileName, settingsPath);
      prefs_ = Tarvo::LoadPrefsFile(*this, fileName);
    } catch (...) {
      prefs_ = std::make_unique<Tarvo::PluginPrefs>();
    }
  }
  return *prefs_;
}

bool PExport::RunOptionsDialog() {
  Tarvo::PluginPrefs& prefs = LoadOptions();
  Open();
  bool confirmed = false;
  try {
    Tarvo::DialogSession run{*this, Tarvo::DialogKind::ExportOptions, prefs.windowState};
    confirmed = Tarvo::RunProvidedDialog(run);
    Tarvo::CString fileName;
    Tarvo::CString settingsPath;
    GetPrefsNames(fileName, settingsPath);
    Tarvo::StorePrefsFile(*this, prefs, fileName);
  } catch (...) {
    Close();
    throw;
  }
  Close();
  return confirmed;
}

bool PExport::GetPreferencesFolder(Tarvo::CDirectory& out) {
  Tarvo::CDirectory preferences;
  return Tarvo::CProcess::GetPreferencesFolder(preferences) && Tarvo::GetSettingsFolder(preferences, out);
}

}  // namespace Project
