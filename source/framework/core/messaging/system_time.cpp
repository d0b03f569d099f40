/*
 * Reads the event clock, converts its seconds to ticks or milliseconds, and waits on that same
 * clock.
 */
#include "framework/core/messaging/system_time.h"

#include "framework/core/process/utilities.h"
#include "os/clock.h"
#include "os/desktop.h"
#include "os/native_event.h"

namespace Tarvo {

namespace {
constexpr double kTicksPerSecond = 60.0;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kDefaultDoubleClickInterval = 0.5;
}  // namespace

CSystemTime CSystemTime::Now() { return CSystemTime(os::SecondsSinceBoot()); }

std::int64_t CSystemTime::ToTicks() const {
  // At 60 ticks a second, 0.125 s is 7.5 ticks and gives 8, while -0.125 s gives -8.
  return static_cast<std::int64_t>(RoundHalfAwayFromZero(seconds_ * kTicksPerSecond));
}

std::int32_t CSystemTime::ToMilliseconds() const {
  return static_cast<std::int32_t>(RoundHalfAwayFromZero(seconds_ * kMillisecondsPerSecond));
}

CSystemTime GetEventTime(const os::NativeEvent& event) { return CSystemTime(event.timestamp); }

double GetDoubleClickInterval() {
  const double threshold = os::DoubleClickThreshold();
  return threshold > 0 ? threshold : kDefaultDoubleClickInterval;
}

void DelayFor(CSystemTime time) {
  // Rounding comes before the deadline is computed: 0.0166 s waits 17 ms, and 0.0004 s becomes 0,
  // a deadline of now.
  const double milliseconds = RoundHalfAwayFromZero(time.Seconds() * kMillisecondsPerSecond);
  os::DelayUntil(os::SecondsSinceBoot() + milliseconds / kMillisecondsPerSecond);
}

}  // namespace Tarvo
