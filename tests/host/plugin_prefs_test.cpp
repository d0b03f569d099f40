/*
 * Writes filter preferences into memory containers, reads them back, and checks the result through
 * the last window rectangle. Most cases start from the same 132-byte file and damage or extend it
 * at known offsets, so a change of the chunk layout touches nearly all of them. The last test
 * works on real folders under /tmp and checks how the settings folder is made and when it is
 * refused.
 */
#include "host/prefs/plugin_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/core/errors/exception.h"
#include "framework/core/files/file_location.h"
#include "framework/core/files/vol_entry.h"
#include "host/prefs/prefs_store.h"
#include "os/file_url.h"

namespace Tarvo {
namespace {

std::vector<std::uint8_t> Bytes(const CMemoryContainer& container) {
  const auto* data = static_cast<const std::uint8_t*>(container.GetData());
  return {data, data + container.GetSize()};
}

void Fill(CMemoryContainer& container, const std::vector<std::uint8_t>& bytes) {
  // An empty vector may have a null data pointer, so nothing is written for it. The position then
  // goes back to 0, because reading starts where the container stands.
  if (!bytes.empty()) container.Write(bytes.data(), bytes.size());
  container.SetPosition(0);
}

std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // The bytes promote to int, where a top byte of 128 or more would not fit after a shift by 24.
  // Only that byte therefore needs the cast to unsigned.
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

PluginPrefs MovedPrefs() {
  PluginPrefs prefs;
  // The rectangle must differ from the default one, or a test could not tell a successful read
  // from untouched defaults. LastRect gives back the first of the two.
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
  // The outer size counts all that follows the 20-byte header: 20 + 68 for the window state, 20
  // for the settings chunk and 4 for the end tag make 112.
  EXPECT_EQ(LittleEndian32(file, 16), 112u);
  EXPECT_EQ(std::memcmp(file.data() + 20, "ovrTtSnW", 8), 0);
  EXPECT_EQ(LittleEndian32(file, 36), 68u);  // the window state's body
  // The window state starts at 20, has its own 20-byte header and a body of 68, so the next chunk
  // starts at 108.
  EXPECT_EQ(std::memcmp(file.data() + 108, "jorPtteS", 8), 0);
  EXPECT_EQ(LittleEndian32(file, 124), 0u);  // the settings chunk has no body
  EXPECT_EQ(LittleEndian32(file, 128), 0u);  // end tag
}

TEST(PluginPrefsFile, ReadsBackWhatWasWrittenInEitherByteOrder) {
  for (bool swapped : {false, true}) {
    CMemoryContainer file;
    // The reading container is not told which byte order was used, so the reader must find it out
    // from the file.
    Fill(file, FileOf(MovedPrefs(), swapped));
    PluginPrefs read;
    ReadFilterPrefs(read, file);
    EXPECT_EQ(LastRect(read), (CRectL{40, 60, 440, 360})) << swapped;
    EXPECT_EQ(file.GetPosition(), 132u) << swapped;  // just behind the end tag, where an option chunk starts
  }
}

TEST(PluginPrefsFile, ForeignOrShortFilesLeaveTheDefaults) {
  std::vector<std::uint8_t> versionOne = FileOf(MovedPrefs());
  // Each variant spoils one thing: the number at offset 12, the second four-character code, or the
  // length. A file of exactly 20 bytes still has a whole header, yet it is ignored without an
  // exception.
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
  // From 21 bytes up the file counts as begun, so each length up to 131 must raise, even when only
  // part of the end tag is lost.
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
  // Two codes, two zero numbers and a size of 3 make the 20-byte header, followed by three body
  // bytes. The outer size still says 112 although 135 bytes now follow it, and the window state
  // must be found all the same.
  const std::uint8_t foreign[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3};
  file.insert(file.end(), std::begin(foreign), std::end(foreign));
  file.insert(file.end(), whole.begin() + 20, whole.end());
  CMemoryContainer container;
  Fill(container, file);
  PluginPrefs read;
  ReadFilterPrefs(read, container);
  EXPECT_EQ(LastRect(read), (CRectL{40, 60, 440, 360}));
}

// The settings folder is made for its owner alone; a link or a file in its place is left as it is and named once.
TEST(SettingsFolder, IsMadePrivateAndNeverTakenThroughALink) {
  namespace fs = std::filesystem;
  // mkdtemp writes the final name into this array, so it cannot be a string literal.
  char pattern[] = "/tmp/settings-folder-XXXXXX";
  const fs::path base = mkdtemp(pattern);
  CDirectory preferences{CFileLocation(os::FileURLFromPath(base.string(), true))};
  const fs::path settings = base / "Orsel Lumenvale 2021 Settings";
  CDirectory made;
  ASSERT_TRUE(GetSettingsFolder(preferences, made));
  struct stat status {};
  // lstat looks at the entry itself, so a link to a folder would not pass the check below.
  ASSERT_EQ(lstat(settings.c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  // The name has to be free before a link or a file can take its place.
  fs::remove(settings);
  fs::create_directory(base / "elsewhere");
  const std::pair<const char*, const char*> stand_ins[] = {{"link", "is a symbolic link"}, {"file", "is not a folder"}};
  for (const auto& [kind, said] : stand_ins) {
    // The link leads to a real folder, so a check that followed links would accept it.
    if (std::string(kind) == "link")
      fs::create_directory_symlink(base / "elsewhere", settings);
    else
      std::ofstream(settings) << "a file";
    testing::internal::CaptureStderr();
    CDirectory out;
    EXPECT_FALSE(GetSettingsFolder(preferences, out)) << kind;
    // The second call must fail too but add no second message; the captured text is compared as a
    // whole.
    EXPECT_FALSE(GetSettingsFolder(preferences, out)) << kind;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "The settings folder " + settings.string() + " " + said +
                       "; it was left alone, and the dialog starts from its defaults.\n")
        << kind;
    EXPECT_EQ(fs::is_symlink(settings), std::string(kind) == "link");
    fs::remove(settings);
  }
  // Nothing may have been created through the link.
  EXPECT_TRUE(fs::is_empty(base / "elsewhere"));
  fs::remove_all(base);
}

}  // namespace
}  // namespace Tarvo
