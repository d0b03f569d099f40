// Reads the input as a plug-in's preferences file, as the dialog's first run does, then writes what was read and
// reads that again: a file that read must read back the same.

#include <cstdint>
#include <cstring>

#include "framework/core/streams/container.h"
#include "host/prefs/plugin_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tarvo::PluginPrefs prefs;
  try {
    Tarvo::CMemoryContainer file;
    if (size) file.Write(data, size);
    file.SetPosition(0);
    Tarvo::ReadFilterPrefs(prefs, file);
  } catch (...) {
    return 0;  // the store falls back to the defaults
  }
  Tarvo::CMemoryContainer written;
  Tarvo::WriteFilterPrefs(prefs, written);
  written.SetPosition(0);
  Tarvo::PluginPrefs again;
  Tarvo::ReadFilterPrefs(again, written);
  Tarvo::CMemoryContainer rewritten;
  Tarvo::WriteFilterPrefs(again, rewritten);
  if (rewritten.GetSize() != written.GetSize() ||
      std::memcmp(rewritten.GetData(), written.GetData(), written.GetSize()) != 0)
    __builtin_trap();
  return 0;
}
