// The processor as the system reports it: the cpuid instruction, the extended control register, and the counts,
// clock and caches from the kernel's processor tree.
#pragma once

#include <cstdint>
#include <optional>

namespace Tarvo::os {

struct CpuidRegisters {
  std::uint32_t eax = 0;
  std::uint32_t ebx = 0;
  std::uint32_t ecx = 0;
  std::uint32_t edx = 0;
};

// Executes cpuid for the leaf and sub-leaf as asked, whether or not the processor has that leaf.
CpuidRegisters Cpuid(std::uint32_t leaf, std::uint32_t subleaf = 0);
// XCR0; only valid when the operating system has enabled xsave (leaf 1 ecx bit 27).
std::uint64_t ReadExtendedControlRegister();

// Both at least 1, and counted among the processors the process may run on.
std::uint32_t PhysicalCoreCount();
std::uint32_t LogicalProcessorCount();
// The highest rated clock in hertz, when the kernel tells it.
std::optional<std::uint64_t> ProcessorFrequencyHz();
std::optional<std::uint64_t> L2CacheBytes();
std::optional<std::uint64_t> CacheLineBytes();

}  // namespace Tarvo::os
