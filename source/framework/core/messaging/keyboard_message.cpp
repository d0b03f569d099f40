/*
 * Builds keyboard messages from native events or from given parts, and answers what a message
 * means to a handler. Each question first checks the message kind, since key-down and character
 * messages carry the same key record. Key identifiers are compared by key code, while shortcuts
 * are compared by the character the key types in the current layout. The shortcut tests all end in
 * MatchesShortcut.
 */
#include "framework/core/messaging/keyboard_message.h"

#include "framework/core/messaging/key_table.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/text/string.h"
#include "os/desktop.h"
#include "os/native_event.h"

namespace Tarvo {

namespace {

constexpr std::uint32_t kFirstPrintable = 32;

std::uint32_t KindOfEvent(const os::NativeEvent& event) {
  if (event.type == os::NativeEventType::kKeyDown) return GetFrameworkNames().keyDown;
  if (event.type == os::NativeEventType::kKeyUp) return GetFrameworkNames().keyUp;
  // An event that is neither key down nor key up gets kind 0.
  return 0;
}

// The character the key types in the current layout, when that is one unit; else the stored one.
std::uint32_t TypedCharacter(const CKeyInfo& key) {
  // The result may be absent, empty or longer than one unit; each of these falls back to the
  // character stored with the key.
  const auto translated = os::TranslateKey(static_cast<std::uint16_t>(key.keyCode));
  if (translated && translated->size() == 1) return (*translated)[0];
  return key.character;
}

}  // namespace

CKeyboardMessage::CKeyboardMessage(const os::NativeEvent& event)
    : CMessage(nullptr, CKeyboardMod::FromNativeFlags(event.modifierFlags), CSystemTime(event.timestamp),
               KindOfEvent(event)),
      key_(CKeyInfo::FromEvent(event)) {
  // The message keeps the event's own timestamp, and only a key-down can carry the repeat flag.
  if (event.type == os::NativeEventType::kKeyDown && event.isRepeat) keyFlags_ |= kAutoRepeat;
}

CKeyboardMessage::CKeyboardMessage(std::uint32_t what, CKeyInfo key, CKeyboardMod modifiers, bool autoRepeat)
    : CMessage(nullptr, modifiers, CSystemTime::Now(), what), key_(key), keyFlags_(autoRepeat ? kAutoRepeat : 0) {}

// An exact comparison with the stored character: case counts and the layout is not consulted.
bool CKeyboardMessage::IsChar(std::uint32_t character) const {
  return GetWhat() == GetFrameworkNames().keyChar && key_.character == character;
}

bool CKeyboardMessage::IsKey(int keyIdentifier) const {
  const FrameworkNames& names = GetFrameworkNames();
  if (GetWhat() != names.keyDown && GetWhat() != names.sysKeyDown) return false;
  // Modifiers are not looked at, and identifiers that share a key code both match; IsKeyWithMods
  // narrows this.
  return key_.keyCode == GetKeyCodeForCharIndex(keyIdentifier);
}

bool CKeyboardMessage::IsKeyWithMods(int keyIdentifier, const CKeyboardMod& modifiers, bool acceptRepeat) const {
  if (IsAutoRepeat() && !acceptRepeat) return false;
  return IsKey(keyIdentifier) && CKeyboardMod::SameModifiers(GetModifiers(), modifiers);
}

bool CKeyboardMessage::IsShortcut(std::uint32_t character, const CKeyboardMod& modifiers, bool acceptRepeat) const {
  if (IsAutoRepeat() && !acceptRepeat) return false;
  const FrameworkNames& names = GetFrameworkNames();
  // Limits the test to character messages; MatchesShortcut alone would accept key-down messages
  // too.
  if (GetWhat() != names.keyChar && GetWhat() != names.sysKeyChar) return false;
  return CKeyboardMod::SameModifiers(GetModifiers(), modifiers) && MatchesShortcut(character, modifiers, acceptRepeat);
}

bool CKeyboardMessage::MatchesShortcut(std::uint32_t character, const CKeyboardMod& modifiers,
                                       bool acceptRepeat) const {
  // Tested again here because this method can also be called directly, without IsShortcut's
  // checks.
  if (IsAutoRepeat() && !acceptRepeat) return false;
  const FrameworkNames& names = GetFrameworkNames();
  const std::uint32_t what = GetWhat();
  if (what != names.keyChar && what != names.keyDown && what != names.sysKeyChar && what != names.sysKeyDown) {
    return false;
  }
  // Only command, option, control and shift are compared. With caps lock on, command is 0x11,
  // which masked with 0x0F equals a plain 0x01.
  if (!CKeyboardMod::SameModifiers(GetModifiers(), modifiers)) return false;
  const std::uint32_t typed = TypedCharacter(key_);
  const CString typedText(static_cast<char32_t>(typed));
  const CString wanted(static_cast<char32_t>(character));
  // Case is ignored, so 's' matches 'S' and shift has to be asked for through the modifiers;
  // accents do count, so 'é' is not 'e'. Control characters, below 32, are compared without the
  // locale.
  return typedText.Compare(wanted, /*caseSensitive=*/false, /*diacriticsSensitive=*/true,
                           /*useLocale=*/typed >= kFirstPrintable) == 0;
}

bool CKeyboardMessage::IsPlainChar(std::uint32_t character) const {
  const FrameworkNames& names = GetFrameworkNames();
  if (GetWhat() != names.keyChar && GetWhat() != names.sysKeyChar) return false;
  if (GetModifiers().IsCommand() || GetModifiers().IsControl()) return false;
  // Passing the message's own modifiers makes the modifier test inside succeed, so shift and
  // option are allowed here. Auto-repeats are refused.
  return MatchesShortcut(character, GetModifiers(), false);
}

bool CKeyboardMessage::IsEnter() const {
  const FrameworkNames& names = GetFrameworkNames();
  return (GetWhat() == names.keyChar || GetWhat() == names.keyDown) && key_.IsEnter();
}

bool CKeyboardMessage::IsCancel() const {
  const FrameworkNames& names = GetFrameworkNames();
  // Escape is recognised on key-down by its key code; Command-period is recognised only on the
  // character message, through the character.
  if (GetWhat() == names.keyDown && key_.keyCode == key_code::kEscape) return true;
  return GetWhat() == names.keyChar && key_.IsCancel(GetModifiers());
}

}  // namespace Tarvo
