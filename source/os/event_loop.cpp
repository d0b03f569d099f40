/*
 * Interleaves a queue of native events with GLib sources on the default main context. A run takes
 * one queued event per turn and dispatches it; with none queued it lets ready sources fire, and
 * once both are idle it calls the observers and blocks. TakeEvent() makes the same turns but
 * returns the matching event to its caller instead of dispatching it. The mutex covers the queue
 * alone; runs, timers, observers and the dispatcher are unlocked and belong to the thread that
 * runs the loop.
 */
#include "os/event_loop.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "os/clock.h"

namespace Tarvo::os {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// Rounds up so that a wait does not end early: 0.0166 s becomes 17 ms. The minimum of 1 ms matters
// for repeating timers, since one with interval 0 would be ready on every turn and the loop would
// never reach its observers. The upper bound keeps the cast in range.
guint ToMilliseconds(double seconds) {
  const double ms = std::ceil(std::max(seconds, 0.0) * kMillisecondsPerSecond);
  return static_cast<guint>(std::clamp(ms, 1.0, 2147483647.0));
}

struct TimerRecord {
  std::function<void()> fire;
};

gboolean TimerFired(gpointer data) {
  // Copy the callback: it may stop (and so free) its own timer.
  const std::function<void()> fire = static_cast<TimerRecord*>(data)->fire;
  if (fire) fire();
  // Continuing does not revive a source that the callback has just destroyed through StopTimer().
  return G_SOURCE_CONTINUE;
}

// GLib calls this when it releases the source's callback data, so the record is not deleted
// anywhere else.
void DeleteTimerRecord(gpointer data) { delete static_cast<TimerRecord*>(data); }

// Does no work; its firing is what lets the blocking iteration in Wait() return.
gboolean WaitExpired(gpointer) { return G_SOURCE_REMOVE; }

}  // namespace

struct EventLoop::State {
  GMainContext* context = nullptr;
  std::vector<bool> stops;  // one per active run, innermost last
  // Shared by observers and timers, so no id names both; 0 is never handed out.
  uint64_t nextId = 1;
  std::map<ObserverId, std::shared_ptr<std::function<void()>>> observers;
  // Each entry holds the reference from creating the source, which StopTimer() gives back.
  std::map<TimerId, GSource*> timers;
  Dispatcher dispatcher;

  mutable std::mutex queueLock;
  std::deque<NativeEvent> queue;

  // Finds, copies and erases under one lock, then releases it before the caller dispatches, so a
  // handler may post events without deadlock.
  std::optional<NativeEvent> Take(EventMask mask) {
    std::lock_guard lock(queueLock);
    const auto found =
        std::find_if(queue.begin(), queue.end(), [mask](const NativeEvent& e) { return MatchesMask(e.type, mask); });
    if (found == queue.end()) return std::nullopt;
    NativeEvent event = *found;
    queue.erase(found);
    return event;
  }

  bool HasQueued(EventMask mask) const {
    std::lock_guard lock(queueLock);
    return std::any_of(queue.begin(), queue.end(), [mask](const NativeEvent& e) { return MatchesMask(e.type, mask); });
  }

  // Calls a snapshot in order of ids, which is the order of adding. Observers may add or remove
  // others meanwhile; one removed during the round is kept alive by its shared pointer and still
  // gets called, and one added waits for the next round.
  void NotifyObservers() {
    std::vector<std::shared_ptr<std::function<void()>>> current;
    current.reserve(observers.size());
    for (const auto& [id, observer] : observers) current.push_back(observer);
    for (const auto& observer : current) (*observer)();
  }

  // Blocks until a source is ready, a wake-up arrives or `seconds` pass (no limit when negative).
  void Wait(double seconds) {
    GSource* limit = nullptr;
    if (seconds >= 0) {
      limit = g_timeout_source_new(ToMilliseconds(seconds));
      g_source_set_callback(limit, WaitExpired, nullptr, nullptr);
      g_source_attach(limit, context);
    }
    g_main_context_iteration(context, TRUE);
    // Something else may have ended the wait, so the limit is destroyed here in either case;
    // destroying it again after it fired is harmless.
    if (limit != nullptr) {
      g_source_destroy(limit);
      g_source_unref(limit);
    }
  }
};

EventLoop& EventLoop::Main() {
  static EventLoop* const loop = new EventLoop();  // lives to the end, so that late timers find it
  return *loop;
}

EventLoop::EventLoop() : state_(new State) { state_->context = g_main_context_default(); }

EventLoop::~EventLoop() { delete state_; }

void EventLoop::Run() {
  RunUntil([] { return false; });
}

void EventLoop::RunUntil(const std::function<bool()>& finished) {
  State& s = *state_;
  s.stops.push_back(false);
  // An index stays valid when nested runs grow the vector. With two runs active, stops is {false,
  // false}; Stop() sets the second flag, the inner run leaves and pops it, and the outer one goes
  // on with its own flag.
  const size_t level = s.stops.size() - 1;
  struct PopLevel {
    State& s;
    // Pops on every way out, exceptions included; a leftover flag would make Stop() address a run
    // that has ended.
    ~PopLevel() { s.stops.pop_back(); }
  } pop{s};
  while (!s.stops[level] && !finished()) {
    if (auto event = s.Take(kAnyEventMask)) {
      Dispatch(*event);
      continue;
    }
    // A source that fired may have posted events or stopped the run, so the turn starts over
    // before any observer is called.
    if (g_main_context_iteration(s.context, FALSE)) continue;
    s.NotifyObservers();
    // Observers may stop the run, satisfy the condition or post events. The non-blocking iteration
    // may also have used up the wake-up of an event posted from another thread, so the queue is
    // checked again before blocking.
    if (s.stops[level] || finished() || s.HasQueued(kAnyEventMask)) continue;
    s.Wait(-1);
  }
}

void EventLoop::Stop() {
  if (!state_->stops.empty()) state_->stops.back() = true;
  Wake();
}

int EventLoop::Depth() const { return static_cast<int>(state_->stops.size()); }

void EventLoop::Wake() { g_main_context_wakeup(state_->context); }

EventLoop::ObserverId EventLoop::AddObserver(std::function<void()> beforeWait) {
  const ObserverId id = state_->nextId++;
  state_->observers.emplace(id, std::make_shared<std::function<void()>>(std::move(beforeWait)));
  return id;
}

void EventLoop::RemoveObserver(ObserverId id) { state_->observers.erase(id); }

EventLoop::TimerId EventLoop::StartRepeatingTimer(double interval, std::function<void()> fire) {
  GSource* source = g_timeout_source_new(ToMilliseconds(interval));
  g_source_set_callback(source, TimerFired, new TimerRecord{std::move(fire)}, DeleteTimerRecord);
  // GLib normally holds a source back while its own callback runs; this lets the timer fire in a
  // run nested inside that callback.
  g_source_set_can_recurse(source, TRUE);
  g_source_attach(source, state_->context);
  const TimerId id = state_->nextId++;
  state_->timers.emplace(id, source);
  return id;
}

void EventLoop::StopTimer(TimerId id) {
  const auto found = state_->timers.find(id);
  if (found == state_->timers.end()) return;
  GSource* source = found->second;
  // The entry goes first, because destroying the source can destroy the callback and whatever it
  // captured; code run from there already sees the timer as stopped.
  state_->timers.erase(found);
  g_source_destroy(source);
  g_source_unref(source);
}

bool EventLoop::IsTimerRunning(TimerId id) const { return state_->timers.count(id) != 0; }

void EventLoop::PostEvent(const NativeEvent& event, bool atFront) {
  {
    std::lock_guard lock(state_->queueLock);
    if (atFront) {
      state_->queue.push_front(event);
    } else {
      state_->queue.push_back(event);
    }
  }
  // The blocked iteration does not watch the queue, so it must be woken; the lock is released by
  // then.
  Wake();
}

std::optional<NativeEvent> EventLoop::PeekEvent(EventMask mask) const {
  std::lock_guard lock(state_->queueLock);
  for (const NativeEvent& event : state_->queue) {
    if (MatchesMask(event.type, mask)) return event;
  }
  return std::nullopt;
}

// Events outside the mask stay queued, and Stop() does not cut the wait short. With a timeout of 0
// it checks the queue, lets ready sources fire and returns without calling observers.
std::optional<NativeEvent> EventLoop::TakeEvent(EventMask mask, double timeout) {
  State& s = *state_;
  // A fixed deadline, so time spent in timers and observers counts towards the timeout.
  const double deadline = SecondsSinceBoot() + std::max(timeout, 0.0);
  for (;;) {
    if (auto event = s.Take(mask)) return event;
    if (g_main_context_iteration(s.context, FALSE)) continue;
    const double left = deadline - SecondsSinceBoot();
    if (left <= 0) return std::nullopt;
    s.NotifyObservers();
    if (s.HasQueued(mask)) continue;
    s.Wait(left);
  }
}

void EventLoop::DiscardEvents() {
  std::lock_guard lock(state_->queueLock);
  state_->queue.clear();
}

void EventLoop::SetDispatcher(Dispatcher dispatcher) { state_->dispatcher = std::move(dispatcher); }

void EventLoop::Dispatch(const NativeEvent& event) {
  if (state_->dispatcher) state_->dispatcher(event);
}

}  // namespace Tarvo::os
