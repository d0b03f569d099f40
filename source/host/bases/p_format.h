// The base of every file-format plug-in class.
//
// Every host selector step becomes one call of the format's classic main; where the step answers the host, the
// main's non-zero code is thrown as a host error. The base also runs the format's modal options dialog and keeps its
// state, with the format's own option chunk, in the preferences file.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/streams/container.h"
#include "framework/core/text/string.h"
#include "host/dialogs/plugin_dialog.h"
#include "host/plugin/lumenvale_format.h"
#include "host/prefs/plugin_prefs.h"

namespace Project {

class PFormat : public Tarvo::CLumenvaleFormat {
 public:
  PFormat();
  ~PFormat() override;

  // What each format class supplies.
  virtual void Main(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* data, std::int16_t* result) = 0;
  virtual std::unique_ptr<Tarvo::PluginDialog> MakeOptionsDialog() { return nullptr; }
  virtual void GetPrefsNames(Tarvo::CString& fileName, Tarvo::CString& settingsPath) = 0;
  // Reads the format's option chunk at the container's position; appends it.
  virtual void LoadOptionChunk(Tarvo::CContainer& /*container*/) {}
  virtual void StoreOptionChunk(Tarvo::CContainer& /*container*/) {}

  // The preferences record, read with the option chunk at the first call of this object.
  Tarvo::PluginPrefs& LoadOptions();
  // Runs the options dialog and writes the preferences file, confirmed or not; answers whether confirmed.
  bool RunOptionsDialog();
  // Appends one option chunk of the settings file layout.
  static void WriteOptionChunk(Tarvo::CStream& stream, const Tarvo::CMemoryContainer& body, std::uint32_t tag,
                               std::uint32_t subtag, std::int32_t reserved, std::uint32_t version);

  bool PrepareMemory() override { return true; }
  // The settings folder of the host version inside the user's preferences folder.
  bool GetPreferencesFolder(Tarvo::CDirectory& out) override;
  bool PrepareStep(Tarvo::FormatFamily family) override;
  bool StartStep(Tarvo::FormatFamily family) override;
  bool ContinueStep(Tarvo::FormatFamily family) override;
  void FinishStep(Tarvo::FormatFamily family) override;
  bool AnsweringStep(Tarvo::FormatSelector selector) override;
  void SilentStep(Tarvo::FormatSelector selector) override;
  void AboutBox() override {}
  Tarvo::CString GetWindowClassName(int kind) const override;

 protected:
  // Drops the cached preferences record; the next LoadOptions reads the file again.
  void ForgetOptions() { prefs_.reset(); }

 private:
  // The preferences file's name, of the two that GetPrefsNames gives.
  Tarvo::CString PrefsFileName();
  std::int16_t RunMain(std::uint32_t selector);
  void RunAnsweringMain(std::uint32_t selector);

  std::unique_ptr<Tarvo::PluginPrefs> prefs_;
};

}  // namespace Project
