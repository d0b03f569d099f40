/*
 * Builds fonts from families, system kinds and localised keys, and compares what each CFont
 * reports with the native font behind it. Requests that cannot be met still give a usable font,
 * and changes to one copy must not show in another.
 */
#include "framework/drawing/font.h"

#include <gtest/gtest.h>

namespace Tarvo::testing {
namespace {

TEST(Font, TheDefaultFontSaysTwelveOverTheSystemFont) {
  const CFont font;
  // The two sizes differ here, so code that needs the size of the native font must ask that font.
  // A font made from system kind 0 reports 13 itself.
  EXPECT_EQ(font.GetSize(), 12);
  EXPECT_EQ(font.GetNativeFont().GetSize(), 13);
  EXPECT_EQ(font.GetKind(), kNativeFontKind);
  EXPECT_EQ(font.GetColour(), kBlackColor);
}

TEST(Font, StyleIsCompactedAndExpandedWithoutBitEight) {
  const CFont font(CString("DejaVu Sans"), 14, 0x08 | 0x01 | 0x80, 0);
  EXPECT_EQ(font.GetStyle(), 0x81);
  // Bit 0x08 is dropped and the bits above it move down one: 0xF7 keeps its low 111, and its upper
  // 1111 lands in bits 3 to 6, giving 0x7F.
  EXPECT_EQ(CompactStyle(0xF7), 0x7F);
  EXPECT_TRUE(font.GetNativeFont().GetTraits().bold);
  EXPECT_TRUE(font.GetNativeFont().GetTraits().expanded);
  EXPECT_EQ(font.GetNativeFont().GetSize(), 14);
}

TEST(Font, AnUnknownFamilyGivesTheSystemFontOfThatSize) {
  const CFont font(CString("No Such Family Anywhere"), 17, 0, 0);
  EXPECT_EQ(font.GetNativeFont().GetFamily(), os::screen::kSystemFamily);
  EXPECT_EQ(font.GetNativeFont().GetSize(), 17);
}

TEST(Font, SystemKindsAndAKindThatNamesNone) {
  EXPECT_EQ(CFont(SystemFontKind{0}, 0).GetSize(), 13);
  EXPECT_EQ(CFont(SystemFontKind{1}, 0).GetSize(), 11);
  EXPECT_TRUE(CFont(SystemFontKind{2}, 0).GetNativeFont().GetTraits().bold);
  EXPECT_EQ(CFont(SystemFontKind{3}, 0).GetSize(), 10);
  EXPECT_TRUE(CFont(SystemFontKind{4}, 0).GetNativeFont().GetTraits().bold);
  EXPECT_FALSE(GetSystemFontOfKind(SystemFontKind{9}));
  // The lookup gives nothing for kind 9, but the constructor still yields a 13 point font and
  // keeps the 9.
  const CFont none(SystemFontKind{9}, 0);
  EXPECT_EQ(none.GetSize(), 13);
  EXPECT_EQ(none.GetKind(), 9);
}

TEST(Font, SetSizeCopiesOnWriteAndTheSameSizeChangesNothing) {
  CFont first(CString("DejaVu Sans"), 12, 0, 0);
  CFont second = first;
  const os::screen::Font before = first.GetNativeFont();
  second.SetSize(12);
  EXPECT_EQ(second.GetNativeFont(), before);
  second.SetSize(20);
  EXPECT_EQ(second.GetSize(), 20);
  EXPECT_EQ(second.GetNativeFont().GetSize(), 20);
  EXPECT_EQ(first.GetSize(), 12);
  EXPECT_EQ(first.GetNativeFont().GetSize(), 12);
  first.SetColour(0x336699);
  EXPECT_EQ(second.GetColour(), kBlackColor);
}

// Each key is resolved once and then kept, so every case has keys of its own.
TEST(Font, LocalisedKeysWithDefaultsAndSizeTexts) {
  const CFont base(SystemFontKind{0}, 0);
  // Two defaults with style 0 hand back the base's own record, not an equal copy.
  const CFont same = MakeLocalizedFont("$$$/Test/Name=<default>", "$$$/Test/Size=<default>", 0, base);
  EXPECT_TRUE(same.SharesRecordWith(base));
  for (const char* text : {"$$$/Test/ZeroSize=0", "$$$/Test/NegativeSize=-3"}) {
    // A size text below 1 is raised to 1.
    EXPECT_EQ(MakeLocalizedFont("$$$/Test/Name=<default>", text, 0, base).GetSize(), 1) << text;
  }
  const CFont named = MakeLocalizedFont("$$$/Test/SerifName=DejaVu Serif", "$$$/Test/Size=<default>", 1, base);
  EXPECT_EQ(named.GetNativeFont().GetFamily(), "DejaVu Serif");
  EXPECT_EQ(named.GetSize(), 13);
  EXPECT_TRUE(named.GetNativeFont().GetTraits().bold);
  // The serif key repeats its earlier text, while the size needs a new key because Size already
  // resolved to the default.
  EXPECT_EQ(MakeLocalizedFont("$$$/Test/SerifName=DejaVu Serif", "$$$/Test/NineSize=9", 0, base).GetSize(), 9);
}

}  // namespace
}  // namespace Tarvo::testing
