// Key equivalents of menu items: a key of the keyboard with its modifiers, what the native menu shows for it, and
// whether a key message matches it. The key numbers are the framework's key identifiers, the same that the
// keyboard's key table uses.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/messaging/keyboard.h"

namespace Tarvo {

class CKeyboardMessage;

enum EKey : std::int32_t {
  kKeyNone = 0,
  kKeySpace = 1,
  kKeyDelete = 2,
  kKeyTab = 3,
  kKeyReturn = 4,
  kKeyA = 10,
  kKeyZ = 35,
  kKey1 = 40,
  kKey0 = 49,
  kKeyExclamation = 50,
  kKeyGrave = 60,
  kKeyMinus = 61,
  kKeyTilde = 80,
  kKeyPlus = 82,
  kKeyEscape = 99,
  kKeyF1 = 100,
  kKeyF15 = 114,
  kKeyHelp = 130,
  kKeyForwardDelete = 131,
  kKeyHome = 132,
  kKeyEnd = 133,
  kKeyPageUp = 134,
  kKeyPageDown = 135,
  kKeyLeft = 140,
  kKeyRight = 141,
  kKeyUp = 142,
  kKeyDown = 143,
  kKeyPad1 = 150,
  kKeyPad0 = 159,
  kKeyPadDecimal = 160,
  kKeyPadEquals = 165,
  kKeyPadClear = 166,
  kKeyEnter = 167,
};

struct CKeySpec {
  EKey key = kKeyNone;
  CKeyboardMod modifiers;

  bool HasKey() const { return key != kKeyNone; }
  friend bool operator==(const CKeySpec&, const CKeySpec&) = default;
};

// Bits of the menu-modifier byte.
namespace MenuModifier {
inline constexpr unsigned kShift = 0x1;
inline constexpr unsigned kOption = 0x2;
inline constexpr unsigned kControl = 0x4;
inline constexpr unsigned kNoCommand = 0x8;
}  // namespace MenuModifier

struct KeyEquivalent {
  char32_t character = 0;
  unsigned virtualKey = 255;
  unsigned glyph = 0;
  unsigned modifierByte = 0;
};

// False, with an empty equivalent, for a key that has none.
bool KeyToKeyEquivalent(const CKeySpec& key, KeyEquivalent& out);
bool CompareKeySpecs(const CKeySpec& a, const CKeySpec& b);
// Automatic repeats never match.
bool KeyMatches(const CKeySpec& key, const CKeyboardMessage& message);

// The native menu's label of the key equivalent, "Ctrl+Shift+Z" and the like: command shows as Ctrl, option as
// Alt and control as Super, as the screen layer maps them. Empty for no key.
std::string KeyEquivalentLabel(const CKeySpec& key);

}  // namespace Tarvo
