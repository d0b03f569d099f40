/*
 * Links tasks into an intrusive list, highest priority first, and steps the head on each call.
 * There is no locking.
 */
#include "framework/core/messaging/idle_tasks.h"

#include "framework/core/services/reporter.h"

namespace Tarvo {

namespace {

CIdleTask* gHead = nullptr;
CIdleTask* gTail = nullptr;

}  // namespace

CIdleTask::~CIdleTask() { Remove(); }

void CIdleTask::Add() {
  if (IsListed()) return;
  CIdleTask* before = gHead;
  while (before != nullptr && before->priority_ >= priority_) before = before->next_;
  next_ = before;
  previous_ = before != nullptr ? before->previous_ : gTail;
  (previous_ != nullptr ? previous_->next_ : gHead) = this;
  (next_ != nullptr ? next_->previous_ : gTail) = this;
  flags_ |= kListed;
}

void CIdleTask::Remove() {
  if (!IsListed()) return;
  (previous_ != nullptr ? previous_->next_ : gHead) = next_;
  (next_ != nullptr ? next_->previous_ : gTail) = previous_;
  previous_ = next_ = nullptr;
  flags_ &= static_cast<std::uint16_t>(~kListed);
}

bool HasIdleTasks() { return gHead != nullptr; }

bool RunNextIdleTask() {
  CIdleTask* task = gHead;
  if (task == nullptr) return false;
  // Requeueing before the step rotates equals: A and B at 5 with C at 1 become B, A, C. C waits
  // until the higher ones leave.
  task->Remove();
  task->Add();
  try {
    // A task that took itself off during Step is not finished. One that answers false must still
    // exist, as it is read again.
    if (!task->Step() && task->IsListed()) {
      task->Remove();
      task->Finish();
    }
  } catch (...) {
    ReportCurrentException();
  }
  return HasIdleTasks();
}

}  // namespace Tarvo
