// Ownership of a handle that the host made: disposed through the host's handle procedures when the owner goes.
#pragma once

#include <cstdint>
#include <utility>

#include "abi/callbacks.h"
#include "abi/types.h"

namespace Tarvo {

class HostHandle {
 public:
  HostHandle() = default;
  HostHandle(const abi::HandleProcs* procs, abi::Handle handle) : procs_(procs), handle_(handle) {}
  HostHandle(HostHandle&& other) noexcept : procs_(other.procs_), handle_(std::exchange(other.handle_, nullptr)) {}
  HostHandle& operator=(HostHandle&& other) noexcept;
  HostHandle(const HostHandle&) = delete;
  HostHandle& operator=(const HostHandle&) = delete;
  ~HostHandle() { Reset(); }

  abi::Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives the handle up without disposing of it.
  abi::Handle Release() { return std::exchange(handle_, nullptr); }
  void Reset();

  std::int32_t Size() const;

 private:
  const abi::HandleProcs* procs_ = nullptr;
  abi::Handle handle_ = nullptr;
};

// Keeps a host handle locked for a scope and answers its data.
class LockedHostHandle {
 public:
  LockedHostHandle(const abi::HandleProcs* procs, abi::Handle handle);
  LockedHostHandle(const LockedHostHandle&) = delete;
  LockedHostHandle& operator=(const LockedHostHandle&) = delete;
  ~LockedHostHandle();

  const char* Data() const { return data_; }

 private:
  const abi::HandleProcs* procs_;
  abi::Handle handle_;
  const char* data_;
};

}  // namespace Tarvo
