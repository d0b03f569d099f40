// The theme's interface fonts: each starts from a system font kind and can be renamed or resized by a pair of
// localised keys of its family. They are made once and kept whatever the brightness.
#include <array>

#include "framework/core/text/localize.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

struct FontRow {
  const char* family;
  std::int32_t kind;
  std::int16_t style;
};

constexpr std::array<FontRow, kThemeFontCount> kFontRows{{
    {"System", 0, 0},   {"Application", 5, 0}, {"UI", 0, 0},       {"UI", 4, 1},       {"UI", 0, 2},
    {"UI", 4, 3},       {"UILarge", 0, 0},     {"UILarge", 4, 1},  {"UILarge", 0, 2},  {"UILarge", 4, 3},
    {"UIMedium", 1, 0}, {"UIMedium", 2, 1},    {"UIMedium", 1, 2}, {"UIMedium", 2, 3}, {"UISmall", 1, 0},
    {"UISmall", 2, 1},  {"UISmall", 1, 2},     {"UISmall", 2, 3},  {"UIMicro", 1, 0},  {"UIMicro", 2, 1},
    {"UIMicro", 1, 2},  {"UIMicro", 2, 3},
}};

constexpr int kFirstDescribedFont = 2;
constexpr int kFirstSmallFont = 14;
constexpr int kFirstMicroFont = 18;
constexpr int kSmallPoints = 10;
constexpr int kMicroPoints = 9;

// The small and micro fonts work out a size for their description, raised for some interface languages; a
// description of a system kind does not apply it.
std::int16_t DescribedSize(int index) {
  if (index >= kFirstMicroFont) return static_cast<std::int16_t>(AdjustFontSizeForLanguage(kMicroPoints));
  if (index >= kFirstSmallFont) return static_cast<std::int16_t>(AdjustFontSizeForLanguage(kSmallPoints));
  return 0;
}

CString FamilyKey(const char* family, const char* field) {
  return CString("$$$/private/Tarvo/Font/Mac/") + CString(family) + CString("/") + CString(field) +
         CString("=<default>");
}

// Fonts 0 and 1 come straight from their kind; the others from a description of their kind and style, whose size a
// system kind does not apply.
CFont BaseFont(int index, const FontRow& row) {
  if (index < kFirstDescribedFont) return CFont(SystemFontKind(row.kind), 0);
  CFontSpec spec;
  spec.kind = row.kind;
  spec.style = row.style;
  spec.size = DescribedSize(index);
  return CFont(spec, 0);
}

CFont* MakeThemeFont(int index) {
  const FontRow& row = kFontRows[static_cast<std::size_t>(index)];
  CFont font =
      MakeLocalizedFont(FamilyKey(row.family, "Name"), FamilyKey(row.family, "Size"), row.style, BaseFont(index, row));
  AdjustThemeFont(index, font);
  return new CFont(font);
}

}  // namespace

CFont* CDrawTools::MakeFontSystem() { return MakeThemeFont(0); }
CFont* CDrawTools::MakeFontApplication() { return MakeThemeFont(1); }
CFont* CDrawTools::MakeFontUI() { return MakeThemeFont(2); }
CFont* CDrawTools::MakeFontUIStyle1() { return MakeThemeFont(3); }
CFont* CDrawTools::MakeFontUIStyle2() { return MakeThemeFont(4); }
CFont* CDrawTools::MakeFontUIStyle3() { return MakeThemeFont(5); }
CFont* CDrawTools::MakeFontUILarge() { return MakeThemeFont(6); }
CFont* CDrawTools::MakeFontUILargeStyle1() { return MakeThemeFont(7); }
CFont* CDrawTools::MakeFontUILargeStyle2() { return MakeThemeFont(8); }
CFont* CDrawTools::MakeFontUILargeStyle3() { return MakeThemeFont(9); }
CFont* CDrawTools::MakeFontUIMedium() { return MakeThemeFont(10); }
CFont* CDrawTools::MakeFontUIMediumStyle1() { return MakeThemeFont(11); }
CFont* CDrawTools::MakeFontUIMediumStyle2() { return MakeThemeFont(12); }
CFont* CDrawTools::MakeFontUIMediumStyle3() { return MakeThemeFont(13); }
CFont* CDrawTools::MakeFontUISmall() { return MakeThemeFont(14); }
CFont* CDrawTools::MakeFontUISmallStyle1() { return MakeThemeFont(15); }
CFont* CDrawTools::MakeFontUISmallStyle2() { return MakeThemeFont(16); }
CFont* CDrawTools::MakeFontUISmallStyle3() { return MakeThemeFont(17); }
CFont* CDrawTools::MakeFontUIMicro() { return MakeThemeFont(18); }
CFont* CDrawTools::MakeFontUIMicroStyle1() { return MakeThemeFont(19); }
CFont* CDrawTools::MakeFontUIMicroStyle2() { return MakeThemeFont(20); }
CFont* CDrawTools::MakeFontUIMicroStyle3() { return MakeThemeFont(21); }

CFont GetLookFont(int kind) {
  CDrawTools* tools = GetDrawTools(true);
  if (kind >= 1 && kind < kThemeFontCount) return *tools->GetFont(kind);
  return *tools->GetFontSystem();
}

}  // namespace Tarvo
