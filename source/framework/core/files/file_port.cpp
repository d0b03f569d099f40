/*
 * Moves bytes through one POSIX descriptor, where -1 stands for closed. Reads and writes share the
 * descriptor's single file offset, so setting the read position also moves the write position. The
 * positioned and relative calls first move that offset and then go through Read or Write, which
 * advance it. Opening drops an earlier descriptor first.
 */
#include "framework/core/files/file_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "framework/core/errors/exception.h"
#include "framework/core/files/vol_entry.h"
#include "os/file_status.h"

namespace Tarvo {

namespace {

[[noreturn]] void ThrowErrno(int error) { throw CSystemError(os::StatusFromErrno(error)); }

}  // namespace

// The destructor does not run for an object whose constructor throws, so the handler closes here
// before passing the exception on. The third argument is ignored.
CFilePort::CFilePort(const CVolEntry& entry, int mode, int, std::int32_t permissions) : permissions_(permissions) {
  try {
    CFilePort::Open(entry, mode);
  } catch (...) {
    CFilePort::Close();
    throw;
  }
}

CFilePort::~CFilePort() { CFilePort::Close(); }

void CFilePort::Open(const CVolEntry& entry, int mode) {
  Close();  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall): the constructor opens through this class's own
  const int flags = (mode == static_cast<int>(FilePortMode::kReadWrite) ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  const std::string path = entry.GetLocation().GetNativePath();
  fd_ = open(path.c_str(), flags);
  if (fd_ < 0) {
    fd_ = -1;
    ThrowErrno(errno);
  }
}

void CFilePort::Close() {
  if (fd_ != -1) {
    close(fd_);
    fd_ = -1;
  }
}

std::uint64_t CFilePort::GetSize() const {
  struct stat info {};
  if (fstat(fd_, &info) != 0) ThrowErrno(errno);
  return static_cast<std::uint64_t>(info.st_size);
}

void CFilePort::SetSize(std::uint64_t size) {
  // ftruncate leaves the offset where it is. At position 100 and a new size of 40 the offset first
  // goes back to 40; otherwise the next write would leave a gap of zeros.
  if (GetPosition() > size) SetWritePosition(size);
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) ThrowErrno(errno);
}

std::uint64_t CFilePort::GetPosition() const {
  const off_t position = lseek(fd_, 0, SEEK_CUR);
  if (position < 0) ThrowErrno(errno);
  return static_cast<std::uint64_t>(position);
}

void CFilePort::SetReadPosition(std::uint64_t offset) {
  if (lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) ThrowErrno(errno);
}

void CFilePort::SetWritePosition(std::uint64_t offset) { SetReadPosition(offset); }

void CFilePort::MoveReadPosition(std::int64_t delta) {
  if (lseek(fd_, static_cast<off_t>(delta), SEEK_CUR) < 0) ThrowErrno(errno);
}

void CFilePort::MoveWritePosition(std::int64_t delta) {
  // Goes through an absolute position: 10 with a delta of -4 gives 6. A sum below zero turns
  // negative again as off_t, and lseek refuses it.
  SetWritePosition(static_cast<std::uint64_t>(static_cast<std::int64_t>(GetPosition()) + delta));
}

std::uint64_t CFilePort::Write(const void* bytes, std::uint64_t count) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  std::uint64_t done = 0;
  while (done < count) {
    const ssize_t written = write(fd_, at + done, count - done);
    if (written < 0) {
      // A signal came before a byte was taken, so the same range is tried again.
      if (errno == EINTR) continue;
      ThrowErrno(errno);
    }
    if (written == 0) ThrowErrno(ENOSPC);  // no progress: the medium takes nothing more
    done += static_cast<std::uint64_t>(written);
  }
  return done;
}

std::uint64_t CFilePort::WriteAt(const void* bytes, std::uint64_t count, std::uint64_t offset) {
  SetWritePosition(offset);
  return Write(bytes, count);
}

std::uint64_t CFilePort::WriteRelative(const void* bytes, std::uint64_t count, std::int64_t delta) {
  MoveWritePosition(delta);
  return Write(bytes, count);
}

std::uint64_t CFilePort::Read(void* buffer, std::uint64_t count) {
  for (;;) {
    const ssize_t got = read(fd_, buffer, count);
    if (got >= 0) return static_cast<std::uint64_t>(got);
    // Only an interrupted call is repeated; a short count goes back to the caller as it is.
    if (errno != EINTR) ThrowErrno(errno);
  }
}

std::uint64_t CFilePort::ReadAt(void* buffer, std::uint64_t count, std::uint64_t offset) {
  SetReadPosition(offset);
  return Read(buffer, count);
}

std::uint64_t CFilePort::ReadRelative(void* buffer, std::uint64_t count, std::int64_t delta) {
  MoveReadPosition(delta);
  return Read(buffer, count);
}

void CFilePort::Flush() {
  // EINVAL and EROFS mean that the descriptor does not support syncing, as with a pipe, and so do
  // not count as failures.
  if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) ThrowErrno(errno);
}

}  // namespace Tarvo
