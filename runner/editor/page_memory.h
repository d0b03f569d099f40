#pragma once
// Blocks of sample memory. Large blocks are mapped whole, zero and untouched until written, and marked for large
// pages, so that the first pass over a plane faults in a page for every 2 MiB rather than for every 4 KiB. Small
// blocks come from the heap, cleared or not as asked.

#include <cstddef>
#include <latch>
#include <memory>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace standin {

enum class Clearing { Zeroed, Uncleared };

// Throws std::bad_alloc when the memory cannot be had. A block is returned with the size it was taken with.
void* TakeSampleMemory(size_t bytes, Clearing clearing);
void ReturnSampleMemory(void* memory, size_t bytes);

// Has the system put in the pages of memory that is about to be written whole, leaving the bytes as they are: the
// pages of several parts of a block are faulted in (zeroed by the system) on as many threads at once.
void FaultIn(void* memory, size_t bytes);

// Faults in memory on threads of its own while the caller goes on writing it: a page that the caller reaches first
// it faults in itself. The memory must stay mapped until Wait, which the destructor calls. Parts whose thread
// cannot be had, and every part on a system that cannot fault pages in without writing them, are left to the
// caller's writes.
class FaultInBehind {
 public:
  FaultInBehind() = default;
  FaultInBehind(const FaultInBehind&) = delete;
  FaultInBehind& operator=(const FaultInBehind&) = delete;
  ~FaultInBehind() { Wait(); }

  struct Part {
    void* memory;
    size_t bytes;
  };
  // A thread for each share, which faults in its parts one after the other. No thread starts faulting before the
  // last is started: a thread's start maps its stack, which waits for every fault in progress.
  void Start(const std::vector<std::vector<Part>>& shares);
  void Wait();

 private:
  std::vector<std::thread> threads_;
  std::unique_ptr<std::latch> started_;
};

// An allocator for vectors of samples. Elements are left as the memory comes (zero, or uncleared for buffers that
// are written whole before they are read), so a vector of samples costs nothing until its samples are written.
template <class T, Clearing kClearing>
struct SampleAllocator {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = SampleAllocator<U, kClearing>;
  };
  SampleAllocator() = default;
  template <class U>
  SampleAllocator(const SampleAllocator<U, kClearing>&) {}
  T* allocate(size_t count) { return static_cast<T*>(TakeSampleMemory(count * sizeof(T), kClearing)); }
  void deallocate(T* memory, size_t count) { ReturnSampleMemory(memory, count * sizeof(T)); }
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;  // left as the memory came
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const SampleAllocator<U, kClearing>&) const {
    return true;
  }
};

}  // namespace standin
