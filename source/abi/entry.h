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
inline constexpr int kPluginCount = 31;
inline constexpr std::array<PluginEntry, kPluginCount> kPluginEntries{{
    {"EntryBMP", 0, PluginKind::Format},
    {"EntryGIF", 1, PluginKind::Format},
    {"EntryAIFF", 2, PluginKind::Format},
    {"EntryOpenEXR", 3, PluginKind::Format},
    {"EntryPNG", 4, PluginKind::Format},
    {"EntryTarga", 5, PluginKind::Format},
    {"EntryElectricImage", 6, PluginKind::Format},
    {"EntryColorHalftone", 7, PluginKind::Filter},
    {"EntryCropPhotos", 8, PluginKind::Filter},
    {"EntryCrystallize", 9, PluginKind::Filter},
    {"EntryDeinterlace", 10, PluginKind::Filter},
    {"EntryDisplace", 11, PluginKind::Filter},
    {"EntryExtrude", 12, PluginKind::Filter},
    {"EntryFibers", 13, PluginKind::Filter},
    {"EntryHsbhsl", 14, PluginKind::Filter},
    {"EntryLensFlare", 15, PluginKind::Filter},
    {"EntryMezzotint", 16, PluginKind::Filter},
    {"EntryRadialBlur", 17, PluginKind::Filter},
    {"EntryRipple", 18, PluginKind::Filter},
    {"EntryPinch", 19, PluginKind::Filter},
    {"EntryPointillize", 20, PluginKind::Filter},
    {"EntryPolar", 21, PluginKind::Filter},
    {"EntryShear", 22, PluginKind::Filter},
    {"EntrySmartBlur", 23, PluginKind::Filter},
    {"EntrySpherize", 24, PluginKind::Filter},
    {"EntryTiles", 25, PluginKind::Filter},
    {"EntryTwirl", 26, PluginKind::Filter},
    {"EntryWave", 27, PluginKind::Filter},
    {"EntryWind", 28, PluginKind::Filter},
    {"EntryZigZag", 29, PluginKind::Filter},
    {"EntryStrokecraftExport", 30, PluginKind::Export},
}};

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
LUMENVALE_EXPORTED void EntryBMP(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryGIF(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryAIFF(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryOpenEXR(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryPNG(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryTarga(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryElectricImage(std::int16_t selector, void* record, std::intptr_t* data,
                                           std::int16_t* result);
LUMENVALE_EXPORTED void EntryColorHalftone(std::int16_t selector, void* record, std::intptr_t* data,
                                           std::int16_t* result);
LUMENVALE_EXPORTED void EntryCropPhotos(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryCrystallize(std::int16_t selector, void* record, std::intptr_t* data,
                                         std::int16_t* result);
LUMENVALE_EXPORTED void EntryDeinterlace(std::int16_t selector, void* record, std::intptr_t* data,
                                         std::int16_t* result);
LUMENVALE_EXPORTED void EntryDisplace(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryExtrude(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryFibers(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryHsbhsl(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryLensFlare(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryMezzotint(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryRadialBlur(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryRipple(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryPinch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryPointillize(std::int16_t selector, void* record, std::intptr_t* data,
                                         std::int16_t* result);
LUMENVALE_EXPORTED void EntryPolar(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryShear(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntrySmartBlur(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntrySpherize(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryTiles(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryTwirl(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryWave(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryWind(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryZigZag(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
LUMENVALE_EXPORTED void EntryStrokecraftExport(std::int16_t selector, void* record, std::intptr_t* data,
                                               std::int16_t* result);
#undef LUMENVALE_EXPORTED
}  // extern "C"
