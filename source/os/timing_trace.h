#pragma once
// A trace of when things happen, for timing the interface from outside. It is off unless the environment variable
// LUMENVALE_TIMING_TRACE names a file; then every mark appends a line "SECONDS EVENT" to it, SECONDS on the
// monotonic clock of SecondsSinceBoot (the clock a measuring program reads too). Off, a mark costs one test.

#include <string>
#include <string_view>

#include "os/screen/library_shared.h"

namespace Tarvo::os {

bool TimingTraceOn();

// Writes the mark now.
void TimingMark(std::string_view event);

// Holds the mark until the pixels drawn so far have reached the display: the screen writes it after its next flush,
// once however often it was asked for meanwhile.
void TimingMarkAtFlush(std::string_view event);

// For the screen, after a flush: whether marks wait for it, then writing them.
LV_SCREEN_SHARED bool TimingMarksWaitForFlush();
LV_SCREEN_SHARED void TimingFlushDone();

}  // namespace Tarvo::os
