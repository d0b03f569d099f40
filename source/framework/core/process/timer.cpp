/*
 * Calls back at a repeating interval and keeps the running timers in a linked list. Start makes
 * the native timer if there is none yet, starts it and links the object; a loop firing passes
 * through TimerDidFire, which drops stale and suppressed ones, to FireFromSystem, which works out
 * the elapsed time and calls the overridable Fire. The kRunning flag and membership of the list
 * change together. The list ends are plain globals without a lock.
 */
#include "framework/core/process/timer.h"

#include <new>
#include <random>

#include "framework/core/errors/exception.h"
#include "framework/core/process/process.h"
#include "framework/core/services/reporter.h"
#include "os/event_loop.h"
#include "os/file_status.h"

namespace Tarvo {

namespace {

CTimer* gFirstRunning = nullptr;
CTimer* gLastRunning = nullptr;

std::uint32_t DrawIdentifier() {
  static std::mt19937 generator{std::random_device{}()};
  return static_cast<std::uint32_t>(generator());
}

}  // namespace

// The native side: one repeating loop timer at a time, tagged with a random identifier.
class CTimer::NativeTimer {
 public:
  explicit NativeTimer(CTimer* timer) : timer_(timer) {}
  ~NativeTimer() { StopTimer(); }

  void StartTimer(CSystemTime interval) {
    if (running_) return;
    const std::uint32_t identifier = DrawIdentifier();
    // The loop callback holds its own copy of the number, so a firing left over from before a
    // restart no longer matches userInfo_, barring an equal draw.
    userInfo_ = identifier;
    running_ = true;
    loopTimer_ =
        os::EventLoop::Main().StartRepeatingTimer(interval.Seconds(), [this, identifier] { TimerDidFire(identifier); });
  }

  void StopTimer() {
    if (!running_) return;
    running_ = false;
    os::EventLoop::Main().StopTimer(loopTimer_);
  }

  bool Valid() const { return running_; }
  std::uint32_t GetUserInfo() const { return Valid() ? userInfo_ : 0; }

 private:
  void TimerDidFire(std::uint32_t identifier) {
    if (!running_ || identifier != userInfo_) return;  // a stale firing
    // Returning here leaves lastFire_ alone: with a 1-second interval and two firings suppressed,
    // the next one reports about 3 seconds.
    if (const CProcess* process = GetProcess(); process != nullptr && process->SuppressesIdleWork()) return;
    timer_->FireFromSystem(CSystemTime::Now());
  }

  CTimer* timer_;
  bool running_ = false;
  std::uint32_t userInfo_ = 0;
  os::EventLoop::TimerId loopTimer_ = 0;
};

CTimer::CTimer(CWindow* window) : CTimer(1.0, nullptr, nullptr, window) {}
CTimer::CTimer(CSystemTime interval, CWindow* window) : CTimer(interval, nullptr, nullptr, window) {}
CTimer::CTimer(TimerCallback callback, void* userData, CWindow* window) : CTimer(1.0, callback, userData, window) {}
CTimer::CTimer(CSystemTime interval, TimerCallback callback, void* userData, CWindow* window)
    : interval_(interval), lastFire_(CSystemTime::Now()), callback_(callback), userData_(userData), window_(window) {}

// Repeats the work of Stop without calling Stopped, because an override in a derived class can no
// longer be reached from a base destructor.
CTimer::~CTimer() {
  if (IsRunning()) {
    flags_.Clear(kRunning);
    Unlink();
    nativeTimer_->StopTimer();
  }
  callback_ = nullptr;
  userData_ = nullptr;
  delete nativeTimer_;
}

CTimer* CTimer::GetFirstRunning() { return gFirstRunning; }

void CTimer::Link() {
  previous_ = gLastRunning;
  next_ = nullptr;
  (gLastRunning != nullptr ? gLastRunning->next_ : gFirstRunning) = this;
  gLastRunning = this;
}

// Only for a linked timer: with both links null and the timer not in the list, this would empty
// the two globals and lose the other timers. Callers therefore test IsRunning first.
void CTimer::Unlink() {
  (previous_ != nullptr ? previous_->next_ : gFirstRunning) = next_;
  (next_ != nullptr ? next_->previous_ : gLastRunning) = previous_;
  previous_ = next_ = nullptr;
}

void CTimer::EnsureNativeTimer() {
  if (nativeTimer_ != nullptr) return;
  nativeTimer_ = new (std::nothrow) NativeTimer(this);
  if (nativeTimer_ == nullptr) throw CSystemError(os::status::kMemFullErr);
}

void CTimer::Start() {
  if (IsRunning()) return;
  // This can throw, so it comes before any change of state; a failed Start leaves the timer
  // stopped and unlinked.
  EnsureNativeTimer();
  nativeTimer_->StartTimer(interval_);
  const CSystemTime now = CSystemTime::Now();
  lastFire_ = now;
  Link();
  flags_.Set(kRunning);
  Started(now);
}

void CTimer::Stop() {
  if (!IsRunning()) return;
  Unlink();
  flags_.Clear(kRunning);
  nativeTimer_->StopTimer();
  Stopped();
}

void CTimer::SetInterval(CSystemTime seconds) {
  // Setting the same interval again does not restart the period of a running timer.
  if (seconds.Seconds() == interval_.Seconds()) return;
  interval_ = seconds;
  if (!IsRunning()) return;
  lastFire_ = CSystemTime::Now();
  EnsureNativeTimer();
  nativeTimer_->StopTimer();
  nativeTimer_->StartTimer(interval_);
}

void CTimer::SetCallback(TimerCallback callback, void* userData) {
  callback_ = callback;
  userData_ = userData;
}

std::uint32_t CTimer::GetUserInfo() const { return nativeTimer_ != nullptr ? nativeTimer_->GetUserInfo() : 0; }

void CTimer::FireFromSystem(CSystemTime now) {
  if (!IsRunning()) return;
  const CSystemTime elapsed = now.Seconds() - lastFire_.Seconds();
  // Stored before Fire, because the callback may delete this timer; after Fire returns, no member
  // is touched.
  lastFire_ = now;
  try {
    Fire(now, elapsed);
  } catch (...) {
    ReportCurrentException();
  }
}

void CTimer::Fire(CSystemTime time, CSystemTime elapsed) {
  if (callback_ != nullptr) callback_(this, time, elapsed, userData_);
}

}  // namespace Tarvo
