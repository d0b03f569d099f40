/*
 * Checks the order in which idle tasks get their steps, using tasks that write their names to a
 * shared log. Draining the queue shows that priority 5 finishes before priority 0 starts.
 */
#include "framework/core/messaging/idle_tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo {
namespace {

class Task : public CIdleTask {
 public:
  Task(std::string name, std::int16_t priority, int steps, std::vector<std::string>& log)
      : CIdleTask(priority), name_(std::move(name)), steps_(steps), log_(log) {}
  bool Step() override {
    log_.push_back(name_);
    // Counts down before comparing: with two steps the first call returns true and the second
    // false, and then Finish follows.
    return --steps_ > 0;
  }
  void Finish() override { log_.push_back(name_ + " done"); }

 private:
  std::string name_;
  int steps_;
  std::vector<std::string>& log_;
};

TEST(IdleTasks, TasksTakeTurnsWithinTheirPriorityAndFinishOnce) {
  std::vector<std::string> log;
  Task low("low", 0, 1, log);
  Task a("a", 5, 2, log);
  Task b("b", 5, 1, log);
  low.Add();
  a.Add();
  b.Add();
  while (RunNextIdleTask()) {
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b done", "a", "a done", "low", "low done"}));
  EXPECT_FALSE(HasIdleTasks());
}

}  // namespace
}  // namespace Tarvo
