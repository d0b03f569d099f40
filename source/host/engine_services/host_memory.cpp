#include "host/engine_services/host_memory.h"

#include <limits>

#include "abi/results.h"
#include "os/memory.h"

namespace Project {

namespace {

constexpr std::int16_t kHandleCountForSizing = 4;
constexpr std::int16_t kHandleCountForLocking = 6;

bool HostHandlesUsable(const abi::HandleProcs* procs) {
  return procs && procs->version == abi::kHandleProcsVersion && procs->count >= kHandleCountForSizing &&
         procs->newHandle && procs->dispose && procs->getSize && procs->setSize;
}

bool HostHandlesLockable(const abi::HandleProcs* procs) {
  return procs && procs->version == abi::kHandleProcsVersion && procs->count >= kHandleCountForLocking && procs->lock &&
         procs->unlock;
}

}  // namespace

bool HostBufferProcsAvailable(const abi::BufferProcs* procs) {
  return procs && procs->version == abi::kBufferProcsVersion && procs->count > 7 && procs->allocate && procs->lock &&
         procs->unlock && procs->free && procs->space;
}

std::int16_t AllocateHostBuffer(const abi::BufferProcs* procs, std::int32_t size, abi::BufferID* buffer) {
  if (buffer) *buffer = nullptr;
  if (!HostBufferProcsAvailable(procs) || !buffer) return abi::kOutOfMemory;
  return procs->allocate(size, buffer);
}

void FreeHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer) {
  if (HostBufferProcsAvailable(procs)) procs->free(buffer);
}

char* LockHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer, bool moveHigh) {
  return HostBufferProcsAvailable(procs) ? procs->lock(buffer, moveHigh) : nullptr;
}

void UnlockHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer) {
  if (HostBufferProcsAvailable(procs)) procs->unlock(buffer);
}

abi::Handle NewHostHandle(const abi::HandleProcs* procs, std::int32_t size) {
  if (HostHandlesUsable(procs)) return procs->newHandle(size);
  if (size < 0) return nullptr;
  return Tarvo::os::NewHandle(static_cast<std::uint64_t>(size));
}

void DisposeHostHandle(const abi::HandleProcs* procs, abi::Handle handle) {
  if (HostHandlesUsable(procs)) {
    procs->dispose(handle);
  } else {
    Tarvo::os::DisposeHandle(handle);
  }
}

std::int32_t GetHostHandleSize(const abi::HandleProcs* procs, abi::Handle handle) {
  if (HostHandlesUsable(procs)) return procs->getSize(handle);
  const std::uint64_t size = Tarvo::os::GetHandleSize(handle);
  return size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
             ? std::numeric_limits<std::int32_t>::max()
             : static_cast<std::int32_t>(size);
}

char* LockHostHandle(const abi::HandleProcs* procs, abi::Handle handle, bool moveHigh) {
  if (HostHandlesLockable(procs)) return procs->lock(handle, moveHigh);
  return handle ? *handle : nullptr;
}

}  // namespace Project
