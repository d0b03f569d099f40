#include "host/plugin/host_buffer.h"

#include "abi/results.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

HostBuffer::HostBuffer(CLumenvalePlugin& plugin, std::int32_t size)
    : plugin_(plugin),
      buffer_(plugin.Storage().AllocateBuffer(size)),
      data_(plugin.Storage().LockBuffer(buffer_, true)),
      size_(size) {
  if (data_ == nullptr) {
    plugin_.Storage().FreeBuffer(buffer_);
    throw CLumenvaleError(abi::kOutOfMemory);
  }
}

HostBuffer::~HostBuffer() {
  plugin_.Storage().UnlockBuffer(buffer_);
  plugin_.Storage().FreeBuffer(buffer_);
}

}  // namespace Tarvo
