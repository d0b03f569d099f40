/*
 * Reads, replaces and creates small files and folders while refusing links and unexpected file
 * types. Reading and replacing first look at the path with KindAt, which does not follow a link at
 * its end. Reading then checks the opened descriptor again, because the path may have changed in
 * between. Replacing writes a complete temporary file and renames it into place, so a reader finds
 * either the old content or the new. The error number is meaningful when the status is kFailed.
 */
#include "os/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace Tarvo::os {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr std::size_t kLongestName = 255;
// mkostemp requires the six X at the very end and overwrites them with the characters it picks.
constexpr const char* kNewSuffix = ".new-XXXXXX";

PrivateFileStatus KindAt(const std::string& path, bool folder, int& error) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    error = errno;
    return error == ENOENT ? PrivateFileStatus::kMissing : PrivateFileStatus::kFailed;
  }
  if (S_ISLNK(info.st_mode)) return PrivateFileStatus::kLink;
  if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return PrivateFileStatus::kNotAFile;
  return PrivateFileStatus::kDone;
}

// Must be called right after the failing system call, before another one can change errno.
PrivateFileStatus Failed(int& error) {
  error = errno;
  return PrivateFileStatus::kFailed;
}

// A write may take fewer bytes than offered, so the loop goes on from where it stopped; an
// interrupted call is repeated.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

// ".NAME.new-XXXXXX" beside the file, the name shortened where the whole would not fit.
std::string NewFileTemplate(const std::string& path) {
  // The folder part is kept so that the new file lies in the same directory, since rename cannot
  // cross file systems.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // 255 less the leading dot and the 11 characters of the suffix leaves 243 for the name.
  const std::size_t room = kLongestName - 1 - std::char_traits<char>::length(kNewSuffix);
  if (name.size() > room) name.resize(room);
  return folder + "." + name + kNewSuffix;
}

}  // namespace

PrivateFileStatus ReadPrivateFile(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& bytes,
                                  int& error) {
  bytes.clear();
  error = 0;
  // Looked at before it is opened, so that opening a device or a pipe never happens.
  if (const PrivateFileStatus kind = KindAt(path, false, error); kind != PrivateFileStatus::kDone) return kind;
  // O_NOFOLLOW makes the open fail with ELOOP if a link has taken the file's place since the look
  // above, and O_NONBLOCK keeps it from waiting on a pipe put there.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) return PrivateFileStatus::kLink;
    return errno == ENOENT ? PrivateFileStatus::kMissing : Failed(error);
  }
  struct stat info {};
  PrivateFileStatus status = PrivateFileStatus::kDone;
  if (fstat(fd, &info) != 0) {
    status = Failed(error);
  } else if (!S_ISREG(info.st_mode)) {
    status = PrivateFileStatus::kNotAFile;
  } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
    status = PrivateFileStatus::kTooLarge;
  } else {
    // One byte more than the bound is asked for, so that a file that grew since fstat is seen to be too long.
    bytes.resize(static_cast<std::size_t>(limit) + 1);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        status = Failed(error);
        break;
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    // With a limit of 10, a file that grew to 12 bytes is read up to 11, and 11 > 10 gives
    // kTooLarge.
    if (status == PrivateFileStatus::kDone && done > limit) status = PrivateFileStatus::kTooLarge;
  }
  close(fd);
  // A failed read may have left part of the file here; the caller gets the bytes whole or none.
  if (status != PrivateFileStatus::kDone) bytes.clear();
  return status;
}

PrivateFileStatus ReplacePrivateFile(const std::string& path, const void* data, std::size_t size, int& error) {
  error = 0;
  if (const PrivateFileStatus kind = KindAt(path, false, error);
      kind != PrivateFileStatus::kDone && kind != PrivateFileStatus::kMissing)
    return kind;
  std::string name = NewFileTemplate(path);
  const int fd = mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) return Failed(error);
  // The data is forced to disk before the rename, so that a crash cannot leave the final name on a
  // file whose content was never stored.
  bool ok = WriteAll(fd, static_cast<const std::uint8_t*>(data), size) && fsync(fd) == 0;
  if (!ok) error = errno;
  // The descriptor is closed in every case, but its error counts only if nothing failed earlier,
  // so the first cause is the one reported.
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(name.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    // `name` now holds the real temporary name, filled in by mkostemp. The error was saved before,
    // so unlink cannot overwrite it.
    unlink(name.c_str());
    return PrivateFileStatus::kFailed;
  }
  return PrivateFileStatus::kDone;
}

PrivateFileStatus MakePrivateFolder(const std::string& path, int& error) {
  error = 0;
  const PrivateFileStatus kind = KindAt(path, true, error);
  // A folder already there gives kDone, and its mode is not changed.
  if (kind != PrivateFileStatus::kMissing) return kind;
  if (mkdir(path.c_str(), kPrivateFolderMode) == 0) return PrivateFileStatus::kDone;
  if (errno != EEXIST) return Failed(error);
  return KindAt(path, true, error);  // made at the same moment by another process
}

void SayOnce(const std::string& sentence) {
  static std::mutex guard;
  static std::set<std::string> said;
  const std::lock_guard<std::mutex> lock(guard);
  // The insertion succeeds just the first time for a given text. Printing under the lock keeps
  // sentences from several threads apart.
  if (said.insert(sentence).second) std::fprintf(stderr, "%s\n", sentence.c_str());
}

}  // namespace Tarvo::os
