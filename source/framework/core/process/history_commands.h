// The Edit menu's history commands (undo, redo, undo-redo and the two steps) taken on a task stack, for the
// command handlers of the process and of a filter whose dialog is up.
#pragma once

#include <cstdint>

namespace Tarvo {

class CMenuMessage;
class CTaskStack;

// Undo and step backward undo a step when there is one, redo and step forward redo one, each handled either way;
// undo-redo alternates and is handled only when there is a step to take. False for any other command.
bool DoHistoryCommand(CTaskStack& stack, std::uint32_t command);
// The menu update of the same commands: an item with a step to take is enabled, and undo, redo and undo-redo get the
// stack's text for it; false for an item without one and for any other command.
bool UpdateHistoryCommand(const CTaskStack& stack, CMenuMessage& message);

}  // namespace Tarvo
