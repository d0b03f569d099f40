// Time on the event clock: seconds since the machine started, as native event time stamps count it.
#pragma once

#include <cstdint>

namespace Tarvo {

class CSystemTime {
 public:
  constexpr CSystemTime() = default;
  constexpr CSystemTime(double seconds) : seconds_(seconds) {}  // NOLINT(google-explicit-constructor)

  static CSystemTime Now();

  constexpr operator double() const { return seconds_; }  // NOLINT(google-explicit-constructor)
  constexpr double Seconds() const { return seconds_; }

  // Rounded half away from zero.
  std::int64_t ToTicks() const;
  std::int32_t ToMilliseconds() const;

 private:
  double seconds_ = 0;
};

namespace os {
struct NativeEvent;
}
// The time stamp of a native event.
CSystemTime GetEventTime(const os::NativeEvent& event);

// The double-click interval in seconds: the user's setting, 0.5 when it is missing, zero or negative.
double GetDoubleClickInterval();

// Blocks the calling thread for the time rounded to whole milliseconds.
void DelayFor(CSystemTime time);

}  // namespace Tarvo
