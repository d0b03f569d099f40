// The entry functions through which the editor calls the module, and the 31 plug-ins by entry name and plug-in
// number.
//
// Every entry takes the selector, the record of its protocol (FilterRecord, FormatRecord or ExportRecord; the
// AboutRecord for selector 0), the plug-in's data slot and the result. The data slot is one integer-sized word for
// each plug-in, 0 at first, that the editor keeps while the module is loaded. The editor calls on one thread and
// never re-entrantly.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "abi/types.h"

namespace lumenvale_abi {

extern "C" {
using EntryProc = void (*)(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
}

enum class PluginKind : std::int8_t {
  Format,
  Filter,
  Export,
};

struct PluginEntry {
  std::string_view symbol;  // the exported C name
  std::int32_t number;      // handed to the dispatcher of its kind
  PluginKind kind;
};

// Formats 0-6, filters 7-29, the export 30. GIF, PNG and ElectricImage have entries but no format behind them.
// Each row is X(entry name without "Entry", kind, number): the table below, the entries' declarations and their
// definitions in the module are all made from this one list.
#define LUMENVALE_PLUGINS(X)  \
  X(BMP, Format, 0)           \
  X(GIF, Format, 1)           \
  X(AIFF, Format, 2)          \
  X(OpenEXR, Format, 3)       \
  X(PNG, Format, 4)           \
  X(Targa, Format, 5)         \
  X(ElectricImage, Format, 6) \
  X(ColorHalftone, Filter, 7) \
  X(CropPhotos, Filter, 8)    \
  X(Crystallize, Filter, 9)   \
  X(Deinterlace, Filter, 10)  \
  X(Displace, Filter, 11)     \
  X(Extrude, Filter, 12)      \
  X(Fibers, Filter, 13)       \
  X(Hsbhsl, Filter, 14)       \
  X(LensFlare, Filter, 15)    \
  X(Mezzotint, Filter, 16)    \
  X(RadialBlur, Filter, 17)   \
  X(Ripple, Filter, 18)       \
  X(Pinch, Filter, 19)        \
  X(Pointillize, Filter, 20)  \
  X(Polar, Filter, 21)        \
  X(Shear, Filter, 22)        \
  X(SmartBlur, Filter, 23)    \
  X(Spherize, Filter, 24)     \
  X(Tiles, Filter, 25)        \
  X(Twirl, Filter, 26)        \
  X(Wave, Filter, 27)         \
  X(Wind, Filter, 28)         \
  X(ZigZag, Filter, 29)       \
  X(StrokecraftExport, Export, 30)

inline constexpr int kPluginCount = 31;
inline constexpr std::array<PluginEntry, kPluginCount> kPluginEntries{{
#define LUMENVALE_PLUGIN_ENTRY(name, kind, number) {"Entry" #name, number, PluginKind::kind},
    LUMENVALE_PLUGINS(LUMENVALE_PLUGIN_ENTRY)
#undef LUMENVALE_PLUGIN_ENTRY
}};

// The number of the plug-in with the given entry name (without "Entry"), or -1 for none.
constexpr std::int32_t PluginNumber(std::string_view name) {
  for (const PluginEntry& entry : kPluginEntries) {
    if (entry.symbol.substr(5) == name) return entry.number;
  }
  return -1;
}

inline constexpr std::int32_t kFirstFormatNumber = 0;
inline constexpr std::int32_t kLastFormatNumber = 6;
inline constexpr std::int32_t kFirstFilterNumber = 7;
inline constexpr std::int32_t kLastFilterNumber = 29;
inline constexpr std::int32_t kExportNumber = 30;

}  // namespace lumenvale_abi

// The entries as the module defines and exports them, each of the type EntryProc. The stand-in editor finds them
// by name with dlsym and never calls these declarations.
extern "C" {
#define LUMENVALE_EXPORTED __attribute__((visibility("default")))
#define LUMENVALE_DECLARE_ENTRY(name, kind, number) \
  LUMENVALE_EXPORTED void Entry##name(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_PLUGINS(LUMENVALE_DECLARE_ENTRY)
#undef LUMENVALE_DECLARE_ENTRY
#undef LUMENVALE_EXPORTED
}  // extern "C"
