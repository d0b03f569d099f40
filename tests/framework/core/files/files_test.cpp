/*
 * Runs file ports, locations, folders and volumes against the real disk and checks the results and
 * the status numbers they throw. Most tests make a TempFolder, build CFile or CDirectory objects
 * beneath it, and lose the whole tree when the scope ends. StatusOf turns a thrown CSystemError
 * into its number, so that a failure can be stated in one line. The volume and special folder
 * tests look at the host's own disks, so they check relations and lower bounds instead of exact
 * sizes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "framework/core/errors/exception.h"
#include "framework/core/files/file_location.h"
#include "framework/core/files/file_port.h"
#include "framework/core/files/vol_entry.h"

namespace Tarvo {
namespace {

// Owns a fresh folder under /tmp and deletes it with its contents at the end of the scope, even
// when an ASSERT returns early. Declare it before the files that live in it, since locals are
// destroyed in reverse order.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/core-files-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }
  CDirectory Folder() const { return CDirectory(CFileLocation(os_url())); }

 private:
  std::string os_url() const { return "file://" + path_ + "/"; }
  std::string path_;
};

// A result of 0 means that no CSystemError was thrown. Other exceptions are not caught here and
// fail the test.
std::int32_t StatusOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const CSystemError& error) {
    return error.GetStatus();
  }
  return 0;
}

TEST(FilePort, FullDiskMissingFileAndReadOnlyFileGiveTheirStatuses) {
  EXPECT_EQ(StatusOf([] {
              // /dev/full can be opened but answers writes with "no space left", which gives a
              // full disk without filling one. The 1 after the path goes with a plain path; URL
              // text is passed with 2 further down.
              CFilePort port(CVolEntry(FromUtf8("/dev/full"), 1), 1);
              const char bytes[64] = {};
              port.Write(bytes, sizeof bytes);
            }),
            -34);
  EXPECT_EQ(StatusOf([] { CFilePort port(CVolEntry(FromUtf8("/nonexistent/file"), 1), 0); }), -43);
  // Root may write to a file whatever its mode bits say, so the read-only case would not fail for
  // it.
  if (geteuid() != 0) {
    TempFolder temp;
    const std::string path = temp.path() + "/ro";
    // The unnamed stream is closed at the end of this statement, before the mode changes.
    std::ofstream(path) << "x";
    chmod(path.c_str(), 0444);
    EXPECT_EQ(StatusOf([&] { CFilePort port(CVolEntry(FromUtf8(path.c_str()), 1), 1); }), -54);
  }
}

TEST(FilePort, WritesReadsAndSizes) {
  TempFolder temp;
  CFile file(temp.Folder(), FromUtf8("data"), true);
  CFilePort port(file, 1);
  EXPECT_EQ(port.Write("hello world", 11), 11u);
  EXPECT_EQ(port.GetSize(), 11u);
  char buffer[8] = {};
  // The count comes before the offset: 5 bytes from offset 6, just past "hello ".
  EXPECT_EQ(port.ReadAt(buffer, 5, 6), 5u);
  EXPECT_EQ(std::string(buffer, 5), "world");
  // The write and the positioned read both end at byte 11, the end of the file, where reading
  // gives 0 bytes and throws nothing.
  EXPECT_EQ(port.Read(buffer, 8), 0u);
  // Position 100 lies past the new size of 0, so the calls below show that shrinking the file also
  // pulls the position back.
  port.SetWritePosition(100);
  port.SetSize(0);
  EXPECT_EQ(port.GetPosition(), 0u);
  EXPECT_EQ(port.GetSize(), 0u);
}

TEST(FileLocation, NamesWithSpacesPercentAndHashSurvive) {
  TempFolder temp;
  // In a URL "#" starts a fragment and "%" an escape, so the name must be escaped on its way into
  // the location and restored on its way out.
  const CString name = FromUtf8("my 100% #1 file.txt");
  CFile file(temp.Folder(), name, true);
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(ToUtf8(file.GetNameString()), "my 100% #1 file.txt");
  EXPECT_EQ(ToUtf8(file.GetPathString()), temp.path() + "/my 100% #1 file.txt");
  // The same path given raw as URL text finds the same file.
  const CVolEntry raw(FromUtf8(("file://" + temp.path() + "/my 100% #1 file.txt").c_str()), 2);
  EXPECT_TRUE(IsSameFileURL(raw.GetLocation(), file.GetLocation()));
  // The listing has to restore the escaped characters as well, and it leaves out the "." and ".."
  // entries.
  std::vector<std::string> names;
  for (const CVolEntry& entry : temp.Folder().GetEntries()) names.push_back(ToUtf8(entry.GetNameString()));
  EXPECT_EQ(names, std::vector<std::string>{"my 100% #1 file.txt"});
}

TEST(FileLocation, FromPathAndAssign) {
  TempFolder temp;
  CFileLocation location;
  // A path that names nothing on the disk, so that no folder gives it a slash.
  const std::string absent = temp.path() + "/x";
  location.FromPath(FromUtf8(absent.c_str()), nullptr, PathStyle::kURL);
  EXPECT_EQ(location.GetURL(), "file://" + absent);
  location.FromPath(FromUtf8(("file://" + absent).c_str()), nullptr, PathStyle::kURL);
  EXPECT_EQ(location.GetURL(), "file://" + absent);
  location.Assign("file://" + temp.path());
  EXPECT_EQ(location.GetURL(), "file://" + temp.path() + "/");  // an existing folder gains its slash
  location.Assign("file://" + temp.path() + "/missing");
  EXPECT_EQ(location.GetURL(), "file://" + temp.path() + "/missing");
  // The root has no parent, so GetParent returns false, whereas a folder below it gives its
  // parent's URL with a closing slash.
  CFileLocation root("file:///");
  CFileLocation parent;
  EXPECT_FALSE(root.GetParent(parent));
  EXPECT_TRUE(CFileLocation("file://" + temp.path() + "/").GetParent(parent));
  EXPECT_EQ(parent.GetURL(), "file:///tmp/");
}

TEST(FileLocation, CreateChecksTheKind) {
  TempFolder temp;
  const CFileLocation file("file://" + temp.path() + "/f");
  // Starts at 1 so that a successful Create must write the 0 itself.
  std::int32_t status = 1;
  EXPECT_TRUE(file.Create(false, status));
  EXPECT_EQ(status, 0);
  // True asks for a folder. A file already stands there, which gives -1407; a folder found where a
  // file is wanted gives -1302 below.
  EXPECT_FALSE(file.Create(true, status));
  EXPECT_EQ(status, -1407);
  const CFileLocation folder("file://" + temp.path() + "/");
  EXPECT_FALSE(folder.Create(false, status));
  EXPECT_EQ(status, -1302);
}

TEST(Folders, RelativeNamesNeedAReachableParent) {
  // Even with the create argument true, only the last level may be made. A missing parent, or a
  // CDirectory that was given no place, ends in -120.
  const CDirectory nowhere(CFileLocation("file:///nonexistent-folder/"));
  EXPECT_EQ(StatusOf([&] { CFile file(nowhere, FromUtf8("prefs"), true); }), -120);
  EXPECT_EQ(StatusOf([&] { CDirectory folder(nowhere, FromUtf8("sub"), true); }), -120);
  EXPECT_EQ(StatusOf([&] { CFile file(CDirectory(), FromUtf8("prefs"), true); }), -120);
  TempFolder temp;
  std::ofstream(temp.path() + "/plain") << "x";
  EXPECT_EQ(StatusOf([&] { CDirectory folder(temp.Folder(), FromUtf8("plain"), false); }), -1407);
  // With the create argument false, an absent name gives -1302, the same status as a folder in a
  // file's place.
  EXPECT_EQ(StatusOf([&] { CFile file(temp.Folder(), FromUtf8("none"), false); }), -1302);
  EXPECT_EQ(StatusOf([] { CopySpecialFolderURL(11, ""); }), -120);
}

TEST(Folders, DeletingAFolderSparesTheFolderALinkNames) {
  TempFolder temp;
  // Lies beside the doomed folder, not in it, so only following the link could reach it, and
  // TempFolder still clears it away.
  const std::string outside = temp.path() + "/outside";
  ASSERT_EQ(mkdir(outside.c_str(), 0700), 0);
  std::ofstream(outside + "/keep") << "x";
  CDirectory doomed(temp.Folder(), FromUtf8("doomed"), true);
  CDirectory inner(doomed, FromUtf8("inner"), true);
  std::ofstream(temp.path() + "/doomed/inner/f") << "x";
  // Delete has to remove the link itself. A walk that went through it would erase "keep" in the
  // other folder.
  ASSERT_EQ(symlink(outside.c_str(), (temp.path() + "/doomed/link").c_str()), 0);
  doomed.Delete();
  EXPECT_FALSE(doomed.Exists());
  EXPECT_TRUE(std::ifstream(outside + "/keep").good());
}

TEST(PathOperations, CreatingAPathMakesEveryMissingLevel) {
  TempFolder temp;
  CDirectory made;
  // Only the temporary folder exists at this point, so a, b and c must be made in turn, unlike the
  // CDirectory constructor, which needs its parent.
  ASSERT_TRUE(DirectoryFromPath(FromUtf8((temp.path() + "/a/b/c").c_str()), made, true));
  EXPECT_TRUE(made.Exists());
  EXPECT_EQ(ToUtf8(made.GetPathString()), temp.path() + "/a/b/c");
  CFile file;
  // With the last argument false the missing folder x makes the call return false without an
  // exception; the same path with true makes both x and y.txt.
  EXPECT_FALSE(FileFromPath(FromUtf8((temp.path() + "/x/y.txt").c_str()), file, false));
  ASSERT_TRUE(FileFromPath(FromUtf8((temp.path() + "/x/y.txt").c_str()), file, true));
  EXPECT_TRUE(file.Exists());
}

TEST(VolEntry, NamePartsAndExtensionCodes) {
  struct Case {
    const char* name;
    const char* base;
    const char* extension;
    std::uint32_t code;
  };
  // The name splits at its last dot. Up to four extension characters are packed from the top byte
  // down, with zeros after a short one: "jpeg" is 6A 70 65 67 and "gz" fills only the upper half.
  // Five characters do not fit and give 0, as does having no extension.
  const Case cases[] = {
      {"archive.tar.gz", "archive.tar", "gz", ('g' << 24) | ('z' << 16)},
      {"plain", "plain", "", 0},
      {"photo.jpeg", "photo", "jpeg", 0x6A706567},
      {"x.ab", "x", "ab", ('a' << 24) | ('b' << 16)},
      {"x.abcde", "x", "abcde", 0},
  };
  TempFolder temp;
  for (const Case& c : cases) {
    const CFile file(temp.Folder(), FromUtf8(c.name), true);
    CString base;
    CString extension;
    file.GetBaseName(base);
    file.GetExtension(extension);
    EXPECT_EQ(ToUtf8(base), c.base) << c.name;
    EXPECT_EQ(ToUtf8(extension), c.extension) << c.name;
    EXPECT_EQ(file.GetExtensionCode(), c.code) << c.name;
  }
}

TEST(Dates, CurrentDateTimePacking) {
  const std::uint64_t now = GetCurrentUTCDateTime();
  // The top 16 bits are the high part of the seconds, the next 32 the low part, and the lowest 16
  // are dropped. The count starts 2082844800 seconds before the Unix one, and the margin of 2
  // covers a clock tick between the two readings.
  const std::uint64_t seconds = ((now >> 48) << 32) | ((now >> 16) & 0xFFFFFFFFu);
  EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(time(nullptr) + 2082844800), 2);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

TEST(Volumes, TheRootVolumeAndIndexedVolumes) {
  const CVolume root(1, 0);
  EXPECT_TRUE(root.Exists());
  EXPECT_GT(root.GetCapacity(), 0u);
  EXPECT_EQ(root.GetRootDirectory().GetLocation().GetURL(), "file:///");
  EXPECT_GE(CountVolumes(), 1u);
  // After a 2 the second argument is an index. One past the last volume and a negative one both
  // give -35, as does a first argument of 3.
  EXPECT_EQ(StatusOf([] { CVolume none(2, 100000); }), -35);
  EXPECT_EQ(StatusOf([] { CVolume none(2, -1); }), -35);
  EXPECT_EQ(StatusOf([] { CVolume none(3, 0); }), -35);
}

TEST(VolEntry, DepthParentAndDisplayPath) {
  TempFolder temp;
  CDirectory sub(temp.Folder(), FromUtf8("sub"), true);
  const CFile file(sub, FromUtf8("leaf.txt"), true);
  EXPECT_EQ(file.GetDepth(), 4);  // tmp, the temporary folder, sub, leaf
  CString display;
  // Display paths tell the kinds apart: a file's ends in its name, a folder's in a slash.
  file.GetDisplayPath(display);
  EXPECT_EQ(std::string(display.View()), temp.path() + "/sub/leaf.txt");
  sub.GetDisplayPath(display);
  EXPECT_EQ(std::string(display.View()), temp.path() + "/sub/");
  CVolEntry up;
  // 1 means that a parent was found and stored, and 0 that there is none, as for the root below.
  EXPECT_EQ(file.GetParentLocation(up), 1);
  EXPECT_TRUE(IsSameFileURL(up.GetLocation(), sub.GetLocation()));
  const CDirectory root(CFileLocation("file:///"));
  EXPECT_TRUE(root.IsRoot());
  EXPECT_EQ(root.GetParentLocation(up), 0);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

TEST(SpecialFolders, TheTemporaryFolderIsMadeForThisApplication) {
  const CDirectory temporary(1);
  EXPECT_TRUE(temporary.Exists());
  const std::string path(temporary.GetPathString().View());
  // The path must end in a slash and the folder's name, with no slash after it. For "/tmp/x" the
  // last slash is at 6 - 1 - 1 = 4.
  EXPECT_EQ(path.rfind('/'), path.size() - std::string(temporary.GetNameString().View()).size() - 1);
  const CVolume volume(temporary);
  EXPECT_TRUE(volume.Exists());
  EXPECT_GT(volume.GetFreeSpace(), 0u);
}

}  // namespace
}  // namespace Tarvo
