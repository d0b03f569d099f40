/*
 * Checks how the process hands native events to a tracker while the mouse is being tracked. Events
 * are posted to the main event loop, each TrackEvents call performs one step, and a fake tracker
 * logs the calls it receives. What remains in the loop afterwards shows which events were left
 * alone or put back.
 */
#include "framework/core/process/tracking_pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "os/event_loop.h"

namespace Tarvo {
namespace {

class FakeTracker : public CTrackingClient {
 public:
  unsigned GetTrackerFlags() const override { return flags; }
  bool AutoScroll(const CPointL&) override { return false; }
  std::int32_t GetTrackedButton() const override { return 0; }
  void MouseDown(const os::NativeEvent&) override { log.push_back("down"); }
  void StopTracking() override { log.push_back("stop"); }
  bool Move(const os::NativeEvent&, bool fromIdle) override {
    log.push_back(fromIdle ? "idle move" : "move");
    return false;
  }
  bool IsKeyTarget() const override { return true; }
  void Key(CKeyboardMessage& message) override {
    log.push_back(message.GetWhat() == GetFrameworkNames().keyChar ? "key char" : "key down");
  }
  void Idle(CSystemTime) override { log.push_back("idle"); }

  // Public so that a test can switch from the key-taking default to idle behaviour before it
  // starts tracking.
  unsigned flags = kTakesKeys;
  std::vector<std::string> log;
};

os::NativeEvent Event(os::NativeEventType type) {
  os::NativeEvent event;
  event.type = type;
  return event;
}

TEST(TrackingPump, EventsGoToTheTrackerAndTheReleaseIsSeenTwice) {
  CProcess process;
  os::EventLoop& loop = os::EventLoop::Main();
  // The main loop is shared by the whole process, so events left by an earlier test would
  // otherwise be taken before the ones posted here.
  loop.DiscardEvents();
  FakeTracker tracker;
  loop.PostEvent(Event(os::NativeEventType::kScrollWheel));  // not tracked: stays queued
  loop.PostEvent(Event(os::NativeEventType::kLeftMouseDragged));
  loop.PostEvent(Event(os::NativeEventType::kKeyDown));
  loop.PostEvent(Event(os::NativeEventType::kLeftMouseUp));
  // Three steps for three tracked events: the drag logs "move", the one key event logs both "key
  // down" and "key char", and the release logs "stop". The wheel event was posted first but is
  // passed over.
  EXPECT_TRUE(process.TrackEvents(tracker));
  EXPECT_TRUE(process.TrackEvents(tracker));
  EXPECT_TRUE(process.TrackEvents(tracker));
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"move", "key down", "key char", "stop"}));
  const auto first = loop.TakeEvent(os::kAnyEventMask, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->type, os::NativeEventType::kLeftMouseUp);  // re-posted at the front
  EXPECT_EQ(loop.TakeEvent(os::kAnyEventMask, 0)->type, os::NativeEventType::kScrollWheel);
}

TEST(TrackingPump, WithoutEventsTheIdleStepMovesWithTheHeldEventAndIdles) {
  CProcess process;
  os::EventLoop::Main().DiscardEvents();
  FakeTracker tracker;
  tracker.flags = CTrackingClient::kWantsIdle | CTrackingClient::kIdleWhenStill;
  // With the queue empty there is no new event to pass to Move, so the idle step reuses this one.
  // The step returns false because it took no event, where the steps in the test above return
  // true.
  process.SetCurrentEvent(Event(os::NativeEventType::kLeftMouseDragged));
  EXPECT_FALSE(process.TrackEvents(tracker));
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"idle move", "idle"}));
}

}  // namespace
}  // namespace Tarvo
