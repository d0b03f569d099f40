#include "filters/common/processor_count.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "framework/core/cpu/cpuinfo.h"

namespace Project {

namespace {

std::atomic<std::int32_t> gOverride{0};

std::int32_t Narrow(std::uint32_t count) {
  return static_cast<std::int32_t>(std::min<std::uint32_t>(count, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::int32_t PhysicalCoreCount() {
  if (const std::int32_t count = gOverride.load()) return count;
  return Narrow(quorix::cpuinfo::Get_CpuNumPhyProcessors());
}

std::int32_t LogicalProcessorCount() {
  if (const std::int32_t count = gOverride.load()) return count;
  return Narrow(quorix::cpuinfo::Get_CpuNumLogProcessors());
}

void OverrideProcessorCount(std::int32_t count) { gOverride.store(count); }

}  // namespace Project
