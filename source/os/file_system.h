#pragma once
// File-system queries and changes by path. Kinds and identities come from lstat, so a symbolic link is a link and
// never the thing it points to; every failing call answers the errno value (0 for success).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::os {

enum class FileKind { kMissing, kFile, kFolder, kLink, kOther };

FileKind KindOf(const std::string& path);

// Device and inode: equal exactly when two paths name one file-system object.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Whole seconds since 1970; 0 where the file system keeps no such date.
struct FileDates {
  int64_t creation = 0;
  int64_t modification = 0;
  int64_t access = 0;
};
std::optional<FileDates> DatesOf(const std::string& path);

struct VolumeSpace {
  uint64_t capacity = 0;
  uint64_t available = 0;
  bool readOnly = false;
};
std::optional<VolumeSpace> SpaceOf(const std::string& path);

int CreateFolder(const std::string& path);
// Creates an empty file; fails with EEXIST when anything exists at the path.
int CreateEmptyFile(const std::string& path);
// Removes a file, a link (not its target) or an empty folder.
int RemoveEntry(const std::string& path);
// The names in a folder, without "." and "..", sorted by bytes.
int ListFolder(const std::string& path, std::vector<std::string>& names);
int ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

// The content type of a file as the desktop knows it, "inode/directory" for a folder; empty when unknown.
std::string ContentTypeOf(const std::string& path);
// Whether `type` is `supertype` or a kind of it.
bool ContentTypeConformsTo(const std::string& type, const std::string& supertype);

// Four-character type and creator codes, kept as user extended attributes. Where the file system keeps none, reads
// give 0 and writes are skipped; both then succeed.
enum class FileCode { kType, kCreator };
int GetFileCode(const std::string& path, FileCode which, uint32_t& code);
int SetFileCode(const std::string& path, FileCode which, uint32_t code);

}  // namespace Tarvo::os
