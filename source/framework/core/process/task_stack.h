// The undo and redo history: two lists of tasks with a depth limit, the texts of the Undo and Redo commands and
// the alternating undo-redo command. The stack owns its tasks and deletes each one when it leaves the history.
#pragma once

#include "framework/core/text/string.h"

namespace Tarvo {

class CTaskStack;

// One undoable step.
class CTask {
 public:
  CTask() = default;
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;
  virtual ~CTask() = default;

  // Whether pushing must perform the task first.
  virtual bool IsStillToPerform() const { return false; }
  // True when the task supplied a text.
  virtual bool GetUndoText(CString&) const { return false; }
  virtual bool GetRedoText(CString&) const { return false; }
  virtual void Pushed() {}
  virtual void Undone() {}
  virtual void Redone() {}
  virtual void Undo() {}
  virtual void Redo() {}
  virtual void Perform() {}

 private:
  friend class CTaskStack;
  CTask* previous_ = nullptr;
  CTask* next_ = nullptr;
};

class CTaskStack {
 public:
  CTaskStack() = default;
  CTaskStack(const CTaskStack&) = delete;
  CTaskStack& operator=(const CTaskStack&) = delete;
  virtual ~CTaskStack();

  virtual bool CanUndo() const { return undo_.first != nullptr; }
  virtual bool CanRedo() const { return redo_.first != nullptr; }
  // The localized command text; answers CanUndo (CanRedo).
  virtual bool GetUndoText(CString& text) const;
  virtual bool GetRedoText(CString& text) const;
  virtual bool IsUndoNext() const;
  // Takes ownership of the task.
  virtual void PushTask(CTask* task);
  virtual void Undo();
  virtual void Redo();
  virtual void UndoRedo();
  virtual void Clear();
  virtual void ClearUndo();
  virtual void ClearRedo();
  virtual void TrimToDepth();
  // The history's depth; false turns trimming off.
  virtual bool GetDepth(int& depth) const;

  int CountUndo() const { return Count(undo_); }
  int CountRedo() const { return Count(redo_); }

 private:
  struct TaskList {
    CTask* first = nullptr;  // newest
    CTask* last = nullptr;   // oldest
  };
  static void PushFront(TaskList& list, CTask* task);
  static CTask* PopFront(TaskList& list);
  static void DeleteOldest(TaskList& list);
  static void DeleteAll(TaskList& list);
  static int Count(const TaskList& list);

  TaskList undo_;
  TaskList redo_;
  bool lastWasUndo_ = false;
};

}  // namespace Tarvo
