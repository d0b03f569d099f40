#include "host/prefs/plugin_prefs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/core/errors/exception.h"

namespace Tarvo {
namespace {

std::vector<std::uint8_t> Bytes(const CMemoryContainer& container) {
  const auto* data = static_cast<const std::uint8_t*>(container.GetData());
  return {data, data + container.GetSize()};
}

void Fill(CMemoryContainer& container, const std::vector<std::uint8_t>& bytes) {
  if (!bytes.empty()) container.Write(bytes.data(), bytes.size());
  container.SetPosition(0);
}

std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

PluginPrefs MovedPrefs() {
  PluginPrefs prefs;
  prefs.windowState.SetRects(1, CRectL{40, 60, 440, 360}, CRectL{38, 38, 442, 362});
  return prefs;
}

CRectL LastRect(const PluginPrefs& prefs) {
  CRectL rect;
  prefs.windowState.GetLastRect(rect);
  return rect;
}

std::vector<std::uint8_t> FileOf(const PluginPrefs& prefs, bool swapped = false) {
  CMemoryContainer container;
  container.SetSwapBytes(swapped);
  WriteFilterPrefs(prefs, container);
  return Bytes(container);
}

TEST(PluginPrefsFile, HasTheChunkLayoutOfTheSettingsFile) {
  const std::vector<std::uint8_t> file = FileOf(PluginPrefs());
  ASSERT_EQ(file.size(), 132u);
  EXPECT_EQ(std::memcmp(file.data(), "ovrTjorP", 8), 0);  // four-character codes as little-endian numbers
  EXPECT_EQ(LittleEndian32(file, 8), 0u);
  EXPECT_EQ(LittleEndian32(file, 12), 0u);
  EXPECT_EQ(LittleEndian32(file, 16), 112u);
  EXPECT_EQ(std::memcmp(file.data() + 20, "ovrTtSnW", 8), 0);
  EXPECT_EQ(LittleEndian32(file, 36), 68u);  // the window state's body
  EXPECT_EQ(std::memcmp(file.data() + 108, "jorPtteS", 8), 0);
  EXPECT_EQ(LittleEndian32(file, 124), 0u);  // the settings chunk has no body
  EXPECT_EQ(LittleEndian32(file, 128), 0u);  // end tag
}

TEST(PluginPrefsFile, ReadsBackWhatWasWrittenInEitherByteOrder) {
  for (bool swapped : {false, true}) {
    CMemoryContainer file;
    Fill(file, FileOf(MovedPrefs(), swapped));
    PluginPrefs read;
    ReadFilterPrefs(read, file);
    EXPECT_EQ(LastRect(read), (CRectL{40, 60, 440, 360})) << swapped;
    EXPECT_EQ(file.GetPosition(), 132u) << swapped;  // just behind the end tag, where an option chunk starts
  }
}

TEST(PluginPrefsFile, ForeignOrShortFilesLeaveTheDefaults) {
  std::vector<std::uint8_t> versionOne = FileOf(MovedPrefs());
  versionOne[12] = 1;
  std::vector<std::uint8_t> otherKind = FileOf(MovedPrefs());
  otherKind[4] = 'x';
  std::vector<std::uint8_t> twentyBytes = FileOf(MovedPrefs());
  twentyBytes.resize(20);
  for (const auto& bytes : {versionOne, otherKind, twentyBytes, std::vector<std::uint8_t>{}}) {
    CMemoryContainer file;
    Fill(file, bytes);
    PluginPrefs read;
    ReadFilterPrefs(read, file);
    EXPECT_EQ(LastRect(read), LastRect(PluginPrefs()));
  }
}

TEST(PluginPrefsFile, AFileCutShortRaisesEndOfData) {
  const std::vector<std::uint8_t> whole = FileOf(MovedPrefs());
  for (std::size_t length = 21; length < whole.size(); ++length) {
    CMemoryContainer file;
    Fill(file, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)});
    PluginPrefs read;
    EXPECT_THROW(ReadFilterPrefs(read, file), CException) << length;
  }
}

TEST(PluginPrefsFile, UnknownChunksAreSkipped) {
  // A chunk of another tag, with a body, before the window state.
  const std::vector<std::uint8_t> whole = FileOf(MovedPrefs());
  std::vector<std::uint8_t> file(whole.begin(), whole.begin() + 20);
  const std::uint8_t foreign[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3};
  file.insert(file.end(), std::begin(foreign), std::end(foreign));
  file.insert(file.end(), whole.begin() + 20, whole.end());
  CMemoryContainer container;
  Fill(container, file);
  PluginPrefs read;
  ReadFilterPrefs(read, container);
  EXPECT_EQ(LastRect(read), (CRectL{40, 60, 440, 360}));
}

}  // namespace
}  // namespace Tarvo
