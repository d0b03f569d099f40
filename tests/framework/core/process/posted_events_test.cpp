/*
 * Checks the queue of posted messages: the order by priority, what happens when a destination
 * dies, and posting from several threads. Messages are posted first and drained afterwards by a
 * helper that processes events until none is left. A last test covers small numeric helpers and is
 * independent of the queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/core/messaging/message.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/process/process.h"
#include "framework/core/process/process_event.h"
#include "framework/core/process/utilities.h"

namespace Tarvo {
namespace {

// Notes the what of each command it receives and claims it as handled; the message must still be
// marked as queued while it is being delivered.
class Recorder : public CMessenger {
 public:
  explicit Recorder(std::vector<std::uint32_t>& seen) : seen_(seen) {}
  bool DoCommand(CCommandMessage& message) override {
    seen_.push_back(message.GetWhat());
    EXPECT_TRUE(message.IsQueued());
    return true;
  }

 private:
  std::vector<std::uint32_t>& seen_;
};

void RunAll(CProcess& process) {
  while (process.PeekEvent() != nullptr) process.ProcessEvent();
}

TEST(PostedEvents, HigherPriorityRunsFirstAndEqualPrioritiesInOrder) {
  CProcess process;
  std::vector<std::uint32_t> seen;
  Recorder to(seen);
  // The message is a temporary that is gone after this statement, so what arrives later has to be
  // a copy.
  PostMessage(CCommandMessage('A'), &to, DeliveryMode::kToMessenger, 0);
  PostMessage(CCommandMessage('B'), &to, DeliveryMode::kToMessenger, 0);
  PostMessage(CCommandMessage('C'), &to, DeliveryMode::kToMessenger, 1);
  RunAll(process);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{'C', 'A', 'B'}));
}

TEST(PostedEvents, ADeadDestinationDropsItsEventsButTheCurrentTargetStillGetsItsOwn) {
  CProcess process;
  std::vector<std::uint32_t> seen;
  auto* doomed = new Recorder(seen);
  // A null destination in this mode queues nothing and returns null, so the count below is 2 and
  // not 3.
  EXPECT_EQ(PostMessage(CCommandMessage('X'), nullptr, DeliveryMode::kToMessenger, 0), nullptr);
  PostMessage(CCommandMessage('D'), doomed, DeliveryMode::kToMessenger, 0);
  // Names no receiver. The target is looked up on delivery, so a recorder made after this post can
  // still get the message.
  PostMessage(CCommandMessage('T'), nullptr, DeliveryMode::kToCurrentTarget, 0);
  EXPECT_EQ(process.CountQueuedEvents(), 2u);
  // Destroying the messenger takes its waiting event out of the queue at once, before anything is
  // processed.
  delete doomed;
  EXPECT_EQ(process.CountQueuedEvents(), 1u);
  // The process is the target and does not handle 'T'; a recorder that takes the target does.
  Recorder target(seen);
  target.SetActive(true);
  target.SetEnabled(true);
  ASSERT_TRUE(target.BecomeTarget(false));
  RunAll(process);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{'T'}));
}

TEST(PostedEventsThreads, EventsPostedFromOtherThreadsAllArrive) {
  CProcess process;
  std::vector<std::uint32_t> seen;
  Recorder to(seen);
  std::vector<std::thread> posters;
  posters.reserve(4);
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&to] {
      for (int i = 0; i < 100; ++i) PostMessage(CCommandMessage(1), &to, DeliveryMode::kToMessenger, 0);
    });
  }
  // All posters finish before the queue is drained, so the recorder's vector is touched by this
  // thread alone and needs no lock.
  for (std::thread& poster : posters) poster.join();
  RunAll(process);
  EXPECT_EQ(seen.size(), 400u);
}

TEST(FrameworkUtilities, WorkedNumbers) {
  const std::uint8_t a[] = {65};
  const std::uint8_t b[] = {1, 0};
  const std::uint8_t c[] = {4, 0};
  // The bytes are read as one number in base 256, first byte highest, and reduced by the modulus:
  // {4, 0} is 1024, and 1024 modulo 1021 is 3.
  EXPECT_EQ(HashBytes(a, 1, 1021), 65u);
  EXPECT_EQ(HashBytes(b, 2, 1021), 256u);
  EXPECT_EQ(HashBytes(c, 2, 1021), 3u);
  // Null data gives 0 even with a nonzero length.
  EXPECT_EQ(HashBytes(nullptr, 3, 1021), 0u);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
  EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3);
  EXPECT_EQ(TruncateTowardZero(-2.7), -2);
  EXPECT_DOUBLE_EQ(RadiansToDegrees(kPi / 2), 90);
  EXPECT_TRUE(IsWithinTolerance(1.05, 1.0, 0.1));
  EXPECT_FALSE(IsWithinTolerance(1.2, 1.0, 0.1));
}

}  // namespace
}  // namespace Tarvo
