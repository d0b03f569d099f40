// Sized, seekable streams with one position for reading and writing. Reading past the end raises the end-of-data
// error and changes nothing; writing past the end grows the data (the bytes of a gap are not cleared).
#pragma once

#include <cstdint>

#include "framework/core/memory/block.h"
#include "framework/core/streams/stream.h"

namespace Tarvo {

class CContainer : public CStream {
 public:
  void Read(void* buffer, std::uint64_t count) override;
  void Write(const void* buffer, std::uint64_t count) override;
  void Skip(std::uint64_t count) override;
  void SkipWrite(std::uint64_t count) override;
  virtual void ReadAt(void* buffer, std::uint64_t count, std::uint64_t position);
  virtual void WriteAt(const void* buffer, std::uint64_t count, std::uint64_t position);
  virtual void Flush() {}

  std::uint64_t GetSize() const { return size_; }
  std::uint64_t GetPosition() const { return position_; }
  // For reading: a position past the end raises end of data.
  void SetPosition(std::uint64_t position);
  // For writing: a position past the end grows the data to it.
  void SetWritePosition(std::uint64_t position);
  // Resizes the data and keeps the position inside it.
  void SetSize(std::uint64_t size);

 protected:
  virtual void Resize(std::uint64_t size) = 0;
  virtual void Seek(std::uint64_t) {}
  virtual void ReadBytes(void* destination, std::uint64_t count) = 0;
  virtual void WriteBytes(const void* source, std::uint64_t count) = 0;

 private:
  friend class CStream;
  [[noreturn]] static void ThrowEndOfData();
  void GrowTo(std::uint64_t size);

  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
};

// A container over an owned block.
class CMemoryContainer : public CContainer {
 public:
  static constexpr std::uint64_t kDefaultQuantum = 4096;
  explicit CMemoryContainer(std::uint64_t quantum = kDefaultQuantum) : block_(0, quantum) {}

  const void* GetData() const { return block_.GetData(); }
  void* GetData() { return block_.GetData(); }
  const CMemoryBlock& GetBlock() const { return block_; }

 protected:
  void Resize(std::uint64_t size) override { block_.SetLength(size, true); }
  void ReadBytes(void* destination, std::uint64_t count) override;
  void WriteBytes(const void* source, std::uint64_t count) override;

 private:
  CMemoryBlock block_;
};

// A container over a block that someone else owns; it may change the block's length but never frees it.
class CBlockContainer : public CContainer {
 public:
  explicit CBlockContainer(CBlock& block);

 protected:
  void Resize(std::uint64_t size) override { block_.SetLength(size, true); }
  void ReadBytes(void* destination, std::uint64_t count) override;
  void WriteBytes(const void* source, std::uint64_t count) override;

 private:
  CBlock& block_;
};

}  // namespace Tarvo
