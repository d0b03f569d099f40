/*
 * Implements the growth, copying and editing of byte blocks on top of two virtual calls,
 * Reallocate and Free, that each storage policy supplies. SetLength is the centre: the editing
 * methods work out their offsets, move bytes with MoveMemory, and leave it to SetLength to decide
 * whether the storage must change. The capacity is not stored but derived from the length and
 * quantum, so the two must stay in step with what was really allocated. Shrinking edits move bytes
 * before SetLength, growing edits after it.
 */
#include "framework/core/memory/block.h"

#include <cstring>
#include <vector>

#include "framework/core/memory/allocation.h"

namespace Tarvo {

// Rounds up to a whole number of quanta: with a quantum of 32, length 33 gives (33 + 31) / 32 * 32
// = 64, while length 32 stays 32.
std::uint64_t CBlock::CapacityFor(std::uint64_t length) const {
  if (length == 0) return 0;
  if (quantum_ == 1) return length;
  return (length + quantum_ - 1) / quantum_ * quantum_;
}

void CBlock::SetLength(std::uint64_t length, bool keep) {
  if (length == length_) return;
  // Length zero goes through Free, so Reallocate is not asked for an empty block.
  if (length == 0) {
    Clear();
    return;
  }
  const std::uint64_t oldCapacity = CapacityFor(length_);
  const std::uint64_t newCapacity = CapacityFor(length);
  // With a quantum of 32, going from 40 to 60 bytes stays at capacity 64 and touches no storage;
  // going to 65 asks for 96. The old capacity has to be computed before length_ changes. The bytes
  // gained are not initialised here.
  if (newCapacity != oldCapacity) Reallocate(newCapacity, oldCapacity, keep);
  length_ = length;
}

void CBlock::Clear() {
  // Free is given the capacity of the current length, so length_ may be zeroed only afterwards.
  if (data_ != nullptr) Free(CapacityFor(length_));
  data_ = nullptr;
  length_ = 0;
}

void CBlock::SetLengthFill(std::uint64_t length, std::uint8_t fill) {
  SetLength(length);
  // Fills the whole block, not just the bytes that were added.
  if (length != 0 && data_ != nullptr) std::memset(data_, fill, static_cast<std::size_t>(length));
}

void CBlock::Assign(const CBlock& other, std::uint64_t offset, std::uint64_t count) {
  if (&other == this) {
    // The wanted range moves to the front first, because SetLength may give up the storage behind
    // the new length. The range must lie within the current length.
    MoveMemory(static_cast<const char*>(data_) + offset, data_, count);
    SetLength(count);
    return;
  }
  Assign(other.data_, offset, count);
}

// With null memory the block still takes the new length, but nothing is copied into it. The memory
// must not lie in this block's own storage, which SetLength may move or release before the copy.
void CBlock::Assign(const void* memory, std::uint64_t offset, std::uint64_t count) {
  SetLength(count);
  if (memory != nullptr && data_ != nullptr && count != 0)
    std::memmove(data_, static_cast<const char*>(memory) + offset, count);
}

// Copies length and bytes but keeps this block's own quantum, unlike copy construction, which
// takes the other's.
CBlock& CBlock::operator=(const CBlock& other) {
  if (&other != this) Assign(other, 0, other.length_);
  return *this;
}

// Shrinking by the whole length or more empties the block instead of letting the unsigned
// subtraction wrap.
void CBlock::Shrink(std::uint64_t count) { SetLength(count >= length_ ? 0 : length_ - count); }

// Closes the gap, then cuts the end. The offset plus count must not exceed the length, or the
// unsigned tail size wraps. Removing 2 bytes at offset 3 of 10 moves 5 bytes from offset 5 to 3
// and leaves length 8.
void CBlock::Remove(std::uint64_t offset, std::uint64_t count) {
  char* bytes = static_cast<char*>(data_);
  MoveMemory(bytes + offset + count, bytes + offset, length_ - offset - count);
  SetLength(length_ - count);
}

void CBlock::Insert(std::uint64_t offset, const CBlock& source, std::uint64_t sourceOffset, std::uint64_t count) {
  // Inserting a block into itself reads the source bytes before they move.
  std::vector<char> own;
  const char* from = static_cast<const char*>(source.data_) + sourceOffset;
  if (&source == this && count != 0) {
    own.assign(from, from + count);
    from = own.data();
  }
  // Taken from the old length, before SetLength changes it; the offset must not be past the end.
  const std::uint64_t tail = length_ - offset;
  SetLength(length_ + count);
  char* bytes = static_cast<char*>(data_);
  // The tail has to move up before the new bytes are written over its old place: inserting 3 bytes
  // at offset 4 of 10 moves 6 bytes from 4 to 7, then fills 4 to 6.
  MoveMemory(bytes + offset, bytes + offset + count, tail);
  MoveMemory(from, bytes + offset, count);
}

// The CBlock part is complete by now and the dynamic type is CObjectBlock, so the virtual
// Reallocate resolves to this class's version.
CObjectBlock::CObjectBlock(std::uint64_t length) { SetLength(length); }

CObjectBlock::CObjectBlock(std::uint64_t length, std::uint64_t quantum) : CBlock(quantum) { SetLength(length); }

CObjectBlock::CObjectBlock(std::uint64_t length, std::uint8_t fill, std::uint64_t quantum) : CBlock(quantum) {
  SetLengthFill(length, fill);
}

CObjectBlock::CObjectBlock(const void* memory, std::uint64_t offset, std::uint64_t length, std::uint64_t quantum)
    : CBlock(quantum) {
  Assign(memory, offset, length);
}

// The base copy takes only the quantum, so Assign starts from an empty block.
CObjectBlock::CObjectBlock(const CObjectBlock& other) : CBlock(other) { Assign(other.data_, 0, other.length_); }

CObjectBlock& CObjectBlock::operator=(const CObjectBlock& other) {
  CBlock::operator=(other);
  return *this;
}

// Each derived destructor must call Clear itself: once ~CBlock runs, the derived Free can no
// longer be reached.
CObjectBlock::~CObjectBlock() { Clear(); }

void CObjectBlock::Reallocate(std::uint64_t newCapacity, std::uint64_t, bool) {
  // data_ is replaced only when the call returns, so a throw keeps the old block. The bytes may
  // have moved, so pointers from GetData do not survive a change of capacity.
  data_ = ReallocateMemory(data_, newCapacity);
}

void CObjectBlock::Free(std::uint64_t) {
  FreeMemory(data_);
  data_ = nullptr;
}

CMemoryBlock::CMemoryBlock(std::uint64_t length) { SetLength(length); }

CMemoryBlock::CMemoryBlock(std::uint64_t length, std::uint64_t quantum) : CBlock(quantum) { SetLength(length); }

// Accepts a block of any storage policy, since only its bytes are copied to the framework heap.
CMemoryBlock::CMemoryBlock(const CBlock& other) : CBlock(other) { Assign(other.GetData(), 0, other.GetLength()); }

CMemoryBlock::CMemoryBlock(const CMemoryBlock& other) : CBlock(other) { Assign(other.data_, 0, other.length_); }

CMemoryBlock& CMemoryBlock::operator=(const CMemoryBlock& other) {
  CBlock::operator=(other);
  return *this;
}

CMemoryBlock::~CMemoryBlock() { Clear(); }

void CMemoryBlock::Reallocate(std::uint64_t newCapacity, std::uint64_t, bool) {
  data_ = ReallocateMemory(data_, newCapacity);
}

void CMemoryBlock::Free(std::uint64_t) {
  FreeMemory(data_);
  data_ = nullptr;
}

CPointerBlock& CPointerBlock::operator=(const CPointerBlock& other) {
  CBlock::operator=(other);
  return *this;
}

CPointerBlock::~CPointerBlock() { Clear(); }

void CPointerBlock::Reallocate(std::uint64_t newCapacity, std::uint64_t, bool) {
  data_ = ResizePointer(static_cast<os::Ptr>(data_), newCapacity);
}

// Storage from ResizePointer goes back through DisposePointer, not FreeMemory; the two kinds must
// not be mixed.
void CPointerBlock::Free(std::uint64_t) {
  DisposePointer(static_cast<os::Ptr>(data_));
  data_ = nullptr;
}

}  // namespace Tarvo
