// Writes the preferences file of a default record to standard output, for the seed corpus.

#include <cstdio>

#include "framework/core/streams/container.h"
#include "host/prefs/plugin_prefs.h"

int main() {
  Tarvo::PluginPrefs prefs;
  Tarvo::CMemoryContainer file;
  Tarvo::WriteFilterPrefs(prefs, file);
  std::fwrite(file.GetData(), 1, file.GetSize(), stdout);
  return 0;
}
