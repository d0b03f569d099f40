/*
 * Maps the framework's history menu ids onto a task stack: one function takes the step, the other
 * sets the state of the menu item. Both compare against ids fetched at run time, hence the if
 * chains.
 */
#include "framework/core/process/history_commands.h"

#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/registry/framework_menu_ids.h"

namespace Tarvo {

bool DoHistoryCommand(CTaskStack& stack, std::uint32_t command) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  if (command == ids.undo || command == ids.stepBackward) {
    if (stack.CanUndo()) stack.Undo();
    return true;
  }
  if (command == ids.redo || command == ids.stepForward) {
    if (stack.CanRedo()) stack.Redo();
    return true;
  }
  if (command == ids.undoRedo && (stack.CanUndo() || stack.CanRedo())) {
    stack.UndoRedo();
    return true;
  }
  return false;
}

bool UpdateHistoryCommand(const CTaskStack& stack, CMenuMessage& message) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  CString text;
  bool available = false;
  if (what == ids.undo) {
    available = stack.GetUndoText(text);
  } else if (what == ids.redo) {
    available = stack.GetRedoText(text);
  } else if (what == ids.undoRedo) {
    // The item alternates, so it shows the text of whichever direction comes next.
    available = stack.IsUndoNext() ? stack.GetUndoText(text) : stack.GetRedoText(text);
  } else if (what == ids.stepBackward || what == ids.stepForward) {
    // The two steps keep their item text; they return here, before the text is written.
    if (!(what == ids.stepBackward ? stack.CanUndo() : stack.CanRedo())) return false;
    message.EnableItem(true);
    return true;
  }
  if (!available) return false;
  message.EnableItem(true);
  message.SetItemText(text);
  return true;
}

}  // namespace Tarvo
