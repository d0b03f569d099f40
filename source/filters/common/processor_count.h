// Processor counts that size the worker pools; 0 when the system does not say.
#pragma once

#include <cstdint>

namespace Project {

std::int32_t PhysicalCoreCount();
std::int32_t LogicalProcessorCount();

// Makes both counts answer `count` (0 restores the system's), so that a test can pin the number of workers.
void OverrideProcessorCount(std::int32_t count);

}  // namespace Project
