#include "editor/page_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <system_error>

namespace standin {
namespace {

constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kMappedFrom = kLargePage;  // blocks of this size and more are mapped whole

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

// Maps a little more than asked, then gives back the ends, so that the block starts on a large page.
void* MapAligned(size_t bytes) {
  const size_t kept = RoundUp(bytes, kLargePage);
  const size_t span = kept + kLargePage;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<char*>(raw);
  const auto address = reinterpret_cast<uintptr_t>(raw);
  const size_t head = RoundUp(address, kLargePage) - address, tail = span - head - kept;
  char* block = start + head;
  if (head > 0) ::munmap(start, head);
  if (tail > 0) ::munmap(block + kept, tail);
  ::madvise(block, kept, MADV_HUGEPAGE);  // a hint: refusal costs only speed
  return block;
}

constexpr size_t kSmallPage = 4096;

// Has the system fault in the pages for writing, which leaves the bytes as they are; false where it cannot.
bool PopulateForWriting(void* memory, size_t bytes) {
  const auto address = reinterpret_cast<uintptr_t>(memory);
  const uintptr_t first = address / kSmallPage * kSmallPage;
  return ::madvise(reinterpret_cast<void*>(first), address + bytes - first, MADV_POPULATE_WRITE) == 0;
}

}  // namespace

void FaultIn(void* memory, size_t bytes) {
  if (memory == nullptr || bytes == 0) return;
  if (PopulateForWriting(memory, bytes)) return;
  const auto address = reinterpret_cast<uintptr_t>(memory);
  // A system without the advice: a write of each page's own first byte faults it in.
  auto* bytesAt = static_cast<volatile uint8_t*>(memory);
  for (size_t at = 0; at < bytes; at += kSmallPage - (address + at) % kSmallPage) bytesAt[at] = bytesAt[at];
}

void FaultInBehind::Start(const std::vector<std::vector<Part>>& shares) {
  Wait();
  started_ = std::make_unique<std::latch>(std::ptrdiff_t(shares.size()));
  for (const auto& parts : shares) {
    try {
      threads_.emplace_back([parts, &started = *started_] {
        started.wait();
        // No writes of its own where the system cannot do it: they would race with the caller's.
        for (const Part& part : parts) {
          if (part.bytes > 0 && !PopulateForWriting(part.memory, part.bytes)) return;
        }
      });
    } catch (const std::system_error&) {
    }
    started_->count_down();
  }
}

void FaultInBehind::Wait() {
  for (auto& thread : threads_) thread.join();
  threads_.clear();
}

void* TakeSampleMemory(size_t bytes, Clearing clearing) {
  if (bytes >= kMappedFrom) return MapAligned(bytes);
  void* memory = clearing == Clearing::Zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
  if (!memory && bytes > 0) throw std::bad_alloc();
  return memory;
}

void ReturnSampleMemory(void* memory, size_t bytes) {
  if (!memory) return;
  if (bytes >= kMappedFrom) {
    ::munmap(memory, RoundUp(bytes, kLargePage));
  } else {
    std::free(memory);
  }
}

}  // namespace standin
