// The seed that the filters with a random-seed key draw when no script gives one: the calendar time in seconds.
#pragma once

#include <cstdint>

namespace Project {

std::int32_t SecondsSeed();

}  // namespace Project
