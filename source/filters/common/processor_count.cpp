#include "filters/common/processor_count.h"

#include <atomic>
#include <boost/thread/thread.hpp>

namespace Project {

namespace {

std::atomic<std::int32_t> gOverride{0};

}  // namespace

std::int32_t PhysicalCoreCount() {
  if (const std::int32_t count = gOverride.load()) return count;
  return static_cast<std::int32_t>(boost::thread::physical_concurrency());
}

std::int32_t LogicalProcessorCount() {
  if (const std::int32_t count = gOverride.load()) return count;
  return static_cast<std::int32_t>(boost::thread::hardware_concurrency());
}

void OverrideProcessorCount(std::int32_t count) { gOverride.store(count); }

}  // namespace Project
