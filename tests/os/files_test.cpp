/*
 * Tests the file layer from URL text up to real entries on disk: conversion between paths and file
 * URLs, entry kinds and identities, file codes, error tables, the preferences folder and the mount
 * list. Tests that touch the disk work inside a TempFolder, which removes its whole tree at the
 * end, including after a failed assertion. Some results depend on the machine, such as whether the
 * file system keeps attributes or what is mounted.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "os/file_status.h"
#include "os/file_system.h"
#include "os/file_url.h"
#include "os/special_folders.h"

namespace Tarvo::os {
namespace {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/os-files-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(FileURL, PathsWithSpacesPercentAndHashSurviveTheRoundTrip) {
  const std::string path = "/tmp/a b/100%/#1?x/\xC3\xA9";
  const std::string url = FileURLFromPath(path, false);
  // Characters with a meaning in URLs are escaped, the slashes are kept, and the last letter is
  // escaped byte by byte from its two UTF-8 bytes.
  EXPECT_EQ(url, "file:///tmp/a%20b/100%25/%231%3Fx/%C3%A9");
  EXPECT_EQ(PathFromFileURL(url), path);
  // Raw path text given as a URL is read as it stands.
  EXPECT_EQ(PathFromFileURL("file:///tmp/a b/100%/#1"), "/tmp/a b/100%/#1");
  EXPECT_EQ(PathFromFileURL("file://localhost/x"), "/x");
  // Only an empty host or localhost is accepted in these cases; another host or scheme gives no
  // path.
  EXPECT_FALSE(PathFromFileURL("file://elsewhere/x"));
  EXPECT_FALSE(PathFromFileURL("http://h/x"));
}

TEST(FileURL, RelativeTextResolvesAgainstAFolder) {
  // Resolving does not escape: the space stays as it was given.
  EXPECT_EQ(ResolveURL("file:///a/b/", "c d"), "file:///a/b/c d");
  // The ".." removes the folder b, and the trailing slash of the result is kept.
  EXPECT_EQ(ResolveURL("file:///a/b/", "../c/"), "file:///a/c/");
  EXPECT_EQ(ResolveURL("file:///a/b/", "/x/./y"), "file:///x/y");
  EXPECT_EQ(ResolveURL("file:///a/b/", "file:///z"), "file:///z");
  EXPECT_EQ(URLByDeletingLastSegment("file:///a/b/"), "file:///a/");
  EXPECT_EQ(URLByDeletingLastSegment("file:///"), "file:///");
  // The trailing slash does not count as an empty last segment, and the segment comes back
  // unescaped.
  EXPECT_EQ(LastSegmentOfURL("file:///a/x%20y/"), "x y");
}

TEST(FileSystem, KindsComeFromTheEntryNotFromWhatALinkNames) {
  TempFolder temp;
  const std::string folder = temp.path() + "/folder";
  const std::string link = temp.path() + "/link";
  ASSERT_EQ(CreateFolder(folder), 0);
  ASSERT_EQ(symlink(folder.c_str(), link.c_str()), 0);
  ASSERT_EQ(CreateEmptyFile(folder + "/f"), 0);
  // The functions return an errno value, 0 for success. Creating a file that exists is an error.
  EXPECT_EQ(CreateEmptyFile(folder + "/f"), EEXIST);
  EXPECT_EQ(KindOf(folder), FileKind::kFolder);
  EXPECT_EQ(KindOf(link), FileKind::kLink);
  EXPECT_EQ(KindOf(folder + "/f"), FileKind::kFile);
  EXPECT_EQ(KindOf(temp.path() + "/none"), FileKind::kMissing);
  // The link has an identity of its own, while another spelling of the same folder's path does not
  // change the identity.
  EXPECT_NE(IdentityOf(folder), IdentityOf(link));
  EXPECT_EQ(IdentityOf(folder + "/."), IdentityOf(folder));
  std::vector<std::string> names;
  EXPECT_EQ(ListFolder(temp.path(), names), 0);
  // The comparison is ordered, and the file inside the folder must not appear, since listing does
  // not descend.
  EXPECT_EQ(names, (std::vector<std::string>{"folder", "link"}));
  EXPECT_EQ(RemoveEntry(link), 0);  // the link goes, its folder stays
  EXPECT_EQ(KindOf(folder + "/f"), FileKind::kFile);
  // Removal does not empty a folder first: the file is still in it.
  EXPECT_EQ(RemoveEntry(folder), ENOTEMPTY);
}

TEST(FileSystem, TypeAndCreatorCodesRoundTripOrAreSkipped) {
  TempFolder temp;
  const std::string file = temp.path() + "/t";
  ASSERT_EQ(CreateEmptyFile(file), 0);
  // Starting from 1 shows that the call stores 0 for a file without a code, rather than leaving
  // the variable alone.
  uint32_t code = 1;
  EXPECT_EQ(GetFileCode(file, FileCode::kType, code), 0);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(SetFileCode(file, FileCode::kType, 0x54455854), 0);
  // Setting a code must report success even where the file system cannot keep it, which is why the
  // values are checked only if the first one comes back non-zero.
  EXPECT_EQ(SetFileCode(file, FileCode::kCreator, 0x3F3F3F3F), 0);
  EXPECT_EQ(GetFileCode(file, FileCode::kType, code), 0);
  if (code != 0) {  // the file system keeps user attributes
    EXPECT_EQ(code, 0x54455854u);
    EXPECT_EQ(GetFileCode(file, FileCode::kCreator, code), 0);
    EXPECT_EQ(code, 0x3F3F3F3Fu);
  }
}

TEST(FileSystem, DatesAndContentTypes) {
  TempFolder temp;
  const std::string file = temp.path() + "/picture.png";
  std::ofstream(file) << "\x89PNG\r\n\x1a\n";
  const auto dates = DatesOf(file);
  ASSERT_TRUE(dates);
  // The few seconds allow for the time between writing the file and asking the clock.
  EXPECT_NEAR(static_cast<double>(dates->modification), static_cast<double>(time(nullptr)), 5);
  EXPECT_EQ(ContentTypeOf(file), "image/png");
  EXPECT_EQ(ContentTypeOf(temp.path()), "inode/directory");
  EXPECT_TRUE(ContentTypeConformsTo("image/png", "image/png"));
  EXPECT_FALSE(ContentTypeConformsTo("image/png", ""));
}

TEST(FileStatus, Tables) {
  struct Case {
    int error;
    OSStatus status;
  };
  // EPERM shares the status of EIO and not that of EACCES, although both concern permission.
  for (const Case c : {Case{ENOENT, -43},
                       {ENOMEM, -41},
                       {EACCES, -54},
                       {EEXIST, -48},
                       {EINVAL, -37},
                       {ENOSPC, -34},
                       {EIO, -36},
                       {EPERM, -36}}) {
    EXPECT_EQ(StatusFromErrno(c.error), c.status) << c.error;
  }
  // This table has its own numbering, so its code 4 is unrelated to the errno value 4. Several
  // codes share one status, so a status cannot be turned back into its code.
  for (const Case c : {Case{4, -43},
                       {260, -43},
                       {256, -19},
                       {264, -19},
                       {512, -20},
                       {514, -20},
                       {516, -20},
                       {513, -61},
                       {515, -4960},
                       {640, -34},
                       {642, -61},
                       {769, -1311},
                       {3072, -128},
                       {1, -4960}}) {
    EXPECT_EQ(StatusFromFileErrorCode(c.error), c.status) << c.error;
  }
  // The domain decides how the number is read: a status passes unchanged, a POSIX code goes
  // through the errno table, so ENOSPC gives -34, and an unknown domain gives -4960. A null error
  // means success.
  const DomainError passed{kStatusDomain, -39};
  const DomainError posix{kPosixDomain, ENOSPC};
  const DomainError other{"Mach", 5};
  EXPECT_EQ(StatusFromDomainError(nullptr), 0);
  EXPECT_EQ(StatusFromDomainError(&passed), -39);
  EXPECT_EQ(StatusFromDomainError(&posix), -34);
  EXPECT_EQ(StatusFromDomainError(&other), -4960);
}

TEST(SpecialFolders, TheConfigurationFolderFollowsTheEnvironmentAndIsCreated) {
  TempFolder temp;
  // Neither of the two levels exists yet, so the call has to create both.
  const std::string config = temp.path() + "/deep/config";
  const char* saved = getenv("XDG_CONFIG_HOME");
  // The value is copied because a later setenv may invalidate the pointer from getenv.
  const std::string previous = saved != nullptr ? saved : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  int error = -1;
  const auto folder = SpecialFolderPath(SpecialFolder::kPreferences, error);
  // The environment is restored before the assertions, since ASSERT_TRUE leaves the function on
  // failure and would carry the temporary path into later tests.
  if (saved != nullptr) {
    setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  ASSERT_TRUE(folder);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(*folder, config);
  EXPECT_EQ(KindOf(config), FileKind::kFolder);
}

}  // namespace
}  // namespace Tarvo::os

#include "os/mounts.h"

namespace Tarvo::os {
namespace {

TEST(Mounts, TheRootIsListedAndPseudoFileSystemsAreNot) {
  bool root = false;
  for (const MountInfo& mount : ListMounts()) {
    EXPECT_NE(mount.fileSystem, "proc") << mount.mountPoint;
    EXPECT_NE(mount.fileSystem, "sysfs") << mount.mountPoint;
    EXPECT_NE(mount.fileSystem, "devpts") << mount.mountPoint;
    // The flag stays false both when the root is absent from the list and when it is listed
    // without being marked as the root file system.
    if (mount.mountPoint == "/") root = mount.rootFileSystem;
  }
  EXPECT_TRUE(root);
  const auto holder = MountHolding("/");
  ASSERT_TRUE(holder);
  EXPECT_EQ(MountName(*holder), "/");
}

}  // namespace
}  // namespace Tarvo::os
