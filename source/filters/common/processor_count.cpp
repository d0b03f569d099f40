#include "filters/common/processor_count.h"

#include <boost/thread/thread.hpp>

namespace Project {

std::int32_t PhysicalCoreCount() { return static_cast<std::int32_t>(boost::thread::physical_concurrency()); }
std::int32_t LogicalProcessorCount() { return static_cast<std::int32_t>(boost::thread::hardware_concurrency()); }

}  // namespace Project
