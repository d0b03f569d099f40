// The rows of HSB/HSL: each row's pixels converted in one call of the host's colour-space suite.
#pragma once

#include <cstdint>

#include "filters/hsbhsl/hsbhsl.h"

namespace Project {

// The worker callback; it runs on the calling thread alone.
void HsbHslConvertRows(void* job, std::int32_t index, std::int32_t count);

}  // namespace Project
