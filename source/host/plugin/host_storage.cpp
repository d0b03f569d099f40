#include "host/plugin/host_storage.h"

#include "abi/results.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/host_calls.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Tarvo {

namespace {

void ThrowIfHostError(std::int32_t status) {
  if (status != 0) throw CLumenvaleError(static_cast<std::int16_t>(status));
}

}  // namespace

abi::Handle HostStorage::NewHandle(std::int32_t size) {
  const abi::Handle handle = HostNewHandle(plugin_.GetHandleProcs(), size);
  if (handle == nullptr) throw CLumenvaleError(abi::kOutOfMemory);
  return handle;
}

void HostStorage::DisposeHandle(abi::Handle handle) { HostDisposeHandle(plugin_.GetHandleProcs(), handle); }

void HostStorage::DisposeRegularHandle(abi::Handle handle) {
  HostDisposeRegularHandle(plugin_.GetHandleProcs(), handle);
}

std::int32_t HostStorage::GetHandleSize(abi::Handle handle) {
  return HostGetHandleSize(plugin_.GetHandleProcs(), handle);
}

void HostStorage::SetHandleSize(abi::Handle handle, std::int32_t size) {
  ThrowIfHostError(HostSetHandleSize(plugin_.GetHandleProcs(), handle, size));
}

void* HostStorage::LockHandle(abi::Handle handle, bool moveHigh) {
  return HostLockHandle(plugin_.GetHandleProcs(), handle, moveHigh);
}

void HostStorage::UnlockHandle(abi::Handle handle) { HostUnlockHandle(plugin_.GetHandleProcs(), handle); }

void HostStorage::RecoverSpace(std::int32_t size) { HostRecoverSpace(plugin_.GetHandleProcs(), size); }

abi::BufferID HostStorage::AllocateBuffer(std::int32_t size) {
  abi::BufferID buffer = nullptr;
  ThrowIfHostError(HostAllocateBuffer(plugin_.GetBufferProcs(), size, buffer));
  if (buffer == nullptr) throw CLumenvaleError(abi::kOutOfMemory);
  return buffer;
}

void* HostStorage::LockBuffer(abi::BufferID buffer, bool moveHigh) {
  return HostLockBuffer(plugin_.GetBufferProcs(), buffer, moveHigh);
}

void HostStorage::UnlockBuffer(abi::BufferID buffer) { HostUnlockBuffer(plugin_.GetBufferProcs(), buffer); }

void HostStorage::FreeBuffer(abi::BufferID buffer) { HostFreeBuffer(plugin_.GetBufferProcs(), buffer); }

std::int32_t HostStorage::GetBufferSpaceOfHost() { return HostBufferSpace(plugin_.GetBufferProcs()); }

std::int16_t HostStorage::CountResources(std::uint32_t type) {
  return HostCountResources(plugin_.GetResourceProcs(), type);
}

abi::Handle HostStorage::GetResource(std::uint32_t type, std::int16_t index) {
  return HostGetResource(plugin_.GetResourceProcs(), type, index);
}

void HostStorage::DeleteResource(std::uint32_t type, std::int16_t index) {
  HostDeleteResource(plugin_.GetResourceProcs(), type, index);
}

void HostStorage::AddResource(std::uint32_t type, abi::Handle data) {
  ThrowIfHostError(HostAddResource(plugin_.GetResourceProcs(), type, data));
}

}  // namespace Tarvo
