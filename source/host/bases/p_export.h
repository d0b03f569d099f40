// The base of the export plug-in class.
//
// Each step calls the export's classic main with the host's selector. Any non-zero code of the main reaches the host
// as a plain failure (1); the main's own code is not passed on, and a cancelled export answers 0.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/text/string.h"
#include "host/dialogs/plugin_dialog.h"
#include "host/plugin/lumenvale_export.h"
#include "host/prefs/plugin_prefs.h"

namespace Project {

class PExport : public Tarvo::CLumenvaleExport {
 public:
  PExport();
  ~PExport() override;

  virtual void Main(std::int16_t selector, abi::ExportRecord* record, std::intptr_t* data, std::int16_t* result) = 0;
  virtual void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) = 0;
  virtual std::unique_ptr<Tarvo::PluginDialog> MakeOptionsDialog() { return nullptr; }

  Tarvo::PluginPrefs& LoadOptions();
  bool RunOptionsDialog();

  bool PrepareMemory() override { return true; }
  // The settings folder of the host version inside the user's preferences folder.
  bool GetPreferencesFolder(Tarvo::CDirectory& out) override;
  bool PrepareStep() override;
  bool StartStep() override;
  bool ContinueStep() override;
  void FinishStep() override;

 private:
  // The preferences file's name, of the two that GetPrefsNames gives.
  Tarvo::CString PrefsFileName();
  bool RunMain(Tarvo::ExportSelector selector);

  std::unique_ptr<Tarvo::PluginPrefs> prefs_;
};

// The export object of the running call, or null.
PExport* GetCurrentExport();

}  // namespace Project
