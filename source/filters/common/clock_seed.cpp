/*
 * Narrows the clock's seconds to 32 bits, so calls within one second give equal seeds.
 */
#include "filters/common/clock_seed.h"

#include <ctime>

namespace Project {

std::int32_t SecondsSeed() { return static_cast<std::int32_t>(std::time(nullptr)); }

}  // namespace Project
