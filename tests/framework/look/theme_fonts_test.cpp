/*
 * Checks how theme fonts get their size, weight and style from their index, and how localised
 * string entries override family and size. Each test builds a look process, puts in its localised
 * keys if it has any, and then asks the draw tools for fonts, comparing them by value or by shared
 * record. The keys go in before the first font is requested, so the fonts are made with them in
 * place.
 */
#include <gtest/gtest.h>

#include "look_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(ThemeFonts, WithoutLocalisedKeysEachFontIsItsKindAndStyle) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  struct Row {
    int index;
    double size;
    bool bold;
    // Style 1 goes with a bold native font, 2 with a plain one and 3 with a bold one again, so
    // font 17 with style 3 must be bold.
    std::int32_t style;
  };
  const Row rows[] = {{0, 13, false, 0},  {1, 13, false, 0}, {2, 13, false, 0},  {3, 13, true, 1},   {4, 13, false, 2},
                      {5, 13, true, 3},   {6, 13, false, 0}, {7, 13, true, 1},   {10, 11, false, 0}, {11, 11, true, 1},
                      {14, 11, false, 0}, {17, 11, true, 3}, {18, 11, false, 0}, {21, 11, true, 3}};
  for (const Row& row : rows) {
    const CFont& font = *tools->GetFont(row.index);
    EXPECT_EQ(font.GetSize(), row.size) << row.index;
    EXPECT_EQ(font.GetNativeFont().GetSize(), row.size) << row.index;
    EXPECT_EQ(font.GetNativeFont().GetTraits().bold, row.bold) << row.index;
    // Italic theme fonts stay upright.
    EXPECT_FALSE(font.GetNativeFont().GetTraits().italic) << row.index;
    EXPECT_EQ(font.GetStyle(), row.style) << row.index;
    EXPECT_EQ(font.GetNativeFont().GetFamily(), os::screen::kSystemFamily) << row.index;
  }
  // Each font leaves its index here once, in request order, so a row added above needs its index
  // added here too.
  EXPECT_EQ(process.adjusted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 14, 17, 18, 21}));
}

TEST(ThemeFonts, TheLookFontOfAKind) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  EXPECT_TRUE(GetLookFont(14).SharesRecordWith(*tools->GetFontUISmall()));
  EXPECT_TRUE(GetLookFont(21).SharesRecordWith(*tools->GetFontUIMicroStyle3()));
  // 22 is one past the highest font, 21, and -1 is below the range; both fall back to the system
  // font instead of failing.
  for (const int other : {0, 22, -1}) EXPECT_TRUE(GetLookFont(other).SharesRecordWith(*tools->GetFontSystem()));
}

// A string table entry stands in for a translation of the family keys.
TEST(ThemeFonts, LocalisedFamilyAndSizeKeysReplaceTheBase) {
  LookProcess process;
  CString name("$$$/private/Tarvo/Font/Mac/UILarge/Name=DejaVu Serif");
  name.Localize();
  CString size("$$$/private/Tarvo/Font/Mac/UIMedium/Size=-2");
  size.Localize();
  CDrawTools* tools = GetDrawTools(true);
  const CFont& large = *tools->GetFontUILargeStyle1();
  EXPECT_EQ(large.GetNativeFont().GetFamily(), "DejaVu Serif");
  EXPECT_EQ(large.GetSize(), 13);
  EXPECT_TRUE(large.GetNativeFont().GetTraits().bold);
  // A size below one point is raised to one, so -2 gives 1.
  EXPECT_EQ(tools->GetFontUIMedium()->GetSize(), 1);
}

// Each family's size key reaches exactly the fonts of its family; "0" gives one point.
TEST(ThemeFonts, EachFamilysSizeKeyResizesItsOwnFonts) {
  LookProcess process;
  const std::pair<const char*, int> families[] = {{"System", 20},   {"Application", 21}, {"UI", 22},    {"UILarge", 23},
                                                  {"UIMedium", 24}, {"UISmall", 25},     {"UIMicro", 0}};
  // Every family gets a different number, so a key that reached a neighbouring family would show
  // up as a wrong size.
  for (const auto& [family, points] : families) {
    CString key(("$$$/private/Tarvo/Font/Mac/" + std::string(family) + "/Size=" + std::to_string(points)).c_str());
    key.Localize();
  }
  // Fonts 0 and 1 are their own families, then four fonts to each UI family.
  const int want[kThemeFontCount] = {20, 21, 22, 22, 22, 22, 23, 23, 23, 23, 24,
                                     24, 24, 24, 25, 25, 25, 25, 1,  1,  1,  1};
  CDrawTools* tools = GetDrawTools(true);
  for (int index = 0; index < kThemeFontCount; ++index) {
    EXPECT_EQ(tools->GetFont(index)->GetSize(), want[index]) << index;
  }
}

}  // namespace
}  // namespace Tarvo::testing
