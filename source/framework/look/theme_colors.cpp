// The theme's colour table: most colours take one of four values by the brightness level (0 lightest to 3 darkest),
// with a value of their own for any other level; colour 6 has a second row for the highlight flag, and colours 13,
// 17 and 18 copy another colour through its getter.
#include <array>

#include "framework/core/process/process.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// One row of the table. It is a plain aggregate, so the table can be written as nested braces and
// built at compile time.
struct ColorRow {
  // Indexed directly by the brightness level, so the four slots and the 0 to 3 check in
  // ValueAtLevel have to change together.
  std::array<std::uint32_t, 4> byLevel;
  // Returned when the level is below 0 or above 3.
  std::uint32_t other;
};

// The position of a row is its colour number, so rows can't be reordered or removed without
// shifting the ones after them. Rows 13, 17 and 18 hold zeros only to keep that numbering, as
// their makers never read them. A word is 0xRRGGBB plus a top byte, which is 0xFF in row 14 and in
// the fallback of row 11: ThemeRGB masks that byte off, while SetThemeColourSource reads it as
// transparency. With too few rows for kThemeColorCount the code still compiles and the missing
// ones are zero; too many do not compile.
constexpr std::array<ColorRow, kThemeColorCount> kColorRows{{
    {{0xF0F0F0, 0xB8B8B8, 0x535353, 0x323232}, 0xDDDDDD},            // 0
    {{0xE8E8E8, 0xB0B0B0, 0x4D4D4D, 0x2B2B2B}, 0xFFFFFF},            // 1
    {{0xAAAAAA, 0xAAAAAA, 0xAAAAAA, 0xAAAAAA}, 0xAAAAAA},            // 2
    {{0x000000, 0x000000, 0x000000, 0x000000}, 0x000000},            // 3
    {{0x555555, 0x555555, 0x555555, 0x555555}, 0x555555},            // 4
    {{0x888888, 0x888888, 0x888888, 0x888888}, 0x888888},            // 5
    {{0xBFBFBF, 0x8F8F8F, 0x333333, 0x474747}, 0xEEEEEE},            // 6
    {{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, 0xFFFFFF},            // 7
    {{0x545454, 0x383838, 0xD6D6D6, 0xADADAD}, 0x000000},            // 8
    {{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, 0xFFFFFF},            // 9
    {{0xA8A8A8, 0x808080, 0x878787, 0x737373}, 0x777777},            // 10
    {{0x1E76E3, 0x1473E6, 0x1473E7, 0x0F64D2}, 0xFF5075D4},          // 11
    {{0xB1CCEE, 0xB7D3EA, 0x3A7AB8, 0x2871AF}, 0xFF0000},            // 12
    {{0, 0, 0, 0}, 0},                                               // 13: a copy of colour 56
    {{0xFFB9B9B9, 0xFFB9B9B9, 0xFFB9B9B9, 0xFFB9B9B9}, 0xFFB9B9B9},  // 14
    {{0x4B4B4B, 0x424242, 0xF0F0F0, 0xE1E1E1}, 0xFF0000},            // 15
    {{0x4B4B4B, 0x424242, 0xA0A0A0, 0xE1E1E1}, 0xFF0000},            // 16
    {{0, 0, 0, 0}, 0},                                               // 17: a copy of colour 15
    {{0, 0, 0, 0}, 0},                                               // 18: a copy of colour 16
    {{0xCCCCCC, 0x949494, 0x383838, 0x212121}, 0xFF0000},            // 19
    {{0xE3E3E3, 0xABABAB, 0x424242, 0x262626}, 0xFF0000},            // 20
    {{0xF0F0F0, 0xB8B8B8, 0x535353, 0x323232}, 0xFF0000},            // 21
    {{0xADADAD, 0x878787, 0x7D7D7D, 0x7D7D7D}, 0xFF0000},            // 22
    {{0xADADAD, 0x878787, 0x7D7D7D, 0x7D7D7D}, 0xFF0000},            // 23
    {{0x4B4B4B, 0x4B4B4B, 0xE1E1E1, 0xE1E1E1}, 0xFF0000},            // 24
    {{0x4B4B4B, 0x4B4B4B, 0xE1E1E1, 0xE1E1E1}, 0xFF0000},            // 25
    {{0xE6E6E6, 0xADADAD, 0x9E9E9E, 0x3D3D3D}, 0xFF0000},            // 26
    {{0x1E76E3, 0x1473E6, 0x1473E7, 0x0F64D2}, 0xFF0000},            // 27
    {{0xE0E0E0, 0xADADAD, 0x5E5E5E, 0x474747}, 0xFF0000},            // 28
    {{0x292929, 0x0F0F0F, 0xF0F0F0, 0xE1E1E1}, 0xFF0000},            // 29
    {{0xFAFAFA, 0xDCDCDC, 0x323232, 0x323232}, 0xFF0000},            // 30
    {{0xFCFCFC, 0xD1D1D1, 0x454545, 0x323232}, 0xFF0000},            // 31
    {{0xB1B1B1, 0x9D9D9D, 0x808080, 0x707070}, 0xFF0000},            // 32
    {{0x303030, 0x404040, 0x383838, 0x242424}, 0xFF0000},            // 33
    {{0x303030, 0x404040, 0x727272, 0x666666}, 0xFF0000},            // 34
    {{0xF0F0F0, 0xB8B8B8, 0x4D4D4D, 0x323232}, 0xFF0000},            // 35
    {{0xB5B5B5, 0x858585, 0x6F6F6F, 0x707070}, 0xFF0000},            // 36
    {{0x6C6C6C, 0x535353, 0xB3B3B3, 0xCCCCCC}, 0xFF0000},            // 37
    {{0x303030, 0x404040, 0x878787, 0x707070}, 0xFF0000},            // 38
    {{0xB5B5B5, 0x858585, 0x707070, 0x707070}, 0xFF0000},            // 39
    {{0xFFFFFF, 0xFFFFFF, 0x3F3F3F, 0x323232}, 0xFF0000},            // 40
    {{0x1E76E3, 0x1473E6, 0x1473E7, 0x0F64D2}, 0xFF0000},            // 41
    {{0xFCFCFC, 0xD1D1D1, 0x454545, 0x292929}, 0xFF0000},            // 42
    {{0xCCCCCC, 0x949494, 0x666666, 0x474747}, 0xFF0000},            // 43
    {{0xBFBFBF, 0x808080, 0x363636, 0x1F1F1F}, 0xFF0000},            // 44
    {{0xB3B3B3, 0x7A7A7A, 0x636363, 0x3E3E3E}, 0xFF0000},            // 45
    {{0xFAFAFA, 0xBDBDBD, 0x4D4D4D, 0x292929}, 0xFF0000},            // 46
    {{0xE0E0E0, 0x9E9E9E, 0x5E5E5E, 0x474747}, 0xFF0000},            // 47
    {{0x787878, 0x616161, 0xCCCCCC, 0xCCCCCC}, 0xFF0000},            // 48
    {{0x1E76E3, 0x1473E6, 0x1473E7, 0x0F64D2}, 0xFF0000},            // 49
    {{0xEEEEEE, 0xEEEEEE, 0xEEEEEE, 0xEEEEEE}, 0xFF0000},            // 50
    {{0xCCCCCC, 0x8F8F8F, 0x757575, 0x575757}, 0xFF0000},            // 51
    {{0xF0F0F0, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0}, 0xFF0000},            // 52
    {{0xF0F0F0, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0}, 0xFF0000},            // 53
    {{0xF0F0F0, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0}, 0xFF0000},            // 54
    {{0xA4A4A4, 0xA4A4A4, 0x212121, 0x212121}, 0xFF0000},            // 55
    {{0xD9D9D9, 0x999999, 0x3E3E3E, 0x262626}, 0xFF0000},            // 56
    {{0xADADAD, 0x808080, 0x7A7A7A, 0x666666}, 0xFF0000},            // 57
    {{0xDEDEDE, 0xADADAD, 0x666666, 0x3E3E3E}, 0xFF0000},            // 58
    {{0x787878, 0x787878, 0xCCCCCC, 0xADADAD}, 0xFF0000},            // 59
    {{0xF2F2F2, 0xBABABA, 0x4A4A4A, 0x262626}, 0xFF0000},            // 60
    {{0xF2F2F2, 0xBABABA, 0x505050, 0x2C2C2C}, 0xFF0000},            // 61
    {{0xCCCCCC, 0x949494, 0x696969, 0x3E3E3E}, 0xFF0000},            // 62
    {{0x787878, 0x787878, 0xCCCCCC, 0xA1A1A1}, 0xFF0000},            // 63
    {{0xBFBFBF, 0xA1A1A1, 0x3B3B3B, 0x1A1A1A}, 0xFF0000},            // 64
}};

// Stands in for row 6 while the highlight flag is set. Its fallback equals that of row 6, so the
// flag changes nothing when the level is outside 0 to 3.
constexpr ColorRow kHighlightRow{{0xB3CBE7, 0x8AA3C1, 0x50667C, 0x314960}, 0xEEEEEE};

// Picks the row's word for the brightness level at the moment of the call. Row 0 gives 0x535353 at
// level 2 and its fallback 0xDDDDDD at level 7.
std::uint32_t ValueAtLevel(const ColorRow& row) {
  const CProcess* process = GetProcess();
  // Colours can be asked for while there is no process object; the default level then picks the
  // value.
  const std::int32_t level = process == nullptr ? kDefaultBrightnessLevel : process->GetBrightnessLevel();
  // This check must come before the cast below: a negative level would turn into a huge index, and
  // operator[] on the array does not check its range.
  if (level < 0 || level > 3) return row.other;
  return row.byLevel[static_cast<std::size_t>(level)];
}

// Allocates a new word that the caller owns. The index is not checked and must be a valid row
// number. The word is a snapshot, so a later change of level does not alter it.
std::uint32_t* LevelColor(int index) {
  return new std::uint32_t(ValueAtLevel(kColorRows[static_cast<std::size_t>(index)]));
}

// Reads through the pointer, so it must not be null. The result is an allocation of its own, and
// freeing it leaves the source colour untouched.
std::uint32_t* CopyOf(const std::uint32_t* value) { return new std::uint32_t(*value); }

}  // namespace

// The digits in a maker's name are the row it reads, except for the copies 13, 17 and 18 and the
// choice made in colour 6. Nothing is cached here: each call allocates again.
std::uint32_t* CDrawTools::MakeColor00() { return LevelColor(0); }
std::uint32_t* CDrawTools::MakeColor01() { return LevelColor(1); }
// Colours 2 to 5, 7, 9 and 14 hold one value in all five slots, so the brightness level has no
// effect on them.
std::uint32_t* CDrawTools::MakeColor02() { return LevelColor(2); }
std::uint32_t* CDrawTools::MakeColor03() { return LevelColor(3); }
std::uint32_t* CDrawTools::MakeColor04() { return LevelColor(4); }
std::uint32_t* CDrawTools::MakeColor05() { return LevelColor(5); }
// The row is chosen first and the level is applied to it afterwards, so both settings count. At
// level 1 the result is 0x8F8F8F without the flag and 0x8AA3C1 with it.
std::uint32_t* CDrawTools::MakeColor06() {
  const CProcess* process = GetProcess();
  // The null test has to stay first, as it guards the call after it. Without a process the plain
  // row is used.
  const bool highlight = process != nullptr && process->GetHighlightFlag() != 0;
  return new std::uint32_t(ValueAtLevel(highlight ? kHighlightRow : kColorRows[6]));
}
std::uint32_t* CDrawTools::MakeColor07() { return LevelColor(7); }
std::uint32_t* CDrawTools::MakeColor08() { return LevelColor(8); }
std::uint32_t* CDrawTools::MakeColor09() { return LevelColor(9); }
std::uint32_t* CDrawTools::MakeColor10() { return LevelColor(10); }
std::uint32_t* CDrawTools::MakeColor11() { return LevelColor(11); }
std::uint32_t* CDrawTools::MakeColor12() { return LevelColor(12); }
// Row 13 is all zeros, so LevelColor(13) would give black. Going through the getter makes this
// colour follow row 56, for example 0xD9D9D9 at level 0.
std::uint32_t* CDrawTools::MakeColor13() { return CopyOf(GetColor56()); }
std::uint32_t* CDrawTools::MakeColor14() { return LevelColor(14); }
std::uint32_t* CDrawTools::MakeColor15() { return LevelColor(15); }
std::uint32_t* CDrawTools::MakeColor16() { return LevelColor(16); }
// Follows colour 15, so a change to row 15 reaches this colour too, and brush 29 with it.
std::uint32_t* CDrawTools::MakeColor17() { return CopyOf(GetColor15()); }
// Follows colour 16. It differs from colour 17 only at level 2, where it is 0xA0A0A0 and colour 17
// is 0xF0F0F0.
std::uint32_t* CDrawTools::MakeColor18() { return CopyOf(GetColor16()); }
std::uint32_t* CDrawTools::MakeColor19() { return LevelColor(19); }
std::uint32_t* CDrawTools::MakeColor20() { return LevelColor(20); }
std::uint32_t* CDrawTools::MakeColor21() { return LevelColor(21); }
std::uint32_t* CDrawTools::MakeColor22() { return LevelColor(22); }
// Rows 22 and 23 hold the same values, as do rows 24 and 25. They are separate entries, so one can
// be changed without the other.
std::uint32_t* CDrawTools::MakeColor23() { return LevelColor(23); }
std::uint32_t* CDrawTools::MakeColor24() { return LevelColor(24); }
std::uint32_t* CDrawTools::MakeColor25() { return LevelColor(25); }
std::uint32_t* CDrawTools::MakeColor26() { return LevelColor(26); }
// Colours 27, 41 and 49 repeat the four blues of colour 11 and differ from it only in the
// fallback. Changing that blue throughout means editing four rows.
std::uint32_t* CDrawTools::MakeColor27() { return LevelColor(27); }
std::uint32_t* CDrawTools::MakeColor28() { return LevelColor(28); }
std::uint32_t* CDrawTools::MakeColor29() { return LevelColor(29); }
std::uint32_t* CDrawTools::MakeColor30() { return LevelColor(30); }
// The widget skin asks for colours 31 to 41, 48, 49, 51, 52, 55 and 59 through numeric constants
// of its own, so renumbering rows here means changing those constants as well.
std::uint32_t* CDrawTools::MakeColor31() { return LevelColor(31); }
std::uint32_t* CDrawTools::MakeColor32() { return LevelColor(32); }
std::uint32_t* CDrawTools::MakeColor33() { return LevelColor(33); }
std::uint32_t* CDrawTools::MakeColor34() { return LevelColor(34); }
std::uint32_t* CDrawTools::MakeColor35() { return LevelColor(35); }
std::uint32_t* CDrawTools::MakeColor36() { return LevelColor(36); }
std::uint32_t* CDrawTools::MakeColor37() { return LevelColor(37); }
std::uint32_t* CDrawTools::MakeColor38() { return LevelColor(38); }
std::uint32_t* CDrawTools::MakeColor39() { return LevelColor(39); }
std::uint32_t* CDrawTools::MakeColor40() { return LevelColor(40); }
std::uint32_t* CDrawTools::MakeColor41() { return LevelColor(41); }
std::uint32_t* CDrawTools::MakeColor42() { return LevelColor(42); }
std::uint32_t* CDrawTools::MakeColor43() { return LevelColor(43); }
std::uint32_t* CDrawTools::MakeColor44() { return LevelColor(44); }
std::uint32_t* CDrawTools::MakeColor45() { return LevelColor(45); }
std::uint32_t* CDrawTools::MakeColor46() { return LevelColor(46); }
std::uint32_t* CDrawTools::MakeColor47() { return LevelColor(47); }
std::uint32_t* CDrawTools::MakeColor48() { return LevelColor(48); }
std::uint32_t* CDrawTools::MakeColor49() { return LevelColor(49); }
// Unlike colours 2 to 5, this one and 52 to 54 are constant only for levels 0 to 3; outside that
// range they turn to 0xFF0000.
std::uint32_t* CDrawTools::MakeColor50() { return LevelColor(50); }
std::uint32_t* CDrawTools::MakeColor51() { return LevelColor(51); }
std::uint32_t* CDrawTools::MakeColor52() { return LevelColor(52); }
std::uint32_t* CDrawTools::MakeColor53() { return LevelColor(53); }
std::uint32_t* CDrawTools::MakeColor54() { return LevelColor(54); }
std::uint32_t* CDrawTools::MakeColor55() { return LevelColor(55); }
std::uint32_t* CDrawTools::MakeColor56() { return LevelColor(56); }
std::uint32_t* CDrawTools::MakeColor57() { return LevelColor(57); }
std::uint32_t* CDrawTools::MakeColor58() { return LevelColor(58); }
std::uint32_t* CDrawTools::MakeColor59() { return LevelColor(59); }
std::uint32_t* CDrawTools::MakeColor60() { return LevelColor(60); }
std::uint32_t* CDrawTools::MakeColor61() { return LevelColor(61); }
std::uint32_t* CDrawTools::MakeColor62() { return LevelColor(62); }
std::uint32_t* CDrawTools::MakeColor63() { return LevelColor(63); }
std::uint32_t* CDrawTools::MakeColor64() { return LevelColor(64); }

}  // namespace Tarvo
