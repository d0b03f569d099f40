// The system heap as the framework sees it: sized pointers and relocatable handles, the status of the last
// operation, the machine's physical memory, and a switch that makes allocations fail so that the framework's
// low-memory retry can be exercised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include "abi/results.h"

namespace Tarvo::os {

using Ptr = char*;
using Handle = char**;
using OSErr = std::int16_t;

inline constexpr OSErr kNoErr = abi::kNoError;
inline constexpr OSErr kMemFullErr = abi::kOutOfMemory;
inline constexpr OSErr kNilHandleErr = abi::kNullHandle;
inline constexpr OSErr kMemWZErr = abi::kFreeBlockUsed;  // the pointer or handle is not one of ours

// Pointers carry their size in a header in front of the bytes.
Ptr NewPtr(std::uint64_t size);
Ptr NewPtrClear(std::uint64_t size);
void DisposePtr(Ptr pointer);
std::uint64_t GetPtrSize(Ptr pointer);
// Resizes in place when the allocator can; otherwise leaves the pointer as it was and reports kMemFullErr.
void SetPtrSize(Ptr pointer, std::uint64_t size);

// A handle is a master pointer to a block that may move when it is resized.
Handle NewHandle(std::uint64_t size);
Handle NewHandleClear(std::uint64_t size);
void DisposeHandle(Handle handle);
std::uint64_t GetHandleSize(Handle handle);
void SetHandleSize(Handle handle, std::uint64_t size);

// The status of the last pointer or handle operation of this thread.
OSErr MemError();

// Plain heap blocks, failing like the others while the failure switch is on.
void* HeapAllocate(std::size_t size);
void* HeapAllocateCleared(std::size_t size);
void* HeapReallocate(void* pointer, std::size_t size);
void HeapFree(void* pointer);

// Installed memory in bytes; 0 when the system cannot tell.
std::uint64_t GetPhysicalMemoryBytes();

// The next `count` allocations through this layer fail as if memory were exhausted.
void FailNextAllocations(int count);

// A standard container's allocator over the plain heap blocks: an allocation that fails, for want of memory or
// through the failure switch, throws std::bad_alloc as the global allocator would.
template <class T>
struct HeapAllocator {
  using value_type = T;

  HeapAllocator() = default;
  template <class U>
  HeapAllocator(const HeapAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
    void* const block = HeapAllocate(count * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) noexcept { HeapFree(block); }

  template <class U>
  bool operator==(const HeapAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Tarvo::os
