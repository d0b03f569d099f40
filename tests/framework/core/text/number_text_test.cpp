/*
 * Covers turning numbers into text and back, and the string helpers for paths and menu mnemonics.
 * Number parsing is lenient: it takes what it can read and gives 0 when there is nothing.
 * Separators come from a process-wide setting that one test overrides and puts back.
 */
#include "framework/core/text/number_text.h"

#include <gtest/gtest.h>

#include "framework/core/string_printer.h"

#include <clocale>
#include <cwchar>
#include <string>

namespace Tarvo {
namespace {

CString Utf8(const char* text) { return CString().SetUtf8(text); }

TEST(NumberText, ParsesIntegersDigitByDigit) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // A character that isn't a digit still shifts the total by one place and counts as 0, so 1a2
  // goes 1, 10, 102. Values wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
  const Case cases[] = {{"-12", -12}, {"1a2", 102}, {"+", 0},          {"0x10", 10},
                        {"", 0},      {"+7", 7},    {"4294967297", 1}, {"-2147483648", INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(CString(c.text)), c.value) << c.text;
}

TEST(NumberText, FormatsRoundedHalfAwayFromZero) {
  // 2.375 is exact in binary, so this is a true half and rounds away from zero in either sign.
  EXPECT_EQ(FormatReal(2, true, 2.375), "2.38");
  EXPECT_EQ(FormatReal(2, true, -2.375), "-2.38");
  EXPECT_EQ(FormatReal(2, false, 0.1), "0.1");
  EXPECT_EQ(FormatReal(0, true, 2.5), "3");
  EXPECT_EQ(FormatReal(3, false, 1e20), "1e+20");
  EXPECT_EQ(FormatReal(2, false, 1.0 / 3.0), "0.33");
  // Written as a subtraction because 2147483648 doesn't fit an int before the minus sign is
  // applied.
  EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(FormatUnsigned(4294967295u), "4294967295");
}

TEST(NumberText, ParsesRealsWithFullWidthDigits) {
  // The bytes are the full-width digits U+FF11 and U+FF12, read as 12.
  EXPECT_EQ(ParseReal(Utf8("\xEF\xBC\x91\xEF\xBC\x92")), 12.0);
  EXPECT_EQ(ParseReal(CString("  -1.5e2xyz")), -150.0);
  EXPECT_EQ(ParseReal(CString("0x1A")), 26.0);
  EXPECT_EQ(ParseReal(CString("abc")), 0.0);
  CString text = Utf8("\xEF\xBC\x93.5");
  NormalizeNumberText(text);
  EXPECT_EQ(text, "3.5");
}

// The C library's wide-text conversion in its own locale reads every text as ParseReal must.
TEST(NumberText, ParsesRealsAsTheCLibraryDoes) {
  for (const char* text :
       {"--5",     "+-5", "-+5", "0x-1", "-0x-1", "0x+1", "0x1p99999", "1e400",     "1e-400", "-0x1p-4",
        " +.5e-1", "1e",  "1e+", "0x",   "0xg",   "-.e1", "inf",       "-infinity", "12e-2z", "\t7"}) {
    const std::string bytes(text);
    // Widening byte by byte is correct only while the texts are ASCII. A NaN text couldn't join
    // the list, as NaN doesn't equal itself.
    const std::wstring wide(bytes.begin(), bytes.end());
    EXPECT_EQ(ParseReal(CString(text)), std::wcstod(wide.c_str(), nullptr)) << text;
  }
}

// A host whose locale writes a decimal comma; the C library's own locale must not matter.
TEST(NumberText, TheLocaleSeparatorIsUsedBothWays) {
  OverrideLocaleSeparators(',', '.');
  EXPECT_EQ(FormatLocalizedReal(1, true, 1.25), "1,3");
  EXPECT_EQ(ParseReal(CString("1,5")), 1.5);
  CString text("2,25");
  NormalizeDecimalSeparator(text);
  EXPECT_EQ(text, "2.25");
  // The override doesn't end with the test's scope, so the decimal point is put back by hand.
  OverrideLocaleSeparators('.', ',');
  EXPECT_EQ(FormatLocalizedReal(1, true, 1.25), "1.3");
}

TEST(PathText, LeafNamesAndExtensions) {
  struct Case {
    const char* path;
    const char* leaf;
  };
  // A separator at the end is dropped before the last part is taken, but a path that is only a
  // separator stays whole.
  const Case cases[] = {
      {"/Users/a/b.txt", "b.txt"}, {"Disk:Folder:", "Folder"}, {"plain", "plain"}, {"/", "/"}, {"a/", "a"}};
  for (const auto& c : cases) {
    CString leaf;
    CString(c.path).GetLeafName(leaf);
    EXPECT_EQ(leaf, c.leaf) << c.path;
  }
  EXPECT_EQ(CString("a:b").GetPathSeparator(), char32_t{':'});
  // A slash wins over a colon when both occur, and a text with neither gets the colon.
  EXPECT_EQ(CString("a:b/c").GetPathSeparator(), char32_t{'/'});
  EXPECT_EQ(CString("").GetPathSeparator(), char32_t{':'});

  CString name, extension;
  CString("archive.tar.gz").SplitExtension(name, extension, false);
  EXPECT_EQ(name, "archive.tar");
  EXPECT_EQ(extension, "gz");
  CString("README").SplitExtension(name, extension, false);
  EXPECT_EQ(name, "README");
  EXPECT_TRUE(extension.IsEmpty());
  // With the last argument true the folders are removed first, so the dot in a.b isn't taken for
  // the start of an extension.
  CString("/a.b/file").SplitExtension(name, extension, true);
  EXPECT_EQ(name, "file");
  EXPECT_TRUE(extension.IsEmpty());
}

TEST(MnemonicText, StripsAndFindsMarkers) {
  struct Case {
    const char* title;
    const char* stripped;
  };
  // A marker in parentheses goes together with them, and one at the very end stays. In &A&&B the
  // single marker is removed and the doubled one after it is left doubled.
  const Case cases[] = {{"&Open", "Open"},      {"Save && Close", "Save & Close"},
                        {"Open (&O)", "Open "}, {"A&", "A&"},
                        {"&A&&B", "A&&B"},      {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CString(c.title).StripMnemonic(), c.stripped) << c.title;
  EXPECT_EQ(CString("Sa&ve").GetMnemonic(), char32_t{'v'});
  // A doubled marker stands for a literal ampersand, so the search passes over it and gives 0 when
  // no other follows.
  EXPECT_EQ(CString("R&&D").GetMnemonic(), char32_t{0});
  EXPECT_EQ(CString("R&&D &x").GetMnemonic(), char32_t{'x'});
}

}  // namespace
}  // namespace Tarvo
