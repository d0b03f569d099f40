// The seam through which the tile heap, a later layer, frees cached memory when an allocation fails. The heap
// installs its hook while it lives and removes it (nullptr) when it goes.
#pragma once

#include <cstdint>

namespace Tarvo {

// Asked to make room for an allocation of size bytes that has just failed; may throw.
using LowMemoryHook = void (*)(std::uint64_t size);

void SetLowMemoryHook(LowMemoryHook hook);
LowMemoryHook GetLowMemoryHook();

}  // namespace Tarvo
