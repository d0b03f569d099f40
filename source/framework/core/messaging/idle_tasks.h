// Work done a step at a time while the application waits. One process-wide list, ordered by priority.
#pragma once

#include <cstdint>

namespace Tarvo {

class CIdleTask {
 public:
  explicit CIdleTask(std::int16_t priority = 0) : priority_(priority) {}
  CIdleTask(const CIdleTask&) = delete;
  CIdleTask& operator=(const CIdleTask&) = delete;
  virtual ~CIdleTask();

  // Adds the task behind those of equal or higher priority; nothing when it is listed.
  void Add();
  // Takes the task off the list without finishing it.
  void Remove();
  bool IsListed() const { return (flags_ & kListed) != 0; }
  std::int16_t GetPriority() const { return priority_; }

  // One step; false when the task is done.
  virtual bool Step() = 0;
  // Called once when a step answered false.
  virtual void Finish() {}

 private:
  friend bool RunNextIdleTask();
  static constexpr std::uint16_t kListed = 0x1;

  CIdleTask* previous_ = nullptr;
  CIdleTask* next_ = nullptr;
  std::uint16_t flags_ = 0;
  std::int16_t priority_;
};

bool HasIdleTasks();
// Runs the first task's step (moving it behind the tasks of its priority); answers whether tasks remain.
bool RunNextIdleTask();

}  // namespace Tarvo
