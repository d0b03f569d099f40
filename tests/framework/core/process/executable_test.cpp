/*
 * Checks the life of the executable tree, nested run loops and the timers that fire inside them.
 * Nodes log their opening, closing and deletion, so the tests can compare the order of events
 * across parents and children. The run loop tests start a real run and let a timer callback ask
 * for the stop, because Run returns only when the run has ended. They use the main event loop, so
 * observers and loop timers added to it are removed again before the objects they refer to go
 * away.
 */
#include "framework/core/process/executable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/process/process.h"
#include "framework/core/process/timer.h"
#include "os/event_loop.h"

namespace Tarvo {
namespace {

// Global because nodes write to it from their destructors. Nodes still alive at the end of a test
// log after its last check, so each test that uses nodes clears it first.
std::vector<std::string> gLog;

class Node : public CExecutable {
 public:
  Node(const char* name, CExecutable* parent, bool autoOpen = true, bool owned = false)
      : CExecutable(parent, autoOpen, owned), name_(name) {}
  ~Node() override { gLog.push_back(name_ + " deleted"); }
  void DoOpen() override {
    gLog.push_back(name_ + " open");
    // Asks for the stop from inside the opening, before the children have had their turn.
    if (stopOnOpen) RequestStop(true);
  }
  void DoClose() override { gLog.push_back(name_ + " close"); }
  bool CanStop() override { return canStop; }

  bool stopOnOpen = false;
  bool canStop = true;

 private:
  std::string name_;
};

TEST(ExecutableTree, OpenClosesAndDeletesOwnedChildrenLastFirst) {
  gLog.clear();
  Node root("root", nullptr);
  // The parent owns this node and deletes it on closing, so no pointer is kept here. The next node
  // is neither opened with the parent nor owned by it, and therefore leaves no entry in the log.
  new Node("owned", &root, true, true);
  Node kept("kept", &root, false, false);
  root.Open();
  root.Open();  // a second open does nothing
  EXPECT_EQ(gLog, (std::vector<std::string>{"root open", "owned open"}));
  gLog.clear();
  root.Close();
  EXPECT_EQ(gLog, (std::vector<std::string>{"owned close", "owned deleted", "root close"}));
  EXPECT_EQ(root.GetChildren().GetCount(), 1u);  // the closed, unowned child stays listed
}

TEST(ExecutableTree, AStopRequestedInDoOpenOpensNoChildren) {
  gLog.clear();
  Node root("root", nullptr);
  root.stopOnOpen = true;
  // This child would open with its parent; only the stop request keeps it out of the log.
  Node child("child", &root);
  root.Open();
  EXPECT_EQ(gLog, (std::vector<std::string>{"root open"}));
}

TEST(ExecutableTree, DestroyingAParentLeavesSurvivorsWithoutParentOrSupervisor) {
  gLog.clear();
  // On the heap, so that the parent can die before its child. The child is not owned and survives,
  // and both of its links to the parent must be cleared or they would dangle.
  auto* parent = new Node("parent", nullptr);
  Node child("child", parent, false, false);
  EXPECT_EQ(child.GetSupervisor(), parent);
  delete parent;
  EXPECT_EQ(child.GetParent(), nullptr);
  EXPECT_EQ(child.GetSupervisor(), nullptr);
}

TEST(ExecutableTree, AVetoedStopIsWithdrawnUpTheTree) {
  gLog.clear();
  Node root("root", nullptr);
  Node child("child", &root);
  root.Open();
  child.canStop = false;
  // The request marks the ancestors too, which the check on the root shows. CheckContinue then
  // consults CanStop, and the refusal returns true and clears the marks on both nodes.
  child.RequestStop(true);
  EXPECT_TRUE(root.IsStopRequested());
  EXPECT_TRUE(child.CheckContinue(child.IsStopRequested()));
  EXPECT_FALSE(root.IsStopRequested());
  EXPECT_FALSE(child.IsStopRequested());
}

TEST(ExecutableTree, AChildsOwnStopClosesTheChildNotItsParent) {
  gLog.clear();
  Node root("root", nullptr);
  Node child("child", &root);
  root.Open();
  child.SetStopRequest(true);
  // The root is checked without a stop of its own, finds the child's request, closes the child and
  // carries on.
  EXPECT_TRUE(root.CheckContinue(false));
  EXPECT_TRUE(root.IsOpen());
  EXPECT_TRUE(child.IsClosed());
}

// Counts the rounds of observers and whether the node was still open at each.
struct Rounds {
  CExecutable* node;
  std::vector<bool> openAt;
};

// State shared with the timer callback: which firing makes the request, and what held at that
// moment, namely how many rounds had been observed and whether the node was still open and
// current.
struct StopAfter {
  CExecutable* node;
  const Rounds* rounds;
  int firings = 0;
  int wanted = 0;
  std::size_t roundsAtRequest = 0;
  bool openAtRequest = false;
};

void CountAndStop(CTimer*, CSystemTime, CSystemTime, void* data) {
  auto* stop = static_cast<StopAfter*>(data);
  // Equality lets just the wanted firing through; earlier and later ones only count.
  if (++stop->firings != stop->wanted) return;
  stop->node->RequestStop(true);
  stop->roundsAtRequest = stop->rounds->openAt.size();
  stop->openAtRequest = stop->node->IsOpen() && GetCurrentExecutable() == stop->node;
}

// The request itself ends nothing: the node stays open and current until the process's observer runs next, which
// closes it and ends the run in that same round.
TEST(RunLoop, ANestedRunEndsAtTheObserversNextCallAfterAStopRequest) {
  gLog.clear();
  CProcess process;
  Node dialog("dialog", &process, false, false);
  dialog.Open();
  // Added after the process's own observer, so it runs after it in every round.
  Rounds rounds{&dialog, {}};
  const auto observer =
      os::EventLoop::Main().AddObserver([&rounds] { rounds.openAt.push_back(rounds.node->IsOpen()); });
  // The last two values set firings to 0 and wanted to 3, so the third firing asks for the stop.
  StopAfter stop{&dialog, &rounds, 0, 3};
  CTimer timer(0.005, CountAndStop, &stop, nullptr);
  timer.Start();
  dialog.Run();
  // The observer holds a reference to a local variable, so it has to go before that variable does.
  os::EventLoop::Main().RemoveObserver(observer);
  EXPECT_EQ(stop.firings, 3);
  EXPECT_TRUE(stop.openAtRequest);
  // Exactly one more round is recorded after the request, and it already sees the node closed,
  // because the process's observer ran ahead of this one.
  ASSERT_EQ(rounds.openAt.size(), stop.roundsAtRequest + 1) << "the run ends in the first round after the request";
  EXPECT_FALSE(rounds.openAt.back());
  EXPECT_TRUE(dialog.IsClosed());
  EXPECT_EQ(GetCurrentExecutable(), nullptr);
  EXPECT_FALSE(process.IsStopRequested());
}

void DeleteSelf(CTimer* timer, CSystemTime, CSystemTime, void* data) {
  // Counts before deleting, and the timer is not touched afterwards.
  ++*static_cast<int*>(data);
  delete timer;
}

TEST(Timers, ATimerMayDeleteItselfAndElapsedCountsFromTheStart) {
  CProcess process;
  int fired = 0;
  auto* timer = new CTimer(0.002, DeleteSelf, &fired, nullptr);
  timer->Start();
  // Read now, because the timer deletes itself once the loop runs.
  const CSystemTime started = timer->GetLastFire();
  // Fifteen intervals of 0.002 fit into 0.03 seconds, yet the count stays at 1 because the timer
  // is gone after its first firing.
  os::EventLoop::Main().TakeEvent(0, 0.03);
  EXPECT_EQ(fired, 1);
  int running = 0;
  for (CTimer* t = CTimer::GetFirstRunning(); t != nullptr; t = t->GetNextRunning()) ++running;
  EXPECT_EQ(running, 1);  // the process's idle timer
  // No callback is given: this timer is only used to watch how the last fire time moves.
  CTimer probe(0.5, nullptr, nullptr, nullptr);
  probe.Start();
  const CSystemTime before = probe.GetLastFire();
  probe.SetInterval(0.5);  // the same interval changes nothing
  EXPECT_EQ(probe.GetLastFire().Seconds(), before.Seconds());
  // Fires by hand with a time 0.25 seconds after the start, so the last fire time must move by
  // that much without any real waiting.
  probe.FireFromSystem(before.Seconds() + 0.25);
  EXPECT_NEAR(probe.GetLastFire().Seconds() - before.Seconds(), 0.25, 1e-9);
  EXPECT_GT(started.Seconds(), 0);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

struct Firings {
  int count = 0;
  double firstElapsed = 0;
};

void Count(CTimer*, CSystemTime, CSystemTime elapsed, void* data) {
  auto* firings = static_cast<Firings*>(data);
  // Keeps the elapsed time of the first firing only, which is the one that spans the gap.
  if (firings->count++ == 0) firings->firstElapsed = elapsed.Seconds();
}

TEST(Timers, FiringsWhileIdleWorkIsSuppressedAreLostAndTheNextCoversTheGap) {
  CProcess process;
  os::EventLoop& loop = os::EventLoop::Main();
  Firings firings;
  CTimer timer(0.005, Count, &firings, nullptr);
  timer.Start();
  // The stop comes from a timer of the loop itself, not from a CTimer, so it still works while
  // idle work is suppressed.
  const auto stopper = loop.StartRepeatingTimer(0.06, [&loop] { loop.Stop(); });
  process.Run(CProcess::kSuppressIdle);
  loop.StopTimer(stopper);
  EXPECT_EQ(firings.count, 0);
  EXPECT_EQ(process.GetRunState(), 0u);
  while (firings.count == 0) loop.TakeEvent(0, 0.01);
  // The run lasts about 0.06 seconds, some twelve intervals. The first firing after it reports the
  // whole gap and not 0.005; the bound leaves a little room for timing.
  EXPECT_GE(firings.firstElapsed, 0.055);
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

struct Nesting {
  CExecutable* outer;
  CExecutable* inner;
  std::vector<std::string> trace;
  int ticks = 0;
};

// The first tick starts the inner run and stays inside it until the fourth tick, which arrives in
// a nested call, asks the inner node to stop. Only then does the first call go on, note that the
// outer node is still open, and ask that one to stop too.
void Drive(CTimer*, CSystemTime, CSystemTime, void* data) {
  auto* n = static_cast<Nesting*>(data);
  ++n->ticks;
  if (n->ticks == 1) {
    n->inner->Open();
    n->trace.push_back("inner runs");
    n->inner->Run();  // a modal run inside a timer; this timer keeps firing inside it
    n->trace.push_back("inner ended, outer open: " + std::to_string(n->outer->IsOpen()));
    n->outer->RequestStop(true);
  } else if (n->ticks == 4) {
    n->inner->RequestStop(true);
  }
}

TEST(RunLoop, NestedRunsStopInnermostFirst) {
  gLog.clear();
  CProcess process;
  Node outer("outer", &process, false, false);
  // Does not open with its parent, since the callback opens it just before running it.
  Node inner("inner", &outer, false, false);
  outer.Open();
  Nesting nesting{&outer, &inner, {}};
  CTimer timer(0.003, Drive, &nesting, nullptr);
  timer.Start();
  outer.Run();
  EXPECT_EQ(nesting.trace, (std::vector<std::string>{"inner runs", "inner ended, outer open: 1"}));
  EXPECT_GE(nesting.ticks, 4);
  EXPECT_TRUE(outer.IsClosed());
}

}  // namespace
}  // namespace Tarvo
