#pragma once
// Blocks of sample memory. Large blocks are mapped whole, zero and untouched until written, and marked for large
// pages, so that the first pass over a plane faults in a page for every 2 MiB rather than for every 4 KiB. Small
// blocks come from the heap, cleared or not as asked.

#include <cstddef>

namespace standin {

enum class Clearing { Zeroed, Uncleared };

// Throws std::bad_alloc when the memory cannot be had. A block is returned with the size it was taken with.
void* TakeSampleMemory(size_t bytes, Clearing clearing);
void ReturnSampleMemory(void* memory, size_t bytes);

}  // namespace standin
