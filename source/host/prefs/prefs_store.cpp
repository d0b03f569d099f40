/*
 * Moves a plug-in's preferences between the record in memory and its file. Loading has the process
 * read the file into a memory container, parses the chunk file from it and then gives the same
 * container to the format's own step; storing builds the container in that order and has the
 * process write it. Failures while reading are caught and answered with defaults, whereas storing
 * catches nothing itself.
 */
#include "host/prefs/prefs_store.h"

#include "framework/core/files/file_location.h"
#include "framework/core/files/vol_entry.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/process/process.h"
#include "framework/core/streams/container.h"
#include "os/private_files.h"

namespace Tarvo {

namespace {

constexpr std::uint64_t kContainerQuantum = 4096;

// Command, option and shift held together ask for the defaults.
constexpr unsigned kDefaultsModifiers = CKeyboardMod::kCommand | CKeyboardMod::kOption | CKeyboardMod::kShift;

bool DefaultsRequested() {
  CKeyboardMod modifiers;
  GetModifierState(modifiers);
  // Compares with the whole mask, so holding only one or two of the three keys does not discard
  // the stored settings.
  return (modifiers.Get() & kDefaultsModifiers) == kDefaultsModifiers;
}

CString Localized(const CString& key) {
  // Works on a copy because Localize changes the string in place.
  CString text(key);
  text.Localize();
  return text;
}

constexpr const char* kSettingsFolderKey = "$$$/private/Prefs/Directory/LumenvalePrefs=Orsel Lumenvale 2021 Settings";

}  // namespace

bool GetSettingsFolder(CDirectory& preferencesFolder, CDirectory& out) {
  try {
    const CString name = Localized(kSettingsFolderKey);
    const std::string path = preferencesFolder.GetLocation().GetNativePath() + "/" + ToUtf8(name);
    int error = 0;
    const os::PrivateFileStatus status = os::MakePrivateFolder(path, error);
    // A link is not followed to wherever it points, nor anything else put in the folder's place replaced.
    const std::string kept = "; it was left alone, and the dialog starts from its defaults.";
    if (status == os::PrivateFileStatus::kLink)
      os::SayOnce("The settings folder " + path + " is a symbolic link" + kept);
    if (status == os::PrivateFileStatus::kNotAFile)
      os::SayOnce("The settings folder " + path + " is not a folder" + kept);
    if (status != os::PrivateFileStatus::kDone) return false;
    out = CDirectory(preferencesFolder, name, false);
    return true;
  } catch (...) {
    return false;
  }
}

bool GetProcessSettingsFolder(CProcess& process, CDirectory& out) {
  CDirectory preferences;
  // The qualified call skips any override in the object's own class, so the folder comes from
  // CProcess itself.
  return process.CProcess::GetPreferencesFolder(preferences) && GetSettingsFolder(preferences, out);
}

std::unique_ptr<PluginPrefs> LoadPrefsFile(CProcess& process, const CString& fileName,
                                           const OptionChunkStep& readOptions) {
  auto prefs = std::make_unique<PluginPrefs>();
  if (DefaultsRequested()) return prefs;
  try {
    CMemoryContainer container(kContainerQuantum);
    if (process.ReadPreferencesFile(Localized(fileName), container)) {
      ReadFilterPrefs(*prefs, container);
      // After a chunk file read to its end tag the position is just behind that tag, where the
      // option chunk starts.
      if (readOptions) readOptions(container);
    }
  } catch (...) {
    // The failure may come after some fields were filled, so the partly read record is replaced as
    // a whole.
    prefs = std::make_unique<PluginPrefs>();
  }
  return prefs;
}

PluginPrefs& LoadPrefsOnce(std::unique_ptr<PluginPrefs>& cache, CProcess& process,
                           const std::function<CString()>& fileName, const OptionChunkStep& readOptions) {
  // Only an empty cache leads to a load, so the held keys that ask for defaults count at the first
  // use and not afterwards.
  if (!cache) {
    try {
      cache = LoadPrefsFile(process, fileName(), readOptions);
    } catch (...) {
      cache = std::make_unique<PluginPrefs>();
    }
  }
  return *cache;
}

void StorePrefsFile(CProcess& process, const PluginPrefs& prefs, const CString& fileName,
                    const OptionChunkStep& writeOptions) {
  CMemoryContainer container(kContainerQuantum);
  WriteFilterPrefs(prefs, container);
  if (writeOptions) {
    // WriteFilterPrefs leaves the position at 20, behind the header; without this move the options
    // would overwrite the first chunk.
    container.SetWritePosition(container.GetSize());
    writeOptions(container);
  }
  process.WritePreferencesFile(Localized(fileName), container);
}

}  // namespace Tarvo
