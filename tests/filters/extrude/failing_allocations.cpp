#include "filters/extrude/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace Project {
namespace {

int remaining = -1;  // allocations still allowed; negative for no limit

}  // namespace

FailingAllocations::FailingAllocations(int allowed) { remaining = allowed; }
FailingAllocations::~FailingAllocations() { remaining = -1; }

bool FailingAllocations::Refuse() {
  if (remaining < 0) return false;
  if (remaining == 0) return true;
  --remaining;
  return false;
}

}  // namespace Project

// Every form of the plain operators is replaced, so that a block always meets the release that matches its
// allocation, also in the module and under the address sanitizer. The aligned forms stay the library's.
namespace {

void* Allocate(std::size_t size) {
  if (Project::FailingAllocations::Refuse()) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  if (Project::FailingAllocations::Refuse()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
