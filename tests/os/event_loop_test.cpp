/*
 * Exercises the main event loop with posted events, repeating timers and observers, both through
 * Run and by taking events directly. The tests share that one loop, so each takes away the timers,
 * observers and dispatcher it installed; their callbacks refer to local variables and must not
 * outlive the test.
 */
#include "os/event_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "os/clock.h"

namespace Tarvo::os {
namespace {

NativeEvent EventOf(NativeEventType type, intptr_t tag = 0) {
  NativeEvent event;
  event.type = type;
  // The tag is how the tests tell events of the same type apart.
  event.data1 = tag;
  return event;
}

TEST(EventLoop, NestedRunsEndInnermostFirstAndTimersFireInsideThem) {
  EventLoop& loop = EventLoop::Main();
  std::vector<std::string> trace;
  int ticks = 0;
  int innerTicks = 0;
  bool nested = false;
  EventLoop::TimerId timer = loop.StartRepeatingTimer(0.005, [&] {
    ++ticks;
    // Only firings during the inner run count here, which shows that timers go on while an event
    // is still being handled.
    if (nested) ++innerTicks;
  });
  loop.SetDispatcher([&](const NativeEvent& event) {
    if (event.data1 == 1) {
      trace.push_back("outer event");
      nested = true;
      loop.PostEvent(EventOf(NativeEventType::kApplicationDefined, 2));
      // This call returns only after the observer has stopped the inner run, so event 2 is
      // dispatched at depth 2 while event 1 is still in progress.
      loop.Run();  // a modal run inside an event
      nested = false;
      trace.push_back("inner run ended at depth " + std::to_string(loop.Depth()));
      // The observer's stop ended just the inner run; the outer one needs its own.
      loop.Stop();
    } else if (event.data1 == 2) {
      trace.push_back("inner event at depth " + std::to_string(loop.Depth()));
    }
  });
  const auto observer = loop.AddObserver([&] {
    if (nested && innerTicks >= 3) loop.Stop();
  });
  loop.PostEvent(EventOf(NativeEventType::kApplicationDefined, 1));
  loop.Run();
  loop.RemoveObserver(observer);
  loop.StopTimer(timer);
  loop.SetDispatcher(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer event", "inner event at depth 2", "inner run ended at depth 1"}));
  EXPECT_GE(innerTicks, 3);
  EXPECT_EQ(loop.Depth(), 0);
}

TEST(EventLoop, ObserverRunsBeforeEveryWait) {
  EventLoop& loop = EventLoop::Main();
  int waits = 0;
  int fired = 0;
  EventLoop::TimerId timer = loop.StartRepeatingTimer(0.002, [&] { ++fired; });
  const auto observer = loop.AddObserver([&] {
    ++waits;
    if (fired >= 5) loop.Stop();
  });
  loop.Run();
  loop.RemoveObserver(observer);
  loop.StopTimer(timer);
  // Every firing is followed by a wait, so the observer ran at least once per firing.
  EXPECT_GE(waits, fired);
}

TEST(EventLoop, TimerMayStopItselfInItsCallback) {
  EventLoop& loop = EventLoop::Main();
  int fired = 0;
  EventLoop::TimerId timer = 0;
  // The callback captures the variable by reference, because the id is known only once the call
  // has returned. The loop does not run before TakeEvent, so the id is set by the first firing.
  timer = loop.StartRepeatingTimer(0.001, [&] {
    ++fired;
    loop.StopTimer(timer);
  });
  // Thirty milliseconds leave room for many firings of a 1 ms timer, so a count of one shows that
  // the stop took effect.
  EXPECT_FALSE(loop.TakeEvent(kAnyEventMask, 0.03));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(loop.IsTimerRunning(timer));
}

TEST(EventLoop, TakeByMaskLeavesOtherEventsAndFrontPostsComeFirst) {
  EventLoop& loop = EventLoop::Main();
  loop.DiscardEvents();
  loop.PostEvent(EventOf(NativeEventType::kKeyDown, 1));
  loop.PostEvent(EventOf(NativeEventType::kLeftMouseUp, 2));
  // The queue is now 3, 1, 2. Peeking leaves 3 in place, and taking by mask passes over the key
  // event until it is asked for.
  loop.PostEvent(EventOf(NativeEventType::kLeftMouseUp, 3), /*atFront=*/true);
  const EventMask mouseUp = MaskOf(NativeEventType::kLeftMouseUp);
  EXPECT_EQ(loop.PeekEvent(mouseUp)->data1, 3);
  EXPECT_EQ(loop.TakeEvent(mouseUp, 0)->data1, 3);
  EXPECT_EQ(loop.TakeEvent(mouseUp, 0)->data1, 2);
  EXPECT_FALSE(loop.TakeEvent(mouseUp, 0));
  EXPECT_EQ(loop.TakeEvent(kAnyEventMask, 0)->data1, 1);
}

TEST(EventLoop, TakeEventWaitsNoLongerThanItsTimeout) {
  EventLoop& loop = EventLoop::Main();
  loop.DiscardEvents();
  const double start = SecondsSinceBoot();
  EXPECT_FALSE(loop.TakeEvent(kAnyEventMask, 0.05));
  const double waited = SecondsSinceBoot() - start;
  // The lower bound allows a millisecond of slack, the upper one a busy machine.
  EXPECT_GE(waited, 0.049);
  EXPECT_LT(waited, 0.5);
}

TEST(Clock, TicksAreSixtyASecond) {
  const double start = SecondsSinceBoot();
  const uint32_t ticks = TickCount();
  Delay(0.1);
  const double elapsed = SecondsSinceBoot() - start;
  EXPECT_GE(elapsed, 0.1);
  // A delay of 0.1 s is about 6 ticks. Counts are whole numbers read at slightly different moments
  // than the seconds, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(TickCount() - ticks), elapsed * 60, 1.5);
}

}  // namespace
}  // namespace Tarvo::os
