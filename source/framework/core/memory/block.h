// Growable byte blocks. The capacity moves in steps of the quantum and the storage always has exactly the capacity
// of the current length, so growing a byte at a time reallocates once a quantum. Three storage policies: the
// framework heap (CObjectBlock, CMemoryBlock) and sized pointers (CPointerBlock).
#pragma once

#include <cstdint>

namespace Tarvo {

class CBlock {
 public:
  virtual ~CBlock() = default;

  void* GetData() const { return data_; }
  template <typename T>
  T* GetDataAs() const {
    return static_cast<T*>(data_);
  }
  std::uint64_t GetLength() const { return length_; }
  std::uint64_t GetQuantum() const { return quantum_; }

  // The length changes only after the storage has been reallocated, so a throw leaves the block as it was.
  void SetLength(std::uint64_t length, bool keep = true);
  void Clear();
  void SetLengthFill(std::uint64_t length, std::uint8_t fill);
  void Assign(const CBlock& other, std::uint64_t offset, std::uint64_t count);
  void Assign(const void* memory, std::uint64_t offset, std::uint64_t count);
  CBlock& operator=(const CBlock& other);
  void Shrink(std::uint64_t count);
  void Remove(std::uint64_t offset, std::uint64_t count);
  void Insert(std::uint64_t offset, const CBlock& source, std::uint64_t sourceOffset, std::uint64_t count);

 protected:
  CBlock() = default;
  explicit CBlock(std::uint64_t quantum) : quantum_(quantum == 0 ? 1 : quantum) {}
  // Takes the other block's quantum; the derived class copies the bytes.
  CBlock(const CBlock& other) : quantum_(other.quantum_) {}

  std::uint64_t CapacityFor(std::uint64_t length) const;

  // Leaves data pointing at storage of the new capacity that holds the old bytes up to the smaller capacity.
  virtual void Reallocate(std::uint64_t newCapacity, std::uint64_t oldCapacity, bool keep) = 0;
  // Releases the storage and sets data to null.
  virtual void Free(std::uint64_t capacity) = 0;

  void* data_ = nullptr;
  std::uint64_t length_ = 0;
  std::uint64_t quantum_ = 1;
};

class CObjectBlock : public CBlock {
 public:
  CObjectBlock() = default;
  explicit CObjectBlock(std::uint64_t length);
  CObjectBlock(std::uint64_t length, std::uint64_t quantum);
  CObjectBlock(std::uint64_t length, std::uint8_t fill, std::uint64_t quantum);
  CObjectBlock(const void* memory, std::uint64_t offset, std::uint64_t length, std::uint64_t quantum);
  CObjectBlock(const CObjectBlock& other);
  CObjectBlock& operator=(const CObjectBlock& other);
  ~CObjectBlock() override;

 protected:
  void Reallocate(std::uint64_t newCapacity, std::uint64_t oldCapacity, bool keep) override;
  void Free(std::uint64_t capacity) override;
};

class CMemoryBlock : public CBlock {
 public:
  CMemoryBlock() = default;
  explicit CMemoryBlock(std::uint64_t length);
  CMemoryBlock(std::uint64_t length, std::uint64_t quantum);
  explicit CMemoryBlock(const CBlock& other);
  CMemoryBlock(const CMemoryBlock& other);
  CMemoryBlock& operator=(const CMemoryBlock& other);
  ~CMemoryBlock() override;

 protected:
  void Reallocate(std::uint64_t newCapacity, std::uint64_t oldCapacity, bool keep) override;
  void Free(std::uint64_t capacity) override;
};

class CPointerBlock : public CBlock {
 public:
  CPointerBlock() = default;
  CPointerBlock(const CPointerBlock&) = delete;
  CPointerBlock& operator=(const CPointerBlock& other);
  ~CPointerBlock() override;

 protected:
  void Reallocate(std::uint64_t newCapacity, std::uint64_t oldCapacity, bool keep) override;
  void Free(std::uint64_t capacity) override;
};

}  // namespace Tarvo
