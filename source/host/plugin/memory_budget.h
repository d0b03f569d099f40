// How a plug-in shares the memory that the host offers, and how large the tile heap may grow.
//
// The host states one budget (the record's maximum space). The plug-in class proposes a split into its own share and
// the host's; a filter then keeps each share between a floor and what the other leaves. All arithmetic is unsigned
// 32-bit, as the host's field is.
#pragma once

#include <cstdint>

namespace Tarvo {

struct MemorySplit {
  std::uint32_t pluginShare = 0;
  std::uint32_t hostShare = 0;
};

// The even split that every plug-in class starts from: M / 2 and M - M / 2.
MemorySplit EvenMemorySplit(std::uint32_t maximumSpace);

// The split a filter proposes: 80 % of the budget for the plug-in, rounded half away from zero.
MemorySplit FilterMemorySplit(std::uint32_t maximumSpace);

// Keeps both shares of a proposed filter split at least min(M / 2, 512 KiB) and within what the other leaves.
MemorySplit ClampFilterMemorySplit(std::uint32_t maximumSpace, MemorySplit proposed);

inline constexpr std::uint64_t kMinimumHeapLimit = 32ull << 20;
inline constexpr std::uint64_t kFilterHeapCeiling = 3ull << 30;
inline constexpr std::uint64_t kFormatHeapCeiling = 1ull << 30;

// The tile heap's limit for a filter: half the physical memory and the plug-in's buffer space, each capped at
// 3 GiB and raised to 32 MiB, whichever is smaller. A negative buffer space counts as the cap.
std::uint64_t FilterHeapLimit(std::uint64_t physicalMemory, std::int32_t bufferSpace);

// The tile heap's limit for a format or the export: half the physical memory rounded half away from zero,
// between 32 MiB and 1 GiB.
std::uint64_t FormatHeapLimit(std::uint64_t physicalMemory);

}  // namespace Tarvo
