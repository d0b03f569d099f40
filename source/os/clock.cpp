/*
 * Reads the monotonic clock as a double in seconds, and the tick counter and both delays build on
 * that one reading.
 */
#include "os/clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace Tarvo::os {

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kTicksPerSecond = 60.0;

timespec ToTimespec(double seconds) {
  timespec spec{};
  const double whole = std::floor(seconds);
  spec.tv_sec = static_cast<time_t>(whole);
  spec.tv_nsec = static_cast<long>((seconds - whole) * kNanosecondsPerSecond);
  // Keeps tv_nsec at 999999999 or less; clock_nanosleep rejects a larger value.
  if (spec.tv_nsec >= static_cast<long>(kNanosecondsPerSecond))
    spec.tv_nsec = static_cast<long>(kNanosecondsPerSecond) - 1;
  return spec;
}

}  // namespace

double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNanosecondsPerSecond;
}

// Truncates, so 2.51 s gives tick 150; going through 64 bits makes the count wrap to 0 after 2^32
// ticks.
uint32_t TickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(SecondsSinceBoot() * kTicksPerSecond)); }

void DelayUntil(double deadline) {
  if (deadline <= 0) return;
  const timespec until = ToTimespec(deadline);
  // The deadline is absolute, so a sleep cut short by a signal resumes without growing longer.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void Delay(double seconds) {
  if (seconds <= 0) return;
  DelayUntil(SecondsSinceBoot() + seconds);
}

}  // namespace Tarvo::os
