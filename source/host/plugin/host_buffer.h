// A buffer from the host's buffer procedures, locked while it is owned and freed with its owner.
#pragma once

#include <cstdint>

#include "abi/types.h"

namespace Tarvo {

class CLumenvalePlugin;

class HostBuffer {
 public:
  // Allocates and locks size bytes; a buffer that cannot be had throws the host's status (-108 without one).
  HostBuffer(CLumenvalePlugin& plugin, std::int32_t size);
  HostBuffer(const HostBuffer&) = delete;
  HostBuffer& operator=(const HostBuffer&) = delete;
  ~HostBuffer();

  void* Data() const { return data_; }
  std::int32_t Size() const { return size_; }

 private:
  CLumenvalePlugin& plugin_;
  abi::BufferID buffer_;
  void* data_;
  std::int32_t size_;
};

}  // namespace Tarvo
