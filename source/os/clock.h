#pragma once
// The system clock as the framework sees it: seconds since the machine started, the 60 Hz tick counter and a delay.

#include <cstdint>

#include "os/screen/library_shared.h"

namespace Tarvo::os {

// Monotonic seconds since boot; the clock of event time stamps.
LV_SCREEN_SHARED double SecondsSinceBoot();

// The tick counter, 60 ticks a second since boot.
uint32_t TickCount();

// Blocks the calling thread until SecondsSinceBoot() reaches `deadline`.
void DelayUntil(double deadline);

// Blocks the calling thread for `seconds` (nothing for zero or less).
void Delay(double seconds);

}  // namespace Tarvo::os
