// The host's way to inspect a plug-in's open window: a descriptor of its views, asked with the event "getViewInfo".
//
// Filters and formats register their callback while their window is open. Without an open framework window the
// callback answers 0 and leaves the descriptor alone.
#pragma once

#include <cstdint>

#include "abi/suites.h"

namespace Tarvo {

// The kind with which a filter or a format registers its callback; each names its own detail.
inline constexpr std::int32_t kViewInfoKind = 1;

std::int32_t FilterViewInfo(void* unused, std::intptr_t value, abi::DescriptorRef* descriptor, std::uint32_t event);
std::int32_t GetFormatViewInfo(void* unused, std::intptr_t value, abi::DescriptorRef* descriptor, std::uint32_t event);

}  // namespace Tarvo
