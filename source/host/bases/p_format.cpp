/*
 * Turns the host's format steps into selector numbers and calls the format's Main with them.
 * RunMain hands the result code back, and RunAnsweringMain throws it when it is non-zero;
 * SilentStep and the finishes other than Write drop it. The options are read at first use,
 * together with the format's own chunk, and RunOptionsDialog stores both again after the dialog.
 */
#include "host/bases/p_format.h"

#include "framework/core/files/vol_entry.h"
#include "host/bases/p_filter.h"
#include "host/dialogs/dialog_provider.h"
#include "host/errors/lumenvale_error.h"
#include "host/prefs/prefs_store.h"

namespace Project {

namespace {

// Each family has four consecutive selectors, in the order prepare, start, continue, finish, and
// numbering begins at 1. A family of value 2 at step 3 gives 2 * 4 + 1 + 3 = 12, so the values of
// FormatFamily are part of the numbering.
std::uint32_t SelectorOf(Tarvo::FormatFamily family, int step) {
  return static_cast<std::uint32_t>(family) * 4 + 1 + static_cast<std::uint32_t>(step);
}

}  // namespace

PFormat::PFormat() = default;

PFormat::~PFormat() = default;

std::int16_t PFormat::RunMain(std::uint32_t selector) {
  // Starts at zero, so a Main that never writes its result counts as successful.
  std::int16_t result = 0;
  Main(static_cast<std::int16_t>(selector), GetFormatRecord(), GetDataSlot(), &result);
  return result;
}

void PFormat::RunAnsweringMain(std::uint32_t selector) {
  if (const std::int16_t result = RunMain(selector); result != 0) throw Tarvo::CLumenvaleError(result);
}

bool PFormat::PrepareStep(Tarvo::FormatFamily family) {
  RunAnsweringMain(SelectorOf(family, 0));
  return true;
}

bool PFormat::StartStep(Tarvo::FormatFamily family) {
  RunAnsweringMain(SelectorOf(family, 1));
  return true;
}

bool PFormat::ContinueStep(Tarvo::FormatFamily family) {
  RunAnsweringMain(SelectorOf(family, 2));
  return true;
}

void PFormat::FinishStep(Tarvo::FormatFamily family) {
  // The write finish patches lengths into the file, so its failure must reach the host; the other finishes keep
  // dropping their codes, on which the mains rely.
  if (family == Tarvo::FormatFamily::Write) {
    RunAnsweringMain(SelectorOf(family, 3));
  } else {
    RunMain(SelectorOf(family, 3));
  }
}

bool PFormat::AnsweringStep(Tarvo::FormatSelector selector) {
  RunAnsweringMain(static_cast<std::uint32_t>(selector));
  return true;
}

void PFormat::SilentStep(Tarvo::FormatSelector selector) { RunMain(static_cast<std::uint32_t>(selector)); }

Tarvo::CString PFormat::GetWindowClassName(int kind) const { return PluginWindowClassName(kind); }

Tarvo::PluginPrefs& PFormat::LoadOptions() {
  return Tarvo::LoadPrefsOnce(
      prefs_, *this, [this] { return PrefsFileName(); },
      [this](Tarvo::CContainer& container) { LoadOptionChunk(container); });
}

Tarvo::CString PFormat::PrefsFileName() {
  Tarvo::CString fileName;
  Tarvo::CString settingsPath;
  // The file name comes first here, the reverse of PFilter's GetPrefsNames.
  GetPrefsNames(fileName, settingsPath);
  return fileName;
}

bool PFormat::RunOptionsDialog() {
  Tarvo::PluginPrefs& prefs = LoadOptions();
  // The callback holds prefs by reference, so ForgetOptions must not run while the dialog is up:
  // it would delete the record that is about to be stored.
  return Tarvo::RunPluginDialog(*this, Tarvo::DialogKind::FormatOptions, prefs.windowState, [&](bool) {
    Tarvo::StorePrefsFile(*this, prefs, PrefsFileName(),
                          [this](Tarvo::CContainer& container) { StoreOptionChunk(container); });
  });
}

void PFormat::WriteOptionChunk(Tarvo::CStream& stream, const Tarvo::CMemoryContainer& body, std::uint32_t tag,
                               std::uint32_t subtag, std::int32_t reserved, std::uint32_t version) {
  Tarvo::WritePrefsChunk(stream, body, tag, subtag, reserved, version);
}

bool PFormat::GetPreferencesFolder(Tarvo::CDirectory& out) { return Tarvo::GetProcessSettingsFolder(*this, out); }

}  // namespace Project
