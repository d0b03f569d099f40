// Parses the input as one translated-text resource into the table, twice (adding, then replacing), and looks up
// every key the input could have named.

#include <cstdint>
#include <string>

#include "framework/core/resources/string_table.h"
#include "framework/core/streams/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tarvo::CStringTable table;
  for (bool replace : {false, true}) {
    Tarvo::CMemoryContainer container;
    if (size) container.Write(data, size);
    try {
      table.ParseResource(container, replace);
    } catch (...) {
      // A resource the table cannot read leaves what it could.
    }
  }
  // Keys are byte strings: try every run of the input's bytes that starts with '/' and ends before a NUL or '='.
  const char* text = reinterpret_cast<const char*>(data);
  for (size_t at = 0; at < size; ++at) {
    if (text[at] != '/') continue;
    size_t end = at;
    while (end < size && end - at < 300 && text[end] != '\0' && text[end] != '=') ++end;
    table.Lookup(text + at, static_cast<uint32_t>(end - at));
  }
  table.Lookup("");
  return 0;
}
