/*
 * Translates a key specification into the character, virtual key, glyph and modifier byte of a
 * menu shortcut, and into a readable label. A key is looked up first in the table of special keys,
 * then in the function-key range, then among the keys that type a character; KeyToKeyEquivalent
 * and KeyName follow the same order, so shortcut and label agree. Comparing two specifications or
 * matching one against a key message works on the key itself and needs no translation.
 */
#include "framework/views/menu_keys.h"

#include <array>

#include "framework/core/messaging/keyboard_message.h"

namespace Tarvo {

namespace {

struct SpecialKey {
  EKey key;
  char32_t character;
  unsigned virtualKey;
  unsigned glyph;
  const char* label;
};

// Escape and Clear share character 27, so only virtual key and glyph tell them apart. Lookup goes
// by the key constant, which is different in each row.
constexpr std::array kSpecialKeys{
    SpecialKey{kKeySpace, 32, 49, 9, "Space"},
    SpecialKey{kKeyDelete, 8, 51, 23, "Backspace"},
    SpecialKey{kKeyTab, 9, 48, 2, "Tab"},
    SpecialKey{kKeyReturn, 13, 36, 11, "Return"},
    SpecialKey{kKeyEscape, 27, 53, 27, "Escape"},
    SpecialKey{kKeyHelp, 5, 114, 103, "Help"},
    SpecialKey{kKeyForwardDelete, 127, 117, 10, "Delete"},
    SpecialKey{kKeyHome, 1, 115, 25, "Home"},
    SpecialKey{kKeyEnd, 4, 119, 16, "End"},
    SpecialKey{kKeyPageUp, 11, 116, 98, "Page Up"},
    SpecialKey{kKeyPageDown, 12, 121, 107, "Page Down"},
    SpecialKey{kKeyLeft, 28, 123, 100, "Left"},
    SpecialKey{kKeyRight, 29, 124, 101, "Right"},
    SpecialKey{kKeyUp, 30, 126, 104, "Up"},
    SpecialKey{kKeyDown, 31, 125, 106, "Down"},
    SpecialKey{kKeyPadClear, 27, 71, 28, "Clear"},
    SpecialKey{kKeyEnter, 3, 76, 4, "Enter"},
};

// Indexed by distance from F1, so the order is that of the function keys, not of the codes.
constexpr std::array<unsigned, 15> kFunctionVirtualKeys{122, 120, 99,  118, 96,  97,  98, 100,
                                                        101, 109, 103, 111, 105, 107, 113};
constexpr char32_t kFirstFunctionCharacter = 0xF704;
constexpr unsigned kFirstFunctionGlyph = 111;
constexpr std::array<unsigned, 3> kLateFunctionGlyphs{135, 136, 137};  // F13 to F15

// In these four strings the position is the key value minus the start of the range noted beside
// it, so a symbol added or moved shifts every one after it.
constexpr char kShiftedSymbols[] = "!@#$%^&*()";        // 50-59
constexpr char kPlainSymbols[] = "`-=[]\\;',./";        // 60-70
constexpr char kShiftedPunctuation[] = "~_+{}|:\"<>?";  // 80-90
constexpr char kKeypadSymbols[] = ".+-*/=";             // 160-165

const SpecialKey* FindSpecial(EKey key) {
  for (const SpecialKey& special : kSpecialKeys) {
    if (special.key == key) return &special;
  }
  return nullptr;
}

// The character of a key that types one, 0 otherwise.
char32_t CharacterKey(std::int32_t key) {
  // Letters come out as capitals whatever the modifiers are; Shift is reported only in the
  // modifier byte.
  if (key >= kKeyA && key <= kKeyZ) return U'A' + static_cast<char32_t>(key - kKeyA);
  // Zero follows nine in the key order, so this range stops before it and zero gets its own line.
  if (key >= kKey1 && key < kKey0) return U'1' + static_cast<char32_t>(key - kKey1);
  if (key >= kKeyPad1 && key < kKeyPad0) return U'1' + static_cast<char32_t>(key - kKeyPad1);
  if (key == kKey0 || key == kKeyPad0) return U'0';
  if (key >= 50 && key <= 59) return static_cast<char32_t>(kShiftedSymbols[key - 50]);
  // Key 63 gives index 3, which is '['.
  if (key >= 60 && key <= 70) return static_cast<char32_t>(kPlainSymbols[key - 60]);
  if (key >= 80 && key <= 90) return static_cast<char32_t>(kShiftedPunctuation[key - 80]);
  if (key >= kKeyPadDecimal && key <= kKeyPadEquals) return static_cast<char32_t>(kKeypadSymbols[key - 160]);
  return 0;
}

unsigned ModifierByte(const CKeyboardMod& modifiers) {
  unsigned byte = 0;
  if (modifiers.IsShift()) byte |= MenuModifier::kShift;
  if (modifiers.IsOption()) byte |= MenuModifier::kOption;
  if (modifiers.IsControl()) byte |= MenuModifier::kControl;
  // The command bit is inverted: it is set when the key is absent. Command alone therefore gives
  // 0, and no modifiers at all give kNoCommand.
  if (!modifiers.IsCommand()) byte |= MenuModifier::kNoCommand;
  return byte;
}

std::string KeyName(EKey key) {
  // Special keys come first so that Space is named by its word.
  if (const SpecialKey* special = FindSpecial(key)) return special->label;
  if (key >= kKeyF1 && key <= kKeyF15) return std::string("F").append(std::to_string(key - kKeyF1 + 1));
  const char32_t character = CharacterKey(key);
  return character != 0 ? std::string(1, static_cast<char>(character)) : std::string();
}

}  // namespace

// The result is reset at the start, so on false it holds the defaults and nothing from an earlier
// call.
bool KeyToKeyEquivalent(const CKeySpec& key, KeyEquivalent& out) {
  out = KeyEquivalent{};
  if (const SpecialKey* special = FindSpecial(key.key)) {
    out = {special->character, special->virtualKey, special->glyph, 0};
  } else if (key.key >= kKeyF1 && key.key <= kKeyF15) {
    const auto function = static_cast<unsigned>(key.key - kKeyF1);
    out.character = kFirstFunctionCharacter + function;
    out.virtualKey = kFunctionVirtualKeys[function];
    // Glyphs run on from F1 to F12 and then jump. F5 has function 4, so character 0xF708, virtual
    // key 96 and glyph 115; F14 has function 13, so 0xF711, 107 and, from the late table, 136.
    out.glyph = function < 12 ? kFirstFunctionGlyph + function : kLateFunctionGlyphs[function - 12];
  } else if (const char32_t character = CharacterKey(key.key); character != 0) {
    // Virtual key and glyph keep their defaults here: the character alone identifies such a key.
    out.character = character;
  } else {
    return false;
  }
  // Set last, since the branches above fill in the key only and the special-key one assigns the
  // whole structure.
  out.modifierByte = ModifierByte(key.modifiers);
  return true;
}

bool CompareKeySpecs(const CKeySpec& a, const CKeySpec& b) { return a == b; }

bool KeyMatches(const CKeySpec& key, const CKeyboardMessage& message) {
  return message.IsKeyWithMods(key.key, key.modifiers, false);
}

// The label is empty for a key that has no equivalent. Command is written as "Ctrl+" and control
// as "Super+", in a fixed order: command and shift with Z give "Ctrl+Shift+Z", and F5 without
// modifiers is just "F5". Keypad digits read like those of the main row.
std::string KeyEquivalentLabel(const CKeySpec& key) {
  KeyEquivalent equivalent;
  if (!KeyToKeyEquivalent(key, equivalent)) return {};
  std::string label;
  if ((equivalent.modifierByte & MenuModifier::kNoCommand) == 0) label += "Ctrl+";
  if ((equivalent.modifierByte & MenuModifier::kOption) != 0) label += "Alt+";
  if ((equivalent.modifierByte & MenuModifier::kControl) != 0) label += "Super+";
  if ((equivalent.modifierByte & MenuModifier::kShift) != 0) label += "Shift+";
  label.append(KeyName(key.key));
  return label;
}

}  // namespace Tarvo
