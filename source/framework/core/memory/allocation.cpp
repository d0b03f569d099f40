/*
 * Allocates, resizes and frees two kinds of memory, kept apart: heap blocks through the os::Heap
 * calls and pointers through os::NewPtr and its relatives. When an attempt fails and a low memory
 * hook is installed, the hook is told the wanted size and the attempt is repeated once. Heap
 * requests of nonzero size that still fail throw CSystemError.
 */
#include "framework/core/memory/allocation.h"

#include <cstring>

#include "framework/core/errors/exception.h"
#include "framework/core/errors/throw_if.h"
#include "framework/core/memory/low_memory_hook.h"
#include "os/file_status.h"

namespace Tarvo {
namespace {

// Runs the attempt; when it yields null and a hook is installed, makes room and runs it once more.
template <typename Attempt>
auto WithOneRetry(std::uint64_t size, Attempt attempt) {
  auto result = attempt();
  if (result == nullptr) {
    if (LowMemoryHook hook = GetLowMemoryHook()) {
      hook(size);
      result = attempt();
    }
  }
  // May still be null; the callers check for that.
  return result;
}

}  // namespace

void* AllocateMemory(std::uint64_t size, bool clear) {
  auto attempt = [&] {
    return clear ? os::HeapAllocateCleared(static_cast<std::size_t>(size))
                 : os::HeapAllocate(static_cast<std::size_t>(size));
  };
  // For a zero size, null is passed on as a valid answer, with no retry and no exception.
  if (size == 0) return attempt();
  void* memory = WithOneRetry(size, attempt);
  if (memory == nullptr) throw CSystemError(os::status::kMemFullErr);
  return memory;
}

void* AllocMemory(std::uint64_t size) { return AllocateMemory(size, false); }

void* ReallocateMemory(void* pointer, std::uint64_t size) {
  if (pointer == nullptr) return AllocateMemory(size, false);
  auto attempt = [&] { return os::HeapReallocate(pointer, static_cast<std::size_t>(size)); };
  if (size == 0) return attempt();
  void* memory = WithOneRetry(size, attempt);
  if (memory == nullptr) throw CSystemError(os::status::kMemFullErr);
  return memory;
}

void FreeMemory(void* pointer) {
  if (pointer != nullptr) os::HeapFree(pointer);
}

void DisposeMemory(void* pointer) { FreeMemory(pointer); }

os::Ptr AllocatePointer(std::uint64_t size, bool clear) {
  os::Ptr pointer = WithOneRetry(size, [&] { return clear ? os::NewPtrClear(size) : os::NewPtr(size); });
  ThrowIfNullMemError(pointer);
  return pointer;
}

namespace {

// Tries to resize in place, then falls back to a new block; callers must go on with the returned
// pointer. The old block is disposed only after the copy, so an exception before that leaves it
// intact. Growing from 16 to 64 bytes copies 16.
os::Ptr ResizeOrMove(os::Ptr pointer, std::uint64_t size) {
  os::SetPtrSize(pointer, size);
  if (os::MemError() == os::kNoErr) return pointer;
  const std::uint64_t oldSize = os::GetPtrSize(pointer);
  os::Ptr moved = os::NewPtr(size);
  ThrowIfNullMemError(moved);
  std::memcpy(moved, pointer, static_cast<std::size_t>(oldSize < size ? oldSize : size));
  os::DisposePtr(pointer);
  return moved;
}

}  // namespace

os::Ptr ResizePointer(os::Ptr pointer, std::uint64_t size) {
  if (pointer == nullptr) return AllocatePointer(size, false);
  const std::uint64_t oldSize = os::GetPtrSize(pointer);
  if (size == oldSize) return pointer;
  LowMemoryHook hook = GetLowMemoryHook();
  if (size < oldSize || hook == nullptr) return ResizeOrMove(pointer, size);
  try {
    return ResizeOrMove(pointer, size);
  } catch (const CException&) {
    // The failed attempt has not disposed the pointer, so it can be tried again after the hook; a
    // second exception reaches the caller.
    hook(size);
  }
  return ResizeOrMove(pointer, size);
}

void DisposePointer(os::Ptr pointer) {
  if (pointer != nullptr) os::DisposePtr(pointer);
}

std::uint64_t GetHandleSizeOrZero(os::Handle handle) { return handle == nullptr ? 0 : os::GetHandleSize(handle); }

std::uint64_t GetPhysicalMemorySize() { return os::GetPhysicalMemoryBytes(); }

// The source comes first, unlike in memmove; the two ranges may overlap.
void MoveMemory(const void* source, void* destination, std::uint64_t length) {
  if (length != 0) std::memmove(destination, source, static_cast<std::size_t>(length));
}

}  // namespace Tarvo
