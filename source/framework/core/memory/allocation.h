// The framework's allocation functions. All share one policy: when an allocation fails and the low-memory hook is
// installed (the tile heap while it lives), the hook is asked to give memory back and the allocation is tried once
// more; a second failure throws CSystemError(-108), or the pointer allocator's own status when it has one.
#pragma once

#include <cstdint>

#include "os/memory.h"

namespace Tarvo {

void* AllocateMemory(std::uint64_t size, bool clear);
void* AllocMemory(std::uint64_t size);
// A null pointer allocates; the old block stays valid when this throws.
void* ReallocateMemory(void* pointer, std::uint64_t size);
void FreeMemory(void* pointer);
void DisposeMemory(void* pointer);

os::Ptr AllocatePointer(std::uint64_t size, bool clear);
// Resizes in place when it can, else moves the bytes to a new pointer; shrinking never asks for room.
os::Ptr ResizePointer(os::Ptr pointer, std::uint64_t size);
void DisposePointer(os::Ptr pointer);

std::uint64_t GetHandleSizeOrZero(os::Handle handle);
std::uint64_t GetPhysicalMemorySize();

// Note the order: the source comes first.
void MoveMemory(const void* source, void* destination, std::uint64_t length);

}  // namespace Tarvo
