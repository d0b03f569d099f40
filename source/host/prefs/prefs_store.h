// Reading and writing a plug-in's preferences file in the folder of the host version's settings.
//
// Only the file name matters on this platform; the settings path and the registry name of the file's callers have
// no effect. Write failures are silent: the next dialog simply starts from what was read. The process reads a file
// only when it is a regular file of at most a few kilobytes, and replaces it by a new file renamed over it, never
// writing through a link; what stands in the way of either is named once on standard error.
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

// The record that cache holds, read from the file on first use; any failure on the way, naming the file included,
// leaves the defaults there instead.
PluginPrefs& LoadPrefsOnce(std::unique_ptr<PluginPrefs>& cache, CProcess& process,
                           const std::function<CString()>& fileName, const OptionChunkStep& readOptions = {});

// The folder of the host version's settings, "Orsel Lumenvale 2021 Settings" (localised), inside the user's
// preferences folder; made with mode 0700 when missing. False when there is none, or when a link or a file stands in
// its place (which is left alone, and named once on standard error).
bool GetSettingsFolder(CDirectory& preferencesFolder, CDirectory& out);
// The settings folder inside the preferences folder that the process object itself gives.
bool GetProcessSettingsFolder(CProcess& process, CDirectory& out);

}  // namespace Tarvo
