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

// Every form of the global operators is replaced, so that no block is made by one allocator and given back to
// another (the sanitizers' own operators would otherwise serve the forms left out).
namespace {

void* Allocate(std::size_t size) {
  if (Project::FailingAllocations::Refuse()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
