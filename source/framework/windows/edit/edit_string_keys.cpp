// The edit string's keys and commands: which keys the native editor may have and which go to the framework's
// keyboard routing, the edit keys, and the Edit menu while the field is editing.
#include <cstdint>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/services/reporter.h"
#include "framework/views/menu_keys.h"
#include "framework/windows/edit/edit_string.h"
#include "os/native_event.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using Type = os::NativeEventType;

using os::character_code::kEnter;
using os::character_code::kReturn;
using os::character_code::kTab;
using os::key_code::kF2;
using os::key_code::kF3;
using os::key_code::kF4;

constexpr int KeyOfLetter(char letter) { return kKeyA + (letter - 'a'); }

bool IsKeyChar(const CKeyboardMessage& message) { return message.GetWhat() == GetFrameworkNames().keyChar; }
bool IsKeyDown(const CKeyboardMessage& message) { return message.GetWhat() == GetFrameworkNames().keyDown; }

bool IsEnterKey(const CKeyInfo& key) { return key.character == kEnter && key.keyCode != key_code::kC; }

// The character the key typed, for the key filter and the text; with Command held, the key's own character.
CKeyboardMessage CharacterMessage(const os::NativeEvent& event) {
  const CKeyboardMod modifiers = CKeyboardMod::FromNativeFlags(event.modifierFlags);
  std::uint32_t character = event.characterIgnoringModifiers;
  if (!modifiers.IsCommand() && event.character != 0) character = event.character;
  return CKeyboardMessage(GetFrameworkNames().keyChar, CKeyInfo{event.keyCode, character}, modifiers, event.isRepeat);
}

}  // namespace

std::int32_t CEditString::HandleEvent(const os::NativeEvent& event) {
  try {
    switch (event.type) {
      case Type::kKeyDown:
      case Type::kKeyUp:
        return HandleKey(event);
      default:
        return kEventNotHandled;
    }
  } catch (...) {
    ReportCurrentException();
    return kEventNotHandled;
  }
}

bool CEditString::IsFrameworkKey(const CKeyboardMessage& message) {
  const CKeyInfo& key = message.GetKey();
  if (IsKeyDown(message)) {
    return (key.IsHorizontalArrow() && flags_.Has(EditFlag::kPassHorizontalArrows)) ||
           (key.IsVerticalArrow() && flags_.Has(EditFlag::kPassVerticalArrows)) ||
           (key.IsFunctionKey() && flags_.Has(EditFlag::kIgnoreFunctionKeys));
  }
  if (!IsKeyChar(message)) return false;
  return (key.character == kTab && flags_.Has(EditFlag::kPassTab)) ||
         (IsEnterKey(key) && flags_.Has(EditFlag::kPassEnter)) ||
         (key.character == kReturn && flags_.Has(EditFlag::kPassReturn)) ||
         (message.IsCancel() && flags_.Has(EditFlag::kPassCancel)) ||
         (key.IsHorizontalArrow() && flags_.Has(EditFlag::kPassHorizontalArrows)) ||
         (key.IsVerticalArrow() && flags_.Has(EditFlag::kPassVerticalArrows)) ||
         (flags_.Has(EditFlag::kUseKeyTest) && !IsKeyAcceptable(message));
}

bool CEditString::HandleEditKey(CKeyboardMessage& message, bool& passOn) {
  const CKeyboardMod command(CKeyboardMod::kCommand);
  if (message.IsKeyWithMods(KeyOfLetter('x'), command, true)) {
    Cut();
    return true;
  }
  if (message.IsKeyWithMods(KeyOfLetter('c'), command, true)) {
    Copy();
    return true;
  }
  if (message.IsKeyWithMods(KeyOfLetter('v'), command, true)) {
    if (CanPaste()) Paste();
    return true;
  }
  if (message.IsKeyWithMods(KeyOfLetter('a'), command, true)) {
    SelectAll();
    return true;
  }
  const CKeyInfo& key = message.GetKey();
  if (IsKeyDown(message)) {
    if (flags_.Has(EditFlag::kIgnoreFunctionKeys)) return false;
    if (key.keyCode == kF2) {
      Cut();
      return true;
    }
    if (key.keyCode == kF3) {
      Copy();
      return true;
    }
    if (key.keyCode == kF4) {
      if (CanPaste()) Paste();
      return true;
    }
    return false;
  }
  if (!IsKeyChar(message)) return false;
  if (key.character == kReturn && IsMultiLine() && !flags_.Has(EditFlag::kReturnIsEnter)) return false;
  if (key.character != kReturn && !IsEnterKey(key)) return false;
  if (Commit()) passOn = !SendCommand();
  return true;
}

std::int32_t CEditString::HandleKey(const os::NativeEvent& event) {
  if (!IsEditing()) return kEventNotHandled;
  CKeyboardMessage message(event);
  if (IsFrameworkKey(message)) {
    PassOn(message);
    return 0;
  }
  bool passOn = false;
  if (HandleEditKey(message, passOn)) {
    if (passOn) PassOn(message);
    return 0;
  }
  if (message.GetModifiers().IsCommand() && event.keyCode != key_code::kSpace) {
    PassOn(message);
    return 0;
  }
  return event.type == Type::kKeyDown ? HandleChar(event) : kEventNotHandled;
}

std::int32_t CEditString::HandleChar(const os::NativeEvent& event) {
  if (!IsEditing()) return kEventNotHandled;
  CKeyboardMessage message = CharacterMessage(event);
  if (IsFrameworkKey(message)) {
    PassOn(message);
    return 0;
  }
  bool passOn = false;
  if (HandleEditKey(message, passOn)) {
    if (passOn) PassOn(message);
    return 0;
  }
  if (message.GetModifiers().IsCommand()) {
    PassOn(message);
    return 0;
  }
  if (IsKeyAcceptable(message) && (message.GetKey().IsControlChar() || HasRoomForCharacter())) {
    return kEventNotHandled;
  }
  os::screen::Get().Beep();
  return 0;
}

// Tab navigation of the view first, then the supervisor chain: the window's default and cancel handling.
void CEditString::PassOn(CKeyboardMessage& message) {
  if (CView::DoKeyboard(message)) return;
  if (CMessenger* supervisor = CMessenger::GetSupervisor()) supervisor->HandleKeyboard(message);
}

bool CEditString::DoMenu(CMenuMessage& message) {
  if (!IsEditing()) return CMessenger::DoMenu(message);
  const FrameworkMenuIDs& names = GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  bool enabled = true;
  if (what == names.edit || what == names.selectAll) {
    enabled = true;
  } else if (what == names.undo || what == names.redo) {
    if (!CanUndo()) return CMessenger::DoMenu(message);
    enabled = what == names.undo;
  } else if (what == names.copy) {
    enabled = HasSelection();
  } else if (what == names.cut || what == names.clear) {
    enabled = HasSelection() && !IsReadOnly();
  } else if (what == names.paste) {
    enabled = CanPaste();
  } else {
    return CMessenger::DoMenu(message);
  }
  message.EnableItem(enabled);
  return true;
}

bool CEditString::DoCommand(CCommandMessage& message) {
  if (!IsEditing()) return CMessenger::DoCommand(message);
  const FrameworkMenuIDs& names = GetFrameworkMenuIDs();
  const std::uint32_t what = message.GetWhat();
  if (what == names.undo && CanUndo()) {
    Undo();
  } else if (what == names.cut) {
    Cut();
  } else if (what == names.copy) {
    Copy();
  } else if (what == names.paste) {
    Paste();
  } else if (what == names.clear) {
    Clear();
  } else if (what == names.selectAll) {
    SelectAll();
  } else {
    return CMessenger::DoCommand(message);
  }
  return true;
}

}  // namespace Tarvo
