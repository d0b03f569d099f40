// A byte port over a POSIX file descriptor with absolute and relative positioning. It never creates files. Every
// failing call throws CSystemError with the mapped errno status; a write either puts out every byte or throws.
#pragma once

#include <cstdint>

namespace Tarvo {

class CVolEntry;

enum class FilePortMode : int { kReadOnly = 0, kReadWrite = 1 };

class CFilePort {
 public:
  CFilePort(const CVolEntry& entry, int mode, int reserved = 0, std::int32_t permissions = 0);
  CFilePort(const CFilePort&) = delete;
  CFilePort& operator=(const CFilePort&) = delete;
  virtual ~CFilePort();

  virtual bool IsOpen() const { return fd_ != -1; }
  virtual void Open(const CVolEntry& entry, int mode);
  virtual void Close();
  virtual std::uint64_t GetSize() const;
  virtual void SetSize(std::uint64_t size);
  virtual std::uint64_t GetPosition() const;
  virtual void SetReadPosition(std::uint64_t offset);
  virtual void SetWritePosition(std::uint64_t offset);
  virtual void MoveReadPosition(std::int64_t delta);
  virtual void MoveWritePosition(std::int64_t delta);
  // Writes every byte, retrying short writes; answers count.
  virtual std::uint64_t Write(const void* bytes, std::uint64_t count);
  virtual std::uint64_t WriteAt(const void* bytes, std::uint64_t count, std::uint64_t offset);
  virtual std::uint64_t WriteRelative(const void* bytes, std::uint64_t count, std::int64_t delta);
  // One read call: fewer bytes near the end, 0 at the end.
  virtual std::uint64_t Read(void* buffer, std::uint64_t count);
  virtual std::uint64_t ReadAt(void* buffer, std::uint64_t count, std::uint64_t offset);
  virtual std::uint64_t ReadRelative(void* buffer, std::uint64_t count, std::int64_t delta);
  virtual void Flush();

  int GetDescriptor() const { return fd_; }

 private:
  int fd_ = -1;
  std::int32_t permissions_;
};

}  // namespace Tarvo
