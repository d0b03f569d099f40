#include "host/plugin/host_buffer.h"

#include "host/errors/lumenvale_error.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

namespace {

constexpr std::int16_t kMemoryFull = -108;

}  // namespace

HostBuffer::HostBuffer(CLumenvalePlugin& plugin, std::int32_t size)
    : plugin_(plugin), buffer_(plugin.AllocateBuffer(size)), data_(plugin.LockBuffer(buffer_, true)), size_(size) {
  if (data_ == nullptr) {
    plugin_.FreeBuffer(buffer_);
    throw CLumenvaleError(kMemoryFull);
  }
}

HostBuffer::~HostBuffer() {
  plugin_.UnlockBuffer(buffer_);
  plugin_.FreeBuffer(buffer_);
}

}  // namespace Tarvo
