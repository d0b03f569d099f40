/*
 * Translates GDK key symbols into the framework's key codes, characters and modifier bits. The
 * code lookup tries the runs of consecutive symbols first, where a subtraction gives the array
 * index, and then searches a list of pairs for the rest. Characters come from a short list of
 * special keys, with the Unicode value that the caller passes as the fallback. The tables are
 * constant and the functions keep no state, so calls need no order.
 */
#include "os/screen/gtk/key_table.h"

#include <gdk/gdkkeysyms.h>

#include <array>
#include <utility>

#include "os/native_event.h"

namespace Tarvo::os::screen {

namespace {

// Letters A to Z and digits 0 to 9 in the order of their symbols.
constexpr std::array<uint16_t, 26> kLetterCodes = {0,  11, 8,  2,  14, 3, 5,  4,  34, 38, 40, 37, 46,
                                                   45, 31, 35, 12, 15, 1, 17, 32, 9,  13, 7,  16, 6};
// Indexed by the digit itself. The codes do not rise evenly (5 has 23 but 6 has 22), so they
// cannot be computed.
constexpr std::array<uint16_t, 10> kDigitCodes = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
// The codes skip 90: keypad 7 has 89 and keypad 8 has 91.
constexpr std::array<uint16_t, 10> kKeypadDigitCodes = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
// F1 to F15 in order. The length must match the range test in VirtualKeyOf, which indexes without
// a bounds check.
constexpr std::array<uint16_t, 15> kFunctionCodes = {122, 120, 99,  118, 96,  97,  98, 100,
                                                     101, 109, 103, 111, 105, 107, 113};

// Both symbols of a key share its code, as laid out on a US keyboard: the exclamation mark has 18,
// the same as digit 1 in kDigitCodes. The search stops at the first match, so a second entry for a
// symbol would have no effect.
constexpr std::pair<uint32_t, uint16_t> kOtherCodes[] = {
    {GDK_KEY_space, 49},       {GDK_KEY_BackSpace, 51},   {GDK_KEY_Tab, 48},          {GDK_KEY_ISO_Left_Tab, 48},
    {GDK_KEY_Return, 36},      {GDK_KEY_Escape, 53},      {GDK_KEY_grave, 50},        {GDK_KEY_asciitilde, 50},
    {GDK_KEY_minus, 27},       {GDK_KEY_underscore, 27},  {GDK_KEY_equal, 24},        {GDK_KEY_plus, 24},
    {GDK_KEY_bracketleft, 33}, {GDK_KEY_braceleft, 33},   {GDK_KEY_bracketright, 30}, {GDK_KEY_braceright, 30},
    {GDK_KEY_backslash, 42},   {GDK_KEY_bar, 42},         {GDK_KEY_semicolon, 41},    {GDK_KEY_colon, 41},
    {GDK_KEY_apostrophe, 39},  {GDK_KEY_quotedbl, 39},    {GDK_KEY_comma, 43},        {GDK_KEY_less, 43},
    {GDK_KEY_period, 47},      {GDK_KEY_greater, 47},     {GDK_KEY_slash, 44},        {GDK_KEY_question, 44},
    {GDK_KEY_exclam, 18},      {GDK_KEY_at, 19},          {GDK_KEY_numbersign, 20},   {GDK_KEY_dollar, 21},
    {GDK_KEY_percent, 23},     {GDK_KEY_asciicircum, 22}, {GDK_KEY_ampersand, 26},    {GDK_KEY_asterisk, 28},
    {GDK_KEY_parenleft, 25},   {GDK_KEY_parenright, 29},  {GDK_KEY_Help, 114},        {GDK_KEY_Insert, 114},
    {GDK_KEY_Delete, 117},     {GDK_KEY_Home, 115},       {GDK_KEY_End, 119},         {GDK_KEY_Page_Up, 116},
    {GDK_KEY_Page_Down, 121},  {GDK_KEY_Left, 123},       {GDK_KEY_Right, 124},       {GDK_KEY_Up, 126},
    {GDK_KEY_Down, 125},       {GDK_KEY_KP_Decimal, 65},  {GDK_KEY_KP_Add, 69},       {GDK_KEY_KP_Subtract, 78},
    {GDK_KEY_KP_Multiply, 67}, {GDK_KEY_KP_Divide, 75},   {GDK_KEY_KP_Equal, 81},     {GDK_KEY_Clear, 71},
    {GDK_KEY_KP_Enter, 76},    {GDK_KEY_Control_L, 55},   {GDK_KEY_Control_R, 54},    {GDK_KEY_Shift_L, 56},
    {GDK_KEY_Shift_R, 60},     {GDK_KEY_Caps_Lock, 57},   {GDK_KEY_Alt_L, 58},        {GDK_KEY_Alt_R, 61},
    {GDK_KEY_Super_L, 59},     {GDK_KEY_Super_R, 62},
};

// These win over the Unicode value given to CharacterOf. Return and keypad Enter stay distinct,
// while both Tab symbols give one character, so a Shift+Tab shows only in the modifiers.
constexpr std::pair<uint32_t, char16_t> kSpecialCharacters[] = {
    {GDK_KEY_Return, character_code::kReturn},
    {GDK_KEY_KP_Enter, character_code::kEnter},
    {GDK_KEY_Escape, character_code::kEscape},
    {GDK_KEY_Tab, character_code::kTab},
    {GDK_KEY_ISO_Left_Tab, character_code::kTab},
    {GDK_KEY_BackSpace, character_code::kBackspace},
    {GDK_KEY_Delete, character_code::kDelete},
    {GDK_KEY_Left, character_code::kLeftArrow},
    {GDK_KEY_Right, character_code::kRightArrow},
    {GDK_KEY_Up, character_code::kUpArrow},
    {GDK_KEY_Down, character_code::kDownArrow},
    {GDK_KEY_Home, character_code::kHome},
    {GDK_KEY_End, character_code::kEnd},
    {GDK_KEY_Page_Up, character_code::kPageUp},
    {GDK_KEY_Page_Down, character_code::kPageDown},
};

}  // namespace

// Code 0 is the letter A, so a zero answer is a real key; compare with kNoVirtualKey to find
// unmapped symbols.
uint16_t VirtualKeyOf(uint32_t keySymbol) {
  if (keySymbol >= GDK_KEY_a && keySymbol <= GDK_KEY_z) return kLetterCodes[keySymbol - GDK_KEY_a];
  if (keySymbol >= GDK_KEY_A && keySymbol <= GDK_KEY_Z) return kLetterCodes[keySymbol - GDK_KEY_A];
  if (keySymbol >= GDK_KEY_0 && keySymbol <= GDK_KEY_9) return kDigitCodes[keySymbol - GDK_KEY_0];
  if (keySymbol >= GDK_KEY_KP_0 && keySymbol <= GDK_KEY_KP_9) return kKeypadDigitCodes[keySymbol - GDK_KEY_KP_0];
  // F5 lies 4 past F1 and gives 96. F16 and above go on to the search below and end as
  // kNoVirtualKey.
  if (keySymbol >= GDK_KEY_F1 && keySymbol <= GDK_KEY_F15) return kFunctionCodes[keySymbol - GDK_KEY_F1];
  for (const auto& [symbol, code] : kOtherCodes) {
    if (symbol == keySymbol) return code;
  }
  return kNoVirtualKey;
}

char16_t CharacterOf(uint32_t keySymbol, uint32_t unicode) {
  for (const auto& [symbol, character] : kSpecialCharacters) {
    if (symbol == keySymbol) return character;
  }
  // A value above 0xFFFF does not fit one UTF-16 unit. The cast alone would turn U+1F600 into the
  // unrelated 0xF600, so such values answer 0.
  return unicode <= 0xFFFF ? static_cast<char16_t>(unicode) : 0;
}

// Control answers as the framework's command modifier and Super as its control modifier. The left
// and right keys of a pair share one bit.
uint32_t ModifierOfKey(uint32_t keySymbol) {
  switch (keySymbol) {
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
      return native_modifier::kCommand;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
      return native_modifier::kOption;
    case GDK_KEY_Super_L:
    case GDK_KEY_Super_R:
      return native_modifier::kControl;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
      return native_modifier::kShift;
    case GDK_KEY_Caps_Lock:
      return native_modifier::kCapsLock;
    default:
      return 0;
  }
}

}  // namespace Tarvo::os::screen
