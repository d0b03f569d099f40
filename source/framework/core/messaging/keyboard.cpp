/*
 * Converts system modifier words to the framework's modifier bits and sorts keys into classes.
 * Both conversions run through one table-driven helper, which adds the space bar from the live
 * keyboard. The key classes test the character, the key code or both, because some different keys
 * type the same character.
 */
#include "framework/core/messaging/keyboard.h"

#include <array>

#include "framework/core/text/number_text.h"
#include "os/desktop.h"
#include "os/native_event.h"

namespace Tarvo {

namespace {

// The codes that the key table gives for F1 to F12; its F13 to F15 (105, 107, 113) do not count as
// function keys here.
constexpr std::array<std::uint32_t, 12> kFunctionKeyCodes = {96, 97, 98, 99, 100, 101, 103, 109, 111, 118, 120, 122};

struct ModifierMapping {
  std::uint32_t from;
  unsigned to;
};

constexpr std::array<ModifierMapping, 6> kNativeModifiers = {{
    {os::native_modifier::kCapsLock, CKeyboardMod::kCapsLock},
    {os::native_modifier::kNumericPad, CKeyboardMod::kNumericPad},
    {os::native_modifier::kShift, CKeyboardMod::kShift},
    {os::native_modifier::kControl, CKeyboardMod::kControl},
    {os::native_modifier::kOption, CKeyboardMod::kOption},
    {os::native_modifier::kCommand, CKeyboardMod::kCommand},
}};

constexpr std::array<ModifierMapping, 5> kClassicModifiers = {{
    {0x0100, CKeyboardMod::kCommand},
    {0x0800, CKeyboardMod::kOption},
    {0x1000, CKeyboardMod::kControl},
    {0x0200, CKeyboardMod::kShift},
    {0x0400, CKeyboardMod::kCapsLock},
}};

template <size_t N>
unsigned MapBits(std::uint32_t from, const std::array<ModifierMapping, N>& table) {
  unsigned bits = 0;
  for (const ModifierMapping& m : table) {
    // The classic word 0x0300 matches command and shift and gives 0x01 | 0x08 = 0x09. Bits without
    // a table entry are dropped.
    if (from & m.from) bits |= m.to;
  }
  // Read at the time of the call, so it can differ from the state when the event was made.
  if (os::IsKeyDown(key_code::kSpace)) bits |= CKeyboardMod::kSpace;
  return bits;
}

}  // namespace

CKeyboardMod CKeyboardMod::FromNativeFlags(std::uint32_t nativeFlags) {
  return CKeyboardMod(MapBits(nativeFlags, kNativeModifiers));
}

CKeyboardMod CKeyboardMod::FromClassicModifiers(std::uint32_t classic) {
  return CKeyboardMod(MapBits(classic, kClassicModifiers));
}

CKeyInfo CKeyInfo::FromEvent(const os::NativeEvent& event) {
  return CKeyInfo{event.keyCode, event.characterIgnoringModifiers};
}

bool CKeyInfo::IsFunctionKey() const {
  for (const std::uint32_t code : kFunctionKeyCodes) {
    if (code == keyCode) return true;
  }
  return false;
}

bool CKeyInfo::IsDecimalPoint() const {
  // The full stop counts even where the locale uses another separator.
  return character == '.' || character == static_cast<std::uint32_t>(GetDecimalSeparator());
}

// Control-C and Control-M type the same characters as Enter and Return; the key code tells them
// apart.
bool CKeyInfo::IsEnter() const {
  if (character == os::character_code::kEnter) return keyCode != key_code::kC;
  if (character == os::character_code::kReturn) return keyCode != key_code::kM;
  return false;
}

// Control-[ also types the escape character, and so does the keypad's Clear key, hence both codes
// are ruled out. Command-period is the Mac's other cancel key.
bool CKeyInfo::IsCancel(const CKeyboardMod& modifiers) const {
  if (character == os::character_code::kEscape)
    return keyCode != key_code::kKeypadClear && keyCode != key_code::kBracketLeft;
  return character == '.' && modifiers.IsCommand();
}

}  // namespace Tarvo
