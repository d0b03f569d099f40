// The host's buffer and handle procedures as the classic engines reach them: each table is checked for its version
// and its procedures before it is used, and handles fall back to the module's own when the host's cannot be used.
#pragma once

#include <cstdint>

#include "abi/callbacks.h"

namespace Project {

bool HostBufferProcsAvailable(const abi::BufferProcs* procs);
// The host's allocation status, or -108 when its buffers cannot be used; buffer is null unless it succeeded.
std::int16_t AllocateHostBuffer(const abi::BufferProcs* procs, std::int32_t size, abi::BufferID* buffer);
void FreeHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer);
char* LockHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer, bool moveHigh);
void UnlockHostBuffer(const abi::BufferProcs* procs, abi::BufferID buffer);

abi::Handle NewHostHandle(const abi::HandleProcs* procs, std::int32_t size);
void DisposeHostHandle(const abi::HandleProcs* procs, abi::Handle handle);
std::int32_t GetHostHandleSize(const abi::HandleProcs* procs, abi::Handle handle);
// The handle's data address, locked by the host when it can.
char* LockHostHandle(const abi::HandleProcs* procs, abi::Handle handle, bool moveHigh);

}  // namespace Project
