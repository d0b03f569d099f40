/*
 * Allocates heap blocks and puts a header with a size and a mark in front of those handed out as
 * pointers or handles. The pointer calls fill or check that header, and the handle calls build on
 * them, adding a separately allocated master pointer that holds the block's current address.
 * Pointer and handle operations record their status per thread for MemError, while the plain Heap
 * calls leave it untouched. Both kinds draw on one process-wide counter of forced failures.
 */
#include "os/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace Tarvo::os {
namespace {

// Keeps the bytes that follow it aligned for any type.
struct alignas(std::max_align_t) PtrHeader {
  // The bytes the caller asked for, without the header; the allocator's block may be larger.
  std::uint64_t size;
  std::uint64_t magic;
};
constexpr std::uint64_t kPtrMagic = 0x5472766F50747221;  // "Trvo" "Ptr!"

std::atomic<int> failuresPending{0};
thread_local OSErr lastError = kNoErr;

// Takes one forced failure from the counter if any is left. A lost exchange reloads `pending`, so
// with 2 pending and three threads asking at once, exactly two of them get true.
bool ShouldFail() {
  int pending = failuresPending.load(std::memory_order_relaxed);
  while (pending > 0) {
    if (failuresPending.compare_exchange_weak(pending, pending - 1, std::memory_order_relaxed)) return true;
  }
  return false;
}

PtrHeader* HeaderOf(Ptr pointer) { return reinterpret_cast<PtrHeader*>(pointer) - 1; }

// Null is tested first because the header is read from the bytes just before the pointer.
bool IsOurs(Ptr pointer) { return pointer != nullptr && HeaderOf(pointer)->magic == kPtrMagic; }

Ptr MakePtr(std::uint64_t size, bool clear) {
  // The bound keeps header plus size from wrapping round to a tiny block. It is tested before
  // ShouldFail, so an impossible size uses up no forced failure.
  if (size > SIZE_MAX - sizeof(PtrHeader) || ShouldFail()) {
    lastError = kMemFullErr;
    return nullptr;
  }
  const std::size_t total = sizeof(PtrHeader) + static_cast<std::size_t>(size);
  void* block = clear ? std::calloc(total, 1) : std::malloc(total);
  if (block == nullptr) {
    lastError = kMemFullErr;
    return nullptr;
  }
  auto* header = static_cast<PtrHeader*>(block);
  header->size = size;
  header->magic = kPtrMagic;
  lastError = kNoErr;
  return reinterpret_cast<Ptr>(header + 1);
}

}  // namespace

Ptr NewPtr(std::uint64_t size) { return MakePtr(size, false); }

Ptr NewPtrClear(std::uint64_t size) { return MakePtr(size, true); }

void DisposePtr(Ptr pointer) {
  if (pointer == nullptr) {
    lastError = kNoErr;
    return;
  }
  HeaderOf(pointer)->magic = 0;
  std::free(HeaderOf(pointer));
  lastError = kNoErr;
}

std::uint64_t GetPtrSize(Ptr pointer) {
  if (!IsOurs(pointer)) {
    lastError = kMemWZErr;
    return 0;
  }
  lastError = kNoErr;
  return HeaderOf(pointer)->size;
}

void SetPtrSize(Ptr pointer, std::uint64_t size) {
  if (!IsOurs(pointer)) {
    lastError = kMemWZErr;
    return;
  }
  // A pointer never moves: it grows only into the room that the allocator already gave its block.
  PtrHeader* header = HeaderOf(pointer);
  const std::uint64_t room = malloc_usable_size(header) - sizeof(PtrHeader);
  // Shrinking always succeeds and changes just the recorded size, so the room given up can be
  // grown into again later.
  if (size > header->size && (size > room || ShouldFail())) {
    lastError = kMemFullErr;
    return;
  }
  header->size = size;
  lastError = kNoErr;
}

Handle NewHandle(std::uint64_t size) {
  Ptr block = NewPtr(size);
  if (block == nullptr) return nullptr;
  auto* master = static_cast<Ptr*>(std::malloc(sizeof(Ptr)));
  if (master == nullptr) {
    // DisposePtr sets the status to kNoErr, so the error has to be recorded after it.
    DisposePtr(block);
    lastError = kMemFullErr;
    return nullptr;
  }
  *master = block;
  lastError = kNoErr;
  return master;
}

Handle NewHandleClear(std::uint64_t size) {
  Handle handle = NewHandle(size);
  if (handle != nullptr) std::memset(*handle, 0, static_cast<std::size_t>(size));
  return handle;
}

void DisposeHandle(Handle handle) {
  if (handle == nullptr) {
    lastError = kNilHandleErr;
    return;
  }
  DisposePtr(*handle);
  std::free(handle);
  lastError = kNoErr;
}

std::uint64_t GetHandleSize(Handle handle) {
  if (handle == nullptr) {
    lastError = kNilHandleErr;
    return 0;
  }
  return GetPtrSize(*handle);
}

void SetHandleSize(Handle handle, std::uint64_t size) {
  if (handle == nullptr) {
    lastError = kNilHandleErr;
    return;
  }
  Ptr block = *handle;
  if (!IsOurs(block)) {
    lastError = kMemWZErr;
    return;
  }
  if (size > SIZE_MAX - sizeof(PtrHeader) || ShouldFail()) {
    lastError = kMemFullErr;
    return;
  }
  // When realloc fails, the old block and *handle stay valid. When it succeeds, the header moves
  // along with its mark, so just the size is rewritten; addresses copied from *handle earlier must
  // be fetched again.
  void* moved = std::realloc(HeaderOf(block), sizeof(PtrHeader) + static_cast<std::size_t>(size));
  if (moved == nullptr) {
    lastError = kMemFullErr;
    return;
  }
  auto* header = static_cast<PtrHeader*>(moved);
  header->size = size;
  *handle = reinterpret_cast<Ptr>(header + 1);
  lastError = kNoErr;
}

OSErr MemError() { return lastError; }

void* HeapAllocate(std::size_t size) { return ShouldFail() ? nullptr : std::malloc(size); }

void* HeapAllocateCleared(std::size_t size) { return ShouldFail() ? nullptr : std::calloc(size, 1); }

// A forced failure leaves the old block allocated and still the caller's, as a failed realloc
// does.
void* HeapReallocate(void* pointer, std::size_t size) { return ShouldFail() ? nullptr : std::realloc(pointer, size); }

void HeapFree(void* pointer) { std::free(pointer); }

std::uint64_t GetPhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf answers -1 for a value it cannot give, which must be caught before the cast to
  // unsigned.
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// Replaces the count still pending instead of adding to it; zero or less switches the failures
// off.
void FailNextAllocations(int count) { failuresPending.store(count > 0 ? count : 0, std::memory_order_relaxed); }

}  // namespace Tarvo::os
