/*
 * Drives the undo/redo stack and the history commands with tasks that do nothing except append
 * their name and what happened to them to one global log. Most tests compare that log, which
 * checks both which tasks were touched and in what order. Tasks log from their destructors too, so
 * a stack going out of scope leaves entries behind, and a test that reads the log has to clear it
 * first.
 */
#include "framework/core/process/task_stack.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "framework/core/process/history_commands.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

std::vector<std::string> gEvents;

class Task : public CTask {
 public:
  explicit Task(std::string name) : name_(std::move(name)) {}
  ~Task() override { gEvents.push_back(name_ + " deleted"); }
  void Undo() override { gEvents.push_back(name_ + " undo"); }
  void Redo() override { gEvents.push_back(name_ + " redo"); }

 private:
  std::string name_;
};

// Lets a test choose how many tasks the stack keeps by overriding the depth query; the plain stack
// keeps one, as the depth-one test shows.
class DeepStack : public CTaskStack {
 public:
  explicit DeepStack(int depth) : depth_(depth) {}
  bool GetDepth(int& depth) const override {
    depth = depth_;
    return true;
  }

 private:
  int depth_;
};

TEST(TaskStack, AnEmptyStackOffersNothing) {
  CTaskStack stack;
  CString text;
  EXPECT_FALSE(stack.GetUndoText(text));
  EXPECT_EQ(std::string(text.View()), "Cannot Undo");
  EXPECT_FALSE(stack.GetRedoText(text));
  EXPECT_EQ(std::string(text.View()), "Cannot Redo");
  // With both lists empty this must change nothing, and the next alternating step is still an
  // undo.
  stack.UndoRedo();
  EXPECT_TRUE(stack.IsUndoNext());
}

TEST(TaskStack, DepthOneKeepsOnlyTheNewestStep) {
  gEvents.clear();
  CTaskStack stack;
  stack.PushTask(new Task("T1"));
  stack.PushTask(new Task("T2"));
  // The stack owns what is pushed: at depth one the second push has to delete T1 at once, without
  // undoing it.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"T1 deleted"}));
  stack.Undo();
  EXPECT_EQ(stack.CountUndo(), 0);
  EXPECT_EQ(stack.CountRedo(), 1);
  CString text;
  EXPECT_TRUE(stack.GetRedoText(text));
  EXPECT_EQ(std::string(text.View()), "Redo");
  // The undo above moved T2 to the redo list. A new step makes that redo meaningless, so the push
  // deletes T2.
  stack.PushTask(new Task("T3"));
  EXPECT_EQ(gEvents.back(), "T2 deleted");
}

TEST(TaskStack, UndoRedoAlternates) {
  gEvents.clear();
  DeepStack stack(100);
  stack.PushTask(new Task("T1"));
  stack.PushTask(new Task("T2"));
  stack.PushTask(new Task("T3"));
  stack.Undo();
  stack.Undo();
  EXPECT_FALSE(stack.IsUndoNext());
  // After an undo the alternating step is a redo, and it takes the task undone last: T2, not T3.
  // That leaves T3 for the Redo below, after which undo is next again.
  stack.UndoRedo();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"T3 undo", "T2 undo", "T2 redo"}));
  stack.Redo();
  EXPECT_TRUE(stack.IsUndoNext());
}

TEST(HistoryCommands, StepWhereTheyCanAndUndoRedoOnlyCountsWithAStep) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  struct Case {
    std::uint32_t command;
    bool handled;
    std::vector<std::string> events;
  };
  // On a stack of one task, undone once already: each command starts from that stack.
  const Case cases[] = {
      {ids.undo, true, {}},  // nothing left to undo, handled all the same
      {ids.stepBackward, true, {}},
      {ids.redo, true, {"T1 redo"}},
      {ids.stepForward, true, {"T1 redo"}},
      {ids.undoRedo, true, {"T1 redo"}},
      {ids.cut, false, {}},
  };
  for (const Case& c : cases) {
    CTaskStack stack;
    stack.PushTask(new Task("T1"));
    stack.Undo();
    // Drops the "T1 undo" entry made by the setup, and the "T1 deleted" entry from the previous
    // round, whose stack was destroyed after the clear at the end of the loop body.
    gEvents.clear();
    EXPECT_EQ(DoHistoryCommand(stack, c.command), c.handled) << GetNameOfID(c.command).View();
    EXPECT_EQ(gEvents, c.events) << GetNameOfID(c.command).View();
    gEvents.clear();
  }
  CTaskStack empty;
  EXPECT_FALSE(DoHistoryCommand(empty, ids.undoRedo)) << "nothing to alternate";
  EXPECT_TRUE(DoHistoryCommand(empty, ids.undo));
}

TEST(TaskStack, TrimmingTakesRedoTasksBeforeUndoTasks) {
  gEvents.clear();
  DeepStack stack(2);
  stack.PushTask(new Task("T1"));
  stack.PushTask(new Task("T2"));
  stack.PushTask(new Task("T3"));  // T1 goes
  stack.Undo();                    // T3 to the redo list
  gEvents.clear();
  stack.PushTask(new Task("T4"));  // clears T3, then nothing more: T2 and T4 fit
  EXPECT_EQ(gEvents, (std::vector<std::string>{"T3 deleted"}));
  // The undo list holds T2 and T4, already the full depth of two, and there is no redo task left
  // to give up, so the oldest undo task goes.
  stack.PushTask(new Task("T5"));
  EXPECT_EQ(gEvents.back(), "T2 deleted");
}

}  // namespace
}  // namespace Tarvo
