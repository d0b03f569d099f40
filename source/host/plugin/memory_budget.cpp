#include "host/plugin/memory_budget.h"

#include <algorithm>

namespace Tarvo {

namespace {

constexpr std::uint32_t kShareFloorCap = 512u << 10;

}  // namespace

MemorySplit EvenMemorySplit(std::uint32_t maximumSpace) { return {maximumSpace / 2, maximumSpace - maximumSpace / 2}; }

MemorySplit FilterMemorySplit(std::uint32_t maximumSpace) {
  // 0.8 x M never lies on a half, so integer rounding matches the rounding of the product.
  const auto pluginShare = static_cast<std::uint32_t>((std::uint64_t{maximumSpace} * 8 + 5) / 10);
  return {pluginShare, maximumSpace - pluginShare};
}

MemorySplit ClampFilterMemorySplit(std::uint32_t maximumSpace, MemorySplit proposed) {
  const std::uint32_t floor = std::min(maximumSpace / 2, kShareFloorCap);
  MemorySplit clamped;
  clamped.pluginShare = proposed.pluginShare < floor ? floor : std::min(proposed.pluginShare, maximumSpace - floor);
  clamped.hostShare =
      proposed.hostShare < floor ? floor : std::min(proposed.hostShare, maximumSpace - clamped.pluginShare);
  return clamped;
}

std::uint64_t FilterHeapLimit(std::uint64_t physicalMemory, std::int32_t bufferSpace) {
  const std::uint64_t fromMemory = std::max(std::min(physicalMemory / 2, kFilterHeapCeiling), kMinimumHeapLimit);
  const std::uint64_t fromBudget =
      std::max(bufferSpace < 0 ? kFilterHeapCeiling : static_cast<std::uint64_t>(bufferSpace), kMinimumHeapLimit);
  return std::min(fromMemory, fromBudget);
}

std::uint64_t FormatHeapLimit(std::uint64_t physicalMemory) {
  const std::uint64_t half = physicalMemory / 2 + physicalMemory % 2;
  return std::clamp(half, kMinimumHeapLimit, kFormatHeapCeiling);
}

}  // namespace Tarvo
