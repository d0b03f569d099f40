// The host's interpolation method: its property '8BIM'/'intp' minus 1 (0 nearest, 1 bilinear, 2 bicubic).
#pragma once

#include <cstdint>

#include "abi/filter_record.h"

namespace Project {

// -1 when the host cannot answer (a record without property procedures answers so too).
std::int16_t GetHostInterpolationMethod(const abi::FilterRecord* record);

}  // namespace Project
