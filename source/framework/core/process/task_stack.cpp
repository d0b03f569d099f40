/*
 * Moves tasks between two linked lists, whose fronts are the next task to undo and the next to
 * redo. A pushed task is performed if it asks for that, empties the redo list and goes to the
 * front of the undo list; Undo and Redo then carry it from one front to the other. lastWasUndo_
 * keeps the last direction for UndoRedo and IsUndoNext. A push ends by cutting the combined length
 * to the depth.
 */
#include "framework/core/process/task_stack.h"

namespace Tarvo {

namespace {
constexpr const char* kUndo = "$$$/Tarvo/Tasks/Undo=Undo";
constexpr const char* kCannotUndo = "$$$/Tarvo/Tasks/CannotUndo=Cannot Undo";
constexpr const char* kRedo = "$$$/Tarvo/Tasks/Redo=Redo";
constexpr const char* kCannotRedo = "$$$/Tarvo/Tasks/CannotRedo=Cannot Redo";
}  // namespace

CTaskStack::~CTaskStack() {
  DeleteAll(redo_);
  DeleteAll(undo_);
}

// The conditional picks the old front's back link or, in an empty list, list.last, so one
// assignment covers both cases.
void CTaskStack::PushFront(TaskList& list, CTask* task) {
  task->previous_ = nullptr;
  task->next_ = list.first;
  (list.first != nullptr ? list.first->previous_ : list.last) = task;
  list.first = task;
}

CTask* CTaskStack::PopFront(TaskList& list) {
  CTask* task = list.first;
  if (task == nullptr) return nullptr;
  list.first = task->next_;
  (list.first != nullptr ? list.first->previous_ : list.last) = nullptr;
  task->previous_ = task->next_ = nullptr;
  return task;
}

void CTaskStack::DeleteOldest(TaskList& list) {
  CTask* task = list.last;
  if (task == nullptr) return;
  list.last = task->previous_;
  (list.last != nullptr ? list.last->next_ : list.first) = nullptr;
  delete task;
}

void CTaskStack::DeleteAll(TaskList& list) {
  while (list.last != nullptr) DeleteOldest(list);
}

int CTaskStack::Count(const TaskList& list) {
  int count = 0;
  for (const CTask* task = list.first; task != nullptr; task = task->next_) ++count;
  return count;
}

bool CTaskStack::GetUndoText(CString& text) const {
  if (CanUndo()) {
    if (!undo_.first->GetUndoText(text)) text = kUndo;
  } else {
    text = kCannotUndo;
  }
  text.Localize();
  return CanUndo();
}

bool CTaskStack::GetRedoText(CString& text) const {
  if (CanRedo()) {
    if (!redo_.first->GetRedoText(text)) text = kRedo;
  } else {
    text = kCannotRedo;
  }
  text.Localize();
  return CanRedo();
}

// Must agree with the choice in UndoRedo, which redoes only when a redo is at hand and the last
// step was an undo.
bool CTaskStack::IsUndoNext() const { return !CanRedo() || !lastWasUndo_; }

void CTaskStack::PushTask(CTask* task) {
  if (task != nullptr) {
    try {
      // Perform runs before the redo list is emptied, so a task that throws here is deleted and
      // both lists stay as they were.
      if (task->IsStillToPerform()) task->Perform();
      ClearRedo();
    } catch (...) {
      delete task;
      throw;
    }
    PushFront(undo_, task);
    lastWasUndo_ = false;
    task->Pushed();
  }
  TrimToDepth();
}

void CTaskStack::Undo() {
  CTask* task = undo_.first;
  if (task == nullptr) return;
  // The task changes lists only after its own Undo returns; if that throws, it stays at the front
  // of undo_.
  task->Undo();
  PopFront(undo_);
  PushFront(redo_, task);
  lastWasUndo_ = true;
  task->Undone();
}

void CTaskStack::Redo() {
  CTask* task = redo_.first;
  if (task == nullptr) return;
  task->Redo();
  PopFront(redo_);
  PushFront(undo_, task);
  lastWasUndo_ = false;
  task->Redone();
}

void CTaskStack::UndoRedo() {
  if (CanRedo() && lastWasUndo_) {
    Redo();
    return;
  }
  if (!CanRedo()) lastWasUndo_ = false;
  Undo();
}

void CTaskStack::Clear() {
  ClearRedo();
  ClearUndo();
}

void CTaskStack::ClearUndo() { DeleteAll(undo_); }
void CTaskStack::ClearRedo() { DeleteAll(redo_); }

bool CTaskStack::GetDepth(int& depth) const {
  depth = 1;
  return true;
}

void CTaskStack::TrimToDepth() {
  int depth = 1;
  if (!GetDepth(depth)) return;
  int count = CountUndo() + CountRedo();
  // A depth below 1 counts as 1, so trimming leaves at least one task.
  if (depth < 1) depth = 1;
  if (depth >= count) return;
  // Redo tasks go first. With depth 2, three undo tasks and one redo task make 4: the redo task
  // goes, then the oldest undo task.
  while (redo_.first != nullptr && depth < count) {
    DeleteOldest(redo_);
    --count;
  }
  while (undo_.first != nullptr && depth < count) {
    DeleteOldest(undo_);
    --count;
  }
}

}  // namespace Tarvo
