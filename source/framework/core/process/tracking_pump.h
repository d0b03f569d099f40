// What a mouse tracker offers the process's tracking pump. The view layer's trackers implement it; the pump takes
// native events in the tracking loop and hands them over by kind.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/system_time.h"
#include "os/native_event.h"

namespace Tarvo {

class CKeyboardMessage;

class CTrackingClient {
 public:
  static constexpr unsigned kIdleWhenStill = 0x001;
  static constexpr unsigned kTakesKeys = 0x100;
  static constexpr unsigned kTakesClicks = 0x200;
  static constexpr unsigned kWantsIdle = 0x400;

  virtual ~CTrackingClient() = default;

  virtual unsigned GetTrackerFlags() const = 0;
  // True when it scrolled, so that the pump does not wait.
  virtual bool AutoScroll(const CPointL& globalMouse) = 0;
  // The mouse button the tracking follows (0 left, 1 right, 2 and up others).
  virtual std::int32_t GetTrackedButton() const = 0;
  virtual void MouseDown(const os::NativeEvent& event) = 0;
  virtual void StopTracking() = 0;
  // A movement or drag; from the idle step also the held current event. True when it reported something.
  virtual bool Move(const os::NativeEvent& event, bool fromIdle) = 0;
  // Whether its view's messenger is the target, so that keys go to it.
  virtual bool IsKeyTarget() const = 0;
  virtual void Key(CKeyboardMessage& message) = 0;
  virtual void Idle(CSystemTime now) = 0;
};

}  // namespace Tarvo
