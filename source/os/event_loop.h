#pragma once
// The application's event loop over the GLib main context, for a process with or without a display.
//
// Runs nest: Run() returns when Stop() is called while it is the innermost run. Observers are called before every
// wait, in nested runs and while a tracking loop waits in TakeEvent(). Repeating timers fire in every run and wait,
// also from inside a timer's own callback. Native events sit in one queue that any thread may post to; the loop
// hands each one to the dispatcher.

#include <cstdint>
#include <functional>
#include <optional>

#include "os/native_event.h"
#include "os/screen/library_shared.h"

namespace Tarvo::os {

class LV_SCREEN_SHARED EventLoop {
 public:
  using ObserverId = uint64_t;
  using TimerId = uint64_t;
  using Dispatcher = std::function<void(const NativeEvent&)>;

  // The loop of the main thread.
  static EventLoop& Main();

  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Runs until Stop() ends this run; may be called from inside a dispatched event, an observer or a timer.
  void Run();
  // Runs like Run() until `finished` answers true (asked after every turn) or Stop() ends this run.
  void RunUntil(const std::function<bool()>& finished);
  // Ends the innermost run once control returns to it; nothing outside a run.
  void Stop();
  // How many runs are active.
  int Depth() const;
  // Makes a waiting loop turn; callable from any thread.
  void Wake();

  ObserverId AddObserver(std::function<void()> beforeWait);
  void RemoveObserver(ObserverId id);

  // A timer firing every `interval` seconds until stopped; a callback may stop its own timer.
  TimerId StartRepeatingTimer(double interval, std::function<void()> fire);
  void StopTimer(TimerId id);
  bool IsTimerRunning(TimerId id) const;

  // Queues an event at the back, or at the front so that it is taken next; any thread.
  void PostEvent(const NativeEvent& event, bool atFront = false);
  // The first queued event of a type in the mask, left in the queue.
  std::optional<NativeEvent> PeekEvent(EventMask mask) const;
  // Takes the first queued event of a type in the mask, waiting up to `timeout` seconds while timers fire.
  std::optional<NativeEvent> TakeEvent(EventMask mask, double timeout);
  // Removes every queued event.
  void DiscardEvents();

  // Who receives the events that a run takes; without one they are dropped.
  void SetDispatcher(Dispatcher dispatcher);
  void Dispatch(const NativeEvent& event);

 private:
  EventLoop();
  ~EventLoop();

  struct State;
  State* state_;
};

}  // namespace Tarvo::os
