// A repeating timer on the main thread's event loop. It fires in every run of the loop, also in modal and tracking
// loops, but not while the process's run state suppresses idle work: such a firing is lost, and the next one
// reports the whole time since the last delivered firing. A timer may stop or delete itself in its callback.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/system_time.h"

namespace Tarvo {

class CWindow;
class CTimer;

using TimerCallback = void (*)(CTimer* timer, CSystemTime time, CSystemTime elapsed, void* userData);

class CTimer {
 public:
  static constexpr unsigned kRunning = 0x1;

  explicit CTimer(CWindow* window = nullptr);
  CTimer(CSystemTime interval, CWindow* window);
  CTimer(TimerCallback callback, void* userData, CWindow* window);
  CTimer(CSystemTime interval, TimerCallback callback, void* userData, CWindow* window);
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;
  virtual ~CTimer();

  // Throw CSystemError(-108) when the native timer cannot be made.
  void Start();
  void Stop();
  void SetInterval(CSystemTime seconds);
  void SetCallback(TimerCallback callback, void* userData);

  bool IsRunning() const { return flags_.Has(kRunning); }
  CSystemTime GetInterval() const { return interval_; }
  CSystemTime GetLastFire() const { return lastFire_; }
  CWindow* GetWindow() const { return window_; }
  // The native timer's random identifier; 0 without a valid native timer.
  std::uint32_t GetUserInfo() const;

  // Called by the native side at each firing; exceptions are reported, not passed on.
  void FireFromSystem(CSystemTime now);

  // The running timers, oldest start first.
  static CTimer* GetFirstRunning();
  CTimer* GetNextRunning() const { return next_; }

 protected:
  virtual void Started(CSystemTime) {}
  virtual void Stopped() {}
  virtual void Fire(CSystemTime time, CSystemTime elapsed);

 private:
  class NativeTimer;

  void Link();
  void Unlink();
  void EnsureNativeTimer();

  CTimer* previous_ = nullptr;
  CTimer* next_ = nullptr;
  CFlags<unsigned> flags_;
  CSystemTime interval_ = 1.0;
  CSystemTime lastFire_;
  TimerCallback callback_ = nullptr;
  void* userData_ = nullptr;
  CWindow* window_ = nullptr;
  NativeTimer* nativeTimer_ = nullptr;
};

}  // namespace Tarvo
