// The host's handles, buffers and resources as a plug-in object reaches them: through the procedure tables of the
// record of its current call, each table checked for its version and procedures.
//
// A handle that cannot be made throws host error -108; a buffer that cannot be made throws the host's status, -108
// for a null buffer; a failed resize or resource addition throws its status.
#pragma once

#include <cstdint>

#include "abi/callbacks.h"
#include "abi/types.h"

namespace Tarvo {

class CLumenvalePlugin;

class HostStorage {
 public:
  explicit HostStorage(const CLumenvalePlugin& plugin) : plugin_(plugin) {}

  abi::Handle NewHandle(std::int32_t size);
  void DisposeHandle(abi::Handle handle);
  void DisposeRegularHandle(abi::Handle handle);
  std::int32_t GetHandleSize(abi::Handle handle);
  void SetHandleSize(abi::Handle handle, std::int32_t size);
  void* LockHandle(abi::Handle handle, bool moveHigh);
  void UnlockHandle(abi::Handle handle);
  void RecoverSpace(std::int32_t size);

  abi::BufferID AllocateBuffer(std::int32_t size);
  void* LockBuffer(abi::BufferID buffer, bool moveHigh);
  void UnlockBuffer(abi::BufferID buffer);
  void FreeBuffer(abi::BufferID buffer);
  std::int32_t GetBufferSpaceOfHost();

  std::int16_t CountResources(std::uint32_t type);
  abi::Handle GetResource(std::uint32_t type, std::int16_t index);
  void DeleteResource(std::uint32_t type, std::int16_t index);
  void AddResource(std::uint32_t type, abi::Handle data);

 private:
  const CLumenvalePlugin& plugin_;
};

}  // namespace Tarvo
