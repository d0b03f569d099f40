/*
 * Wraps POSIX, Linux and GIO calls so that callers work with paths, plain structs and errno
 * values. Queries answer an empty optional, a missing kind or an empty string on failure, while
 * the int functions return errno directly. KindOf() also steers removal and content typing, so
 * both treat a link as a link. No state is kept between calls, so an entry can change between two
 * of them.
 */
#include "os/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Tarvo::os {

namespace {

constexpr const char* kTypeAttribute = "user.tarvo.filetype";
constexpr const char* kCreatorAttribute = "user.tarvo.creator";
constexpr size_t kSniffBytes = 4096;

const char* AttributeName(FileCode which) { return which == FileCode::kType ? kTypeAttribute : kCreatorAttribute; }

// Errors meaning that this entry cannot carry user attributes; Linux answers EPERM when one is set
// on a symbolic link, for example.
bool AttributesUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM; }

}  // namespace

FileKind KindOf(const std::string& path) {
  struct stat info {};
  // Any lstat failure counts as missing, including a parent folder that may not be searched.
  if (lstat(path.c_str(), &info) != 0) return FileKind::kMissing;
  if (S_ISREG(info.st_mode)) return FileKind::kFile;
  if (S_ISDIR(info.st_mode)) return FileKind::kFolder;
  if (S_ISLNK(info.st_mode)) return FileKind::kLink;
  return FileKind::kOther;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

std::optional<FileDates> DatesOf(const std::string& path) {
  // statx is used because plain stat has no creation time.
  struct statx info {};
  const unsigned wanted = STATX_BTIME | STATX_MTIME | STATX_ATIME;
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, wanted, &info) != 0) return std::nullopt;
  FileDates dates;
  // The mask tells which fields the file system really filled in; the others keep their 0.
  if (info.stx_mask & STATX_BTIME) dates.creation = info.stx_btime.tv_sec;
  if (info.stx_mask & STATX_MTIME) dates.modification = info.stx_mtime.tv_sec;
  if (info.stx_mask & STATX_ATIME) dates.access = info.stx_atime.tv_sec;
  return dates;
}

std::optional<VolumeSpace> SpaceOf(const std::string& path) {
  struct statvfs info {};
  if (statvfs(path.c_str(), &info) != 0) return std::nullopt;
  // Block counts are in units of f_frsize, with f_bsize standing in if that is 0. With 4096-byte
  // units, 1000000 blocks make 4096000000 bytes, hence the 64-bit arithmetic.
  const uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
  return VolumeSpace{static_cast<uint64_t>(info.f_blocks) * unit, static_cast<uint64_t>(info.f_bavail) * unit,
                     (info.f_flag & ST_RDONLY) != 0};
}

// The parent must exist, and the umask narrows the mode.
int CreateFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

int CreateEmptyFile(const std::string& path) {
  // O_EXCL makes the existence check and the creation one step, so an existing file is neither
  // opened nor changed.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  close(fd);
  return 0;
}

int RemoveEntry(const std::string& path) {
  // A link to a folder is of kind kLink and goes to unlink, which leaves the target alone. A
  // missing path also goes there and comes back as ENOENT.
  const int result = KindOf(path) == FileKind::kFolder ? rmdir(path.c_str()) : unlink(path.c_str());
  return result == 0 ? 0 : errno;
}

int ListFolder(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return errno;
  // readdir returns null both at the end and on failure; only errno tells them apart, so it is
  // cleared first and saved before closedir can change it.
  errno = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  const int error = errno;
  closedir(folder);
  std::sort(names.begin(), names.end());
  return error;
}

// Reads until end of file instead of trusting a size asked for beforehand. After a read error, the
// bytes gathered so far stay in the vector beside the returned errno.
int ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  uint8_t chunk[65536];
  int error = 0;
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) {
      // A signal interrupted the read before it got any data, so it is simply repeated.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  close(fd);
  return error;
}

std::string ContentTypeOf(const std::string& path) {
  const FileKind kind = KindOf(path);
  if (kind == FileKind::kMissing) return {};
  if (kind == FileKind::kFolder) return "inode/directory";
  if (kind == FileKind::kLink) return "inode/symlink";
  std::vector<uint8_t> head(kSniffBytes);
  size_t got = 0;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const ssize_t n = read(fd, head.data(), head.size());
    if (n > 0) got = static_cast<size_t>(n);
    close(fd);
  }
  gboolean uncertain = FALSE;
  // Guesses from the name and the first bytes; if the file is empty or cannot be read, the name
  // alone decides. The returned string belongs to the caller, hence g_free.
  gchar* type = g_content_type_guess(path.c_str(), got != 0 ? head.data() : nullptr, got, &uncertain);
  std::string result = type != nullptr ? type : "";
  g_free(type);
  return result;
}

bool ContentTypeConformsTo(const std::string& type, const std::string& supertype) {
  if (type.empty() || supertype.empty()) return false;
  return g_content_type_is_a(type.c_str(), supertype.c_str()) != FALSE;
}

int GetFileCode(const std::string& path, FileCode which, uint32_t& code) {
  code = 0;
  uint8_t bytes[4] = {};
  const ssize_t got = lgetxattr(path.c_str(), AttributeName(which), bytes, sizeof bytes);
  if (got < 0) {
    // No attribute and no support for attributes both read as code 0 with success.
    if (errno == ENODATA || AttributesUnsupported(errno)) return 0;
    return errno;
  }
  // A shorter value is not a code and reads as 0; a longer one does not fit the buffer and has
  // already failed with ERANGE.
  if (got != 4) return 0;
  // The first byte is the highest, whatever the machine's byte order: 54 45 58 54 ("TEXT") gives
  // 0x54455854. SetFileCode() writes the same order.
  code = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  return 0;
}

int SetFileCode(const std::string& path, FileCode which, uint32_t code) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(code >> 24), static_cast<uint8_t>(code >> 16),
                            static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
  // Flags of 0 create the attribute or replace an existing one.
  if (lsetxattr(path.c_str(), AttributeName(which), bytes, sizeof bytes, 0) != 0) {
    if (AttributesUnsupported(errno)) return 0;
    return errno;
  }
  return 0;
}

}  // namespace Tarvo::os
