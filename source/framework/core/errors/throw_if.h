// Turning a status or a null pointer into a thrown CSystemError.
#pragma once

#include <cstdint>

namespace Tarvo {

void ThrowIfOSError(std::int32_t status);
void ThrowIfNull(const void* pointer);
// For the pointer allocator: throws its last status, or -108 when it reported none.
void ThrowIfNullMemError(const void* pointer);

}  // namespace Tarvo
