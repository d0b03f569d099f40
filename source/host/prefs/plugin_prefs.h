// A plug-in's preferences record and its chunk file.
//
// The file holds the placement of the plug-in's dialog window and a settings record (empty for now) as tagged chunks
// of 32-bit fields in the writing machine's byte order: a 20-byte header, the chunks, a zero end tag. A format may
// append one option chunk of its own behind the end tag.
#pragma once

#include <cstdint>

#include "framework/core/streams/container.h"
#include "framework/core/streams/window_state.h"

namespace Project {

// The plug-in's own settings; its chunk has no body.
class PSettings {
 public:
  virtual ~PSettings() = default;
  virtual void Read(Tarvo::CStream& /*stream*/) {}
  virtual void Write(Tarvo::CStream& /*stream*/) const {}
};

}  // namespace Project

namespace Tarvo {

class PluginPrefs {
 public:
  PluginPrefs();

  CWindowState windowState;
  Project::PSettings settings;
};

inline constexpr std::uint32_t kPrefsFileTag = 0x5472766F;       // 'Trvo'
inline constexpr std::uint32_t kPrefsFileKind = 0x50726F6A;      // 'Proj'
inline constexpr std::uint32_t kWindowStateSubtag = 0x576E5374;  // 'WnSt'
inline constexpr std::uint32_t kSettingsSubtag = 0x53657474;     // 'Sett'
inline constexpr std::uint64_t kPrefsHeaderSize = 20;
inline constexpr std::uint64_t kChunkHeaderSize = 20;

// Fills container with the chunk file of prefs; afterwards the position is 20, just after the header.
void WriteFilterPrefs(const PluginPrefs& prefs, CContainer& container);

// Parses a chunk file; fields that no chunk names keep their values. A foreign or short file changes nothing; a file
// cut short inside a chunk raises the container's end-of-data error. Leaves the position after the end tag.
void ReadFilterPrefs(PluginPrefs& prefs, CContainer& container);

// Appends one chunk: tag, subtag, reserved, version, the body's length and the body.
void WritePrefsChunk(CStream& stream, const CMemoryContainer& body, std::uint32_t tag, std::uint32_t subtag,
                     std::int32_t reserved, std::uint32_t version);

}  // namespace Tarvo
