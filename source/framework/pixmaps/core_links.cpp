#include "framework/pixmaps/core_links.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo::pixcore {

std::int32_t StatusFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return -43;
    case ENOMEM:
      return -41;
    case EACCES:
      return -54;
    case EEXIST:
      return -48;
    case EINVAL:
      return -37;
    case ENOSPC:
      return -34;
    default:
      return -36;
  }
}

void* AllocMemory(std::size_t size) {
  if (void* memory = std::malloc(size)) return memory;
  if (CVirtualHeap* heap = CVirtualHeap::Get(false)) heap->MakeRoom(size);
  if (void* memory = std::malloc(size)) return memory;
  throw CSystemError(kMemoryFullError);
}

void DisposeMemory(void* pointer) { std::free(pointer); }

std::uint64_t GetPhysicalMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

double RoundHalfAwayFromZero(double x) { return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

double EventTimeNow() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

}  // namespace Tarvo::pixcore
