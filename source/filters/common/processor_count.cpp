#include "filters/common/processor_count.h"

#include <algorithm>
#include <limits>

#include "framework/core/cpu/cpuinfo.h"

namespace Project {

namespace {

std::int32_t Narrow(std::uint32_t count) {
  return static_cast<std::int32_t>(std::min<std::uint32_t>(count, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::int32_t PhysicalCoreCount() { return Narrow(quorix::cpuinfo::Get_CpuNumPhyProcessors()); }

std::int32_t LogicalProcessorCount() { return Narrow(quorix::cpuinfo::Get_CpuNumLogProcessors()); }

void OverrideProcessorCount(std::int32_t count) {
  quorix::cpuinfo::OverrideProcessorCounts(static_cast<std::uint32_t>(std::max(count, 0)));
}

}  // namespace Project
