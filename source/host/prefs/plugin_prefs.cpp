/*
 * Turns a preferences record into a chunk file and back. Writing leaves room for the file header,
 * appends the chunks and the end tag, then goes back to fill in the header with the final length.
 * Reading checks that header and walks from chunk to chunk until the end tag. File header and
 * chunk headers share one layout of five 32-bit fields, so one function writes both.
 */
#include "host/prefs/plugin_prefs.h"

namespace Tarvo {

namespace {

constexpr std::uint32_t kEndTag = 0;
constexpr std::uint64_t kScratchQuantum = 4096;
constexpr std::uint32_t kMinimumLength = 5;

// Reverses the four bytes: 0x5472766F becomes 0x6F767254.
constexpr std::uint32_t ByteSwapped(std::uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

struct ChunkHeader {
  std::uint32_t tag = 0;
  std::uint32_t subtag = 0;
  std::int32_t reserved = 0;
  std::uint32_t version = 0;
  std::uint32_t bodyLength = 0;
};

void WriteChunkHeader(CStream& stream, const ChunkHeader& header) {
  stream.WriteOSType(header.tag);
  stream.WriteOSType(header.subtag);
  stream.WriteInt32(header.reserved);
  stream.WriteUInt32(header.version);
  stream.WriteUInt32(header.bodyLength);
}

// Reads the rest of a chunk header after its tag.
ChunkHeader ReadChunkHeader(CStream& stream, std::uint32_t tag) {
  ChunkHeader header;
  header.tag = tag;
  header.subtag = stream.ReadOSType();
  header.reserved = stream.ReadInt32();
  header.version = stream.ReadUInt32();
  header.bodyLength = stream.ReadUInt32();
  return header;
}

// Reads the file header; answers whether the file is ours. A tag in the other byte order turns swapping on.
bool ReadFileHeader(CContainer& container) {
  const std::uint32_t tag = container.ReadOSType();
  if (tag == ByteSwapped(kPrefsFileTag)) {
    // Toggles the flag instead of setting it: the tag came out reversed under the current setting,
    // whichever that was, so the opposite one reads the remaining fields correctly.
    container.SetSwapBytes(!container.GetSwapBytes());
  } else if (tag != kPrefsFileTag) {
    return false;
  }
  const std::uint32_t kind = container.ReadOSType();
  container.ReadInt32();
  const std::uint32_t version = container.ReadUInt32();
  const std::uint32_t length = container.ReadUInt32();
  // A length of 4, which is an end tag and no chunk, is refused here.
  return kind == kPrefsFileKind && version == 0 && length >= kMinimumLength;
}

void ReadChunkBody(PluginPrefs& prefs, CContainer& container, const ChunkHeader& header) {
  // A body of another version or an unknown tag pair is left unread; the caller steps over it.
  if (header.version != 0) return;
  if (header.tag == kPrefsFileTag && header.subtag == kWindowStateSubtag) {
    prefs.windowState.Read(container);
  } else if (header.tag == kPrefsFileKind && header.subtag == kSettingsSubtag) {
    prefs.settings.Read(container);
  }
}

}  // namespace

PluginPrefs::PluginPrefs() : windowState(0, CPointL{0, 0}, CPointL{-50, -33}) {}

void WritePrefsChunk(CStream& stream, const CMemoryContainer& body, std::uint32_t tag, std::uint32_t subtag,
                     std::int32_t reserved, std::uint32_t version) {
  WriteChunkHeader(stream, {tag, subtag, reserved, version, static_cast<std::uint32_t>(body.GetSize())});
  stream.WriteContainer(body);
}

void WriteFilterPrefs(const PluginPrefs& prefs, CContainer& container) {
  container.SetWritePosition(kPrefsHeaderSize);

  // Chunk bodies are written in the file's byte order too.
  CMemoryContainer scratch(kScratchQuantum);
  scratch.SetSwapBytes(container.GetSwapBytes());
  prefs.windowState.Write(scratch);
  WritePrefsChunk(container, scratch, kPrefsFileTag, kWindowStateSubtag, 0, 0);

  // Empties the buffer for reuse; the settings chunk would otherwise count the window state's
  // bytes in its body.
  scratch.SetSize(0);
  prefs.settings.Write(scratch);
  WritePrefsChunk(container, scratch, kPrefsFileKind, kSettingsSubtag, 0, 0);

  container.WriteUInt32(kEndTag);

  // Leaves out the file header itself. With a window state body of n bytes the length is 20 + n,
  // plus 20 for the empty settings chunk, plus 4 for the end tag: 44 + n. The container must come
  // in empty, because older bytes behind the end tag would be counted too.
  const auto length = static_cast<std::uint32_t>(container.GetSize() - kPrefsHeaderSize);
  container.SetWritePosition(0);
  WriteChunkHeader(container, {kPrefsFileTag, kPrefsFileKind, 0, 0, length});
}

void ReadFilterPrefs(PluginPrefs& prefs, CContainer& container) {
  container.SetPosition(0);
  if (container.GetSize() <= kPrefsHeaderSize) return;
  if (!ReadFileHeader(container)) return;

  std::uint64_t chunkStart = kPrefsHeaderSize;
  for (;;) {
    container.SetPosition(chunkStart);
    const std::uint32_t tag = container.ReadOSType();
    if (tag == kEndTag) return;
    const ChunkHeader header = ReadChunkHeader(container, tag);
    ReadChunkBody(prefs, container, header);
    // Advances by the stated length, not by what the body reader consumed, so an unread body
    // cannot shift the next header. A first chunk at 20 with a 30-byte body puts the next one at
    // 70.
    chunkStart += kChunkHeaderSize + header.bodyLength;
  }
}

}  // namespace Tarvo
