#include "host/plugin/host_handle.h"

#include "host/plugin/host_calls.h"

namespace Tarvo {

HostHandle& HostHandle::operator=(HostHandle&& other) noexcept {
  if (this != &other) {
    Reset();
    procs_ = other.procs_;
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

void HostHandle::Reset() {
  if (handle_ != nullptr) HostDisposeHandle(procs_, std::exchange(handle_, nullptr));
}

std::int32_t HostHandle::Size() const { return HostGetHandleSize(procs_, handle_); }

LockedHostHandle::LockedHostHandle(const abi::HandleProcs* procs, abi::Handle handle)
    : procs_(procs), handle_(handle), data_(static_cast<const char*>(HostLockHandle(procs, handle, false))) {}

LockedHostHandle::~LockedHostHandle() {
  if (data_ != nullptr) HostUnlockHandle(procs_, handle_);
}

}  // namespace Tarvo
