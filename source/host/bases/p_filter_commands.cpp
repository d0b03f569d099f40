// The filter's menu commands and keys while its dialog is up: the about box, undo and redo of the dialog's steps
// through the task stack, and the View menu's zoom commands on the dialog's preview.
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/history_commands.h"
#include "framework/core/process/task_stack.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/registry/identifiers.h"
#include "host/bases/p_filter.h"

namespace Project {

namespace {

using Tarvo::CItemID;
using Tarvo::PreviewCommand;

// The View menu's zoom commands are the filter's own; the standard menus and commands are the framework's.
struct FilterCommands {
  CItemID zoomIn{"Project/Item/ZoomIn"};
  CItemID zoomOut{"Project/Item/ZoomOut"};
  CItemID fitOnScreen{"Project/Item/FitOnScreen"};
  CItemID fitInView{"Project/Item/FitInView"};
  CItemID actualPixels{"Project/Item/ActualPixels"};
};

// The static is local to the function, so the ids are constructed by the first call, and no caller
// can meet them before that.
const FilterCommands& Commands() {
  static const FilterCommands commands;
  return commands;
}

// Calls Commands() while the program's statics are initialised, so that the five ids exist before
// the first menu message arrives. The comma expression merely gives the constant a value.
[[maybe_unused]] const bool kInterned = (Commands(), true);

// The preview command of a View-menu item, if it is one.
bool PreviewCommandOf(std::uint32_t what, PreviewCommand& command) {
  const FilterCommands& c = Commands();
  // The ids are run-time values and cannot be switch labels, hence a table that is searched. When
  // no row matches, command keeps its old value, so callers must go by the answer.
  const std::pair<std::uint32_t, PreviewCommand> table[] = {
      {c.zoomIn, PreviewCommand::ZoomIn},
      {c.zoomOut, PreviewCommand::ZoomOut},
      {c.fitOnScreen, PreviewCommand::FitOnScreen},
      {c.fitInView, PreviewCommand::FitInView},
      {c.actualPixels, PreviewCommand::ActualPixels},
  };
  for (const auto& [id, preview] : table) {
    if (id != what) continue;
    command = preview;
    return true;
  }
  return false;
}

// Key indices of the framework's key table, and the characters matched through the keyboard layout.
constexpr int kKeyPlus = 82;
constexpr int kKeyPadPlus = 161;
constexpr int kKeyMinus = 61;
constexpr int kKeyPadMinus = 162;
constexpr int kKeyZero = 49;
constexpr int kKeyOne = 40;
constexpr int kKeyZ = 35;

const Tarvo::CKeyboardMod kCommand(Tarvo::CKeyboardMod::kCommand);
const Tarvo::CKeyboardMod kShiftCommand(Tarvo::CKeyboardMod::kCommand | Tarvo::CKeyboardMod::kShift);
const Tarvo::CKeyboardMod kOptionCommand(Tarvo::CKeyboardMod::kCommand | Tarvo::CKeyboardMod::kOption);

bool KeyWith(const Tarvo::CKeyboardMessage& message, int key, const Tarvo::CKeyboardMod& modifiers) {
  return message.IsKeyWithMods(key, modifiers, true);
}

bool CharWith(const Tarvo::CKeyboardMessage& message, char character, const Tarvo::CKeyboardMod& modifiers) {
  return message.MatchesShortcut(static_cast<std::uint32_t>(character), modifiers, true);
}

}  // namespace

// Falls back to the base class's executable both without a dialog and when the dialog has none of
// its own, which is PluginDialog's default answer.
Tarvo::CExecutable* PFilter::GetExecutable() {
  if (dialog_ != nullptr) {
    if (Tarvo::CExecutable* executable = dialog_->GetDialogExecutable()) return executable;
  }
  return Tarvo::CLumenvaleFilter::GetExecutable();
}

// Decides in a fixed order: menu titles and About are enabled outright, zoom items as the dialog's
// preview allows, history items as the task stack allows, and the rest goes to the base class.
// True means that the item was settled here, even if it was settled as disabled.
bool PFilter::UpdateCommand(Tarvo::CMenuMessage& message) {
  // The null test must stay first, because the next one dereferences dialog_.
  if (dialog_ == nullptr || !dialog_->IsDialogActive() || !IsApplicationActive())
    return Tarvo::CLumenvaleFilter::UpdateCommand(message);
  const Tarvo::FrameworkMenuIDs& c = Tarvo::GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  if (what == c.apple || what == c.edit || what == c.view || what == c.about) {
    message.EnableItem(true);
    return true;
  }
  PreviewCommand preview{};
  if (PreviewCommandOf(what, preview)) {
    message.EnableItem(dialog_->CanDoPreviewCommand(preview));
    return true;
  }
  Tarvo::CTaskStack* stack = GetTaskStack();
  // Without a task stack the base class answers for the step items as well; they are disabled
  // below only when there is a stack.
  if (stack == nullptr) return Tarvo::CLumenvaleFilter::UpdateCommand(message);
  if (Tarvo::UpdateHistoryCommand(*stack, message)) return true;
  // A step that cannot be taken shows disabled here rather than being left to the process.
  if (what == c.stepBackward || what == c.stepForward) {
    message.EnableItem(false);
    return true;
  }
  return Tarvo::CLumenvaleFilter::UpdateCommand(message);
}

bool PFilter::DoCommand(Tarvo::CCommandMessage& message) {
  // Only the dialog's existence is tested here, not whether it is active as in UpdateCommand.
  if (dialog_ == nullptr) return Tarvo::CLumenvaleFilter::DoCommand(message);
  const Tarvo::FrameworkMenuIDs& c = Tarvo::GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  if (what == c.about) {
    RunAboutBox();
    return true;
  }
  PreviewCommand preview{};
  if (PreviewCommandOf(what, preview)) {
    // The command counts as handled even when the dialog does nothing with it, so a zoom that does
    // not apply is not passed on to the base class.
    dialog_->DoPreviewCommand(preview);
    return true;
  }
  Tarvo::CTaskStack* stack = GetTaskStack();
  // A command that the history does not take, or a missing stack, falls through to the base class.
  if (stack != nullptr && Tarvo::DoHistoryCommand(*stack, what)) return true;
  return Tarvo::CLumenvaleFilter::DoCommand(message);
}

bool PFilter::HandleKeyMessage(Tarvo::CKeyboardMessage& message) {
  if (dialog_ == nullptr || !dialog_->IsDialogLive()) return Tarvo::CLumenvaleFilter::HandleKeyMessage(message);
  // This does not use up the key: the preview is made the target first, and the same message then
  // goes on through the tests below.
  if (message.IsEnter() || message.IsCancel()) dialog_->TargetPreview();
  PreviewCommand preview{};
  // A separate flag is needed because the empty preview value is itself a valid command: zero is
  // ZoomIn, so the value alone could not tell that no key matched.
  bool isPreview = true;
  // Zoom keys are matched by key index and also by character, so they still work on a layout that
  // has the sign on another key. On a US keyboard '=' shares its key with '+', so zooming in needs
  // no Shift.
  if (KeyWith(message, kKeyPlus, kCommand) || KeyWith(message, kKeyPadPlus, kCommand) ||
      CharWith(message, '+', kCommand) || CharWith(message, '=', kCommand) || CharWith(message, ';', kCommand)) {
    preview = PreviewCommand::ZoomIn;
  } else if (KeyWith(message, kKeyMinus, kCommand) || KeyWith(message, kKeyPadMinus, kCommand) ||
             CharWith(message, '-', kCommand)) {
    preview = PreviewCommand::ZoomOut;
  } else if (KeyWith(message, kKeyZero, kCommand) || KeyWith(message, kKeyZero, kShiftCommand) ||
             CharWith(message, '0', kCommand) || CharWith(message, '0', kShiftCommand)) {
    preview = PreviewCommand::FitOnScreen;
  } else if (KeyWith(message, kKeyOne, kCommand) || CharWith(message, '1', kCommand)) {
    // Of the five preview commands, FitInView is the one without a key in this chain.
    preview = PreviewCommand::ActualPixels;
  } else {
    isPreview = false;
  }
  if (isPreview) {
    dialog_->DoPreviewCommand(preview);
    return true;
  }
  Tarvo::CTaskStack* stack = GetTaskStack();
  // All three Z combinations answer true even without a stack or a step to take, so they do not
  // reach the base class. The plain one leaves the choice between undo and redo to the stack,
  // while the other two ask first whether their step is possible.
  if (KeyWith(message, kKeyZ, kCommand)) {
    if (stack != nullptr) stack->UndoRedo();
    return true;
  }
  if (KeyWith(message, kKeyZ, kShiftCommand)) {
    if (stack != nullptr && stack->CanRedo()) stack->Redo();
    return true;
  }
  if (KeyWith(message, kKeyZ, kOptionCommand)) {
    if (stack != nullptr && stack->CanUndo()) stack->Undo();
    return true;
  }
  return Tarvo::CLumenvaleFilter::HandleKeyMessage(message);
}

}  // namespace Project
