// Reading and writing a plug-in's preferences file in the folder of the host version's settings.
//
// Only the file name matters on this platform; the settings path and the registry name of the file's callers have
// no effect. Write failures are silent: the next dialog simply starts from what was read.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/streams/container.h"
#include "framework/core/text/string.h"
#include "host/prefs/plugin_prefs.h"

namespace Tarvo {

class CProcess;
class CDirectory;

using OptionChunkStep = std::function<void(CContainer&)>;

// A new record read from the file, or the defaults when command, option and shift are held, the file is missing or
// anything in it fails. readOptions, when given, reads a format's option chunk behind the chunk file.
std::unique_ptr<PluginPrefs> LoadPrefsFile(CProcess& process, const CString& fileName,
                                           const OptionChunkStep& readOptions = {});

// Writes prefs, then what writeOptions appends behind the chunk file, to the file.
void StorePrefsFile(CProcess& process, const PluginPrefs& prefs, const CString& fileName,
                    const OptionChunkStep& writeOptions = {});

// The folder of the host version's settings, "Orsel Lumenvale 2021 Settings" (localised), inside the user's
// preferences folder; made when missing. False when there is none.
bool GetSettingsFolder(CDirectory& preferencesFolder, CDirectory& out);

}  // namespace Tarvo
