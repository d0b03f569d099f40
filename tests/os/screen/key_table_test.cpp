/*
 * Checks how X key symbols become virtual key codes, characters and modifier flags. One table is
 * run through VirtualKeyOf and CharacterOf together, and a second test covers the modifier keys,
 * whose meaning is moved around on purpose.
 */
#include "os/screen/gtk/key_table.h"

#include <gtest/gtest.h>

#include "os/native_event.h"

namespace Tarvo::os::screen {
namespace {

// Key symbols as the X protocol numbers them.
namespace key {
// For printable Latin characters the symbol equals the character code, so 0x61 is a.
constexpr uint32_t kaLower = 0x61;
constexpr uint32_t kA = 0x41;
constexpr uint32_t kzLower = 0x7a;
constexpr uint32_t kDigit0 = 0x30;
constexpr uint32_t kDigit1 = 0x31;
constexpr uint32_t kexclam = 0x21;
constexpr uint32_t kspace = 0x20;
constexpr uint32_t kReturn = 0xff0d;
constexpr uint32_t kKPEnter = 0xff8d;
constexpr uint32_t kEscape = 0xff1b;
constexpr uint32_t kTab = 0xff09;
// X commonly sends this symbol for Tab while shift is held, so it must give the same code and
// character as plain Tab.
constexpr uint32_t kISOLeftTab = 0xfe20;
constexpr uint32_t kLeft = 0xff51;
constexpr uint32_t kRight = 0xff53;
constexpr uint32_t kUp = 0xff52;
constexpr uint32_t kDown = 0xff54;
constexpr uint32_t kF1 = 0xffbe;
constexpr uint32_t kF15 = 0xffcc;
constexpr uint32_t kKP0 = 0xffb0;
constexpr uint32_t kKP9 = 0xffb9;
constexpr uint32_t kDelete = 0xffff;
constexpr uint32_t kBackSpace = 0xff08;
constexpr uint32_t kPageUp = 0xff55;
constexpr uint32_t kPageDown = 0xff56;
constexpr uint32_t kHome = 0xff50;
constexpr uint32_t kEnd = 0xff57;
constexpr uint32_t kslash = 0x2f;
constexpr uint32_t kVoidSymbol = 0xffffff;
constexpr uint32_t kControlL = 0xffe3;
constexpr uint32_t kControlR = 0xffe4;
constexpr uint32_t kAltL = 0xffe9;
constexpr uint32_t kSuperL = 0xffeb;
constexpr uint32_t kShiftL = 0xffe1;
}  // namespace key

// A code stands for a key and not for a character: a and A share 0, and 1 and ! share 18. Return
// and the keypad's Enter are different keys, 36 and 76, with different characters, 13 and 3.
TEST(KeyTable, SymbolsMapToTheFrameworksVirtualCodesAndCharacters) {
  struct Case {
    uint32_t symbol;
    uint16_t code;
    char16_t character;
  };
  const Case cases[] = {
      {key::kaLower, 0, u'a'},  {key::kA, 0, u'A'},       {key::kzLower, 6, u'z'},   {key::kDigit0, 29, u'0'},
      {key::kDigit1, 18, u'1'}, {key::kexclam, 18, u'!'}, {key::kspace, 49, u' '},   {key::kReturn, 36, 13},
      {key::kKPEnter, 76, 3},   {key::kEscape, 53, 27},   {key::kTab, 48, 9},        {key::kISOLeftTab, 48, 9},
      {key::kLeft, 123, 28},    {key::kRight, 124, 29},   {key::kUp, 126, 30},       {key::kDown, 125, 31},
      {key::kF1, 122, 0},       {key::kF15, 113, 0},      {key::kKP0, 82, u'0'},     {key::kKP9, 92, u'9'},
      {key::kDelete, 117, 127}, {key::kBackSpace, 51, 8}, {key::kPageDown, 121, 12}, {key::kslash, 44, u'/'},
      {key::kHome, 115, 1},     {key::kEnd, 119, 4},      {key::kPageUp, 116, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.symbol), c.code) << std::hex << c.symbol;
    // The character passed in is what the toolkit's own translation gives, 0 for the keys without one.
    const char16_t unicode = c.character < 32 || c.character == 127 ? 0 : c.character;
    // For Left the second argument is 0, so 28 has to come from the symbol alone, while for a the
    // character is passed in and must come back unchanged.
    EXPECT_EQ(CharacterOf(c.symbol, unicode), c.character) << std::hex << c.symbol;
  }
  // Code 0 already belongs to a, so a symbol without a key has an answer of its own.
  EXPECT_EQ(VirtualKeyOf(key::kVoidSymbol), kNoVirtualKey);
}

TEST(KeyTable, CtrlIsCommandAltIsOptionAndSuperIsControl) {
  EXPECT_EQ(VirtualKeyOf(key::kControlL), 55);
  EXPECT_EQ(VirtualKeyOf(key::kAltL), 58);
  EXPECT_EQ(VirtualKeyOf(key::kSuperL), 59);
  EXPECT_EQ(VirtualKeyOf(key::kShiftL), 56);
  // The flags are checked with the right-hand Ctrl and the codes above with the left-hand one.
  EXPECT_EQ(ModifierOfKey(key::kControlR), native_modifier::kCommand);
  EXPECT_EQ(ModifierOfKey(key::kAltL), native_modifier::kOption);
  EXPECT_EQ(ModifierOfKey(key::kSuperL), native_modifier::kControl);
  // A key that is no modifier gives no flag bits.
  EXPECT_EQ(ModifierOfKey(key::kaLower), 0u);
}

}  // namespace
}  // namespace Tarvo::os::screen
