// Processor counts that size the worker pools; 0 when the system does not say.
#pragma once

#include <cstdint>

namespace Project {

std::int32_t PhysicalCoreCount();
std::int32_t LogicalProcessorCount();

}  // namespace Project
