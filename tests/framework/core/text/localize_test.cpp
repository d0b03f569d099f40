/*
 * Follows a key string of the form $$$/key=default from lookup to displayed text. The string table
 * is consulted first, then the process's host if it may be asked, and last the default with its
 * escapes expanded; the result is remembered in the table. That table is a service shared by the
 * tests, so they call ShutdownServices wherever an earlier answer would hide the one under test.
 */
#include "framework/core/text/localize.h"

#include <gtest/gtest.h>

#include "framework/core/string_printer.h"

#include "framework/core/process/process.h"
#include "framework/core/resources/string_table.h"
#include "framework/core/services/service.h"
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

CString Localized(const char* text) { return CString(text).Localize(); }
// Text beyond ASCII has to come in through SetUtf8, since the plain constructor takes seven-bit
// text.
CString Utf8(const char* text) { return CString().SetUtf8(text); }

TEST(Localize, KeyStringsGiveTheirExpandedDefaults) {
  EXPECT_EQ(Localized("$$$/Tarvo/Reporter/Title=Error"), "Error");
  EXPECT_EQ(Localized("$$$/SystemAlert/DontApply=Don^}t Apply"), Utf8("Don\xE2\x80\x99t Apply"));
  EXPECT_EQ(Localized("$$$=nothing"), "");
  EXPECT_EQ(Localized("$$$"), "");
  EXPECT_EQ(Localized("$$$/No/Default"), "");
  EXPECT_EQ(Localized("$$/Not/A/Key=x"), "$$/Not/A/Key=x");
  EXPECT_EQ(Localized("plain"), "plain");
  // The first equals sign ends the key, and later ones belong to the default.
  EXPECT_EQ(Localized("$$$/A=b=c"), "b=c");
}

TEST(Localize, EscapeCodes) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  // Unknown escapes and a lone caret or backslash at the end stay as written. A caret with a digit
  // also stays, because ReplaceParameter looks for it later. A code of zero yields no character,
  // so ^+0000x leaves only the x.
  const Case cases[] = {
      {"^O-^P", "Command-Option"},
      {"^o^p", "commandoption"},
      {"^+00E9", "\xC3\xA9"},
      {"^+0000x", "x"},
      {"^+", ""},
      {"^+41", "\xD0\x90"},  // fewer than four digits are taken from the left: U+0410
      {"^9 ^0", "^9 ^0"},
      {"end^", "end^"},
      {"\\x\\n\\t\\\\\\\"", "\\x\n\t\\\""},
      {"a\\", "a\\"},
      {"^[q^]^{^}", "\xE2\x80\x9Cq\xE2\x80\x9D\xE2\x80\x98\xE2\x80\x99"},
      {"^C^D^R^T^B^#", "\xC2\xA9\xC2\xB0\xC2\xAE\xE2\x84\xA2\xE2\x80\xA2\xE2\x8C\x98"},
      {"^A^U^V^F^Q^L^^", "'\"|/?\\^"},
      {"^N^r^n^b", "\r\r\n\b"},
  };
  for (const auto& c : cases) EXPECT_EQ(CString(c.text).ExpandEscapes(), Utf8(c.expanded)) << c.text;
}

TEST(Localize, ParametersAreReplacedOneAtATime) {
  CString text =
      Localized("$$$/Tarvo/Alert/OutOfRange/Message=A value between ^0 and ^1 is^rrequired. Closest value inserted.");
  EXPECT_EQ(text, "A value between ^0 and ^1 is\rrequired. Closest value inserted.");
  text.ReplaceParameter(1, "100");
  EXPECT_EQ(text, "A value between ^0 and 100 is\rrequired. Closest value inserted.");
  // The replacement is itself localized before it goes in, so the key string contributes only -5.
  text.ReplaceParameter(0, "$$$/Some/Key=-5");
  EXPECT_EQ(text, "A value between -5 and 100 is\rrequired. Closest value inserted.");
  // There is no ^7 in the text, so nothing changes.
  text.ReplaceParameter(7, "x");
  EXPECT_EQ(text, "A value between -5 and 100 is\rrequired. Closest value inserted.");
}

TEST(Localize, ResolvedKeysAreRememberedAndTableValuesWin) {
  ShutdownServices();
  EXPECT_EQ(Localized("$$$/Tarvo/Reporter/Title=Error"), "Error");
  // The table is keyed by the path alone, without the dollar signs or the default.
  const CString* remembered = GetStringTable(false)->Lookup("/Tarvo/Reporter/Title");
  ASSERT_NE(remembered, nullptr);
  EXPECT_EQ(*remembered, "Error");
  EXPECT_EQ(Localized("$$$/Tarvo/Reporter/Title=Other default"), "Error");  // the first default wins

  GetStringTable()->Set("/Test/Greeting", CString("Bonjour ^0"), true);
  EXPECT_EQ(Localized("$$$/Test/Greeting=Hello ^0"), "Bonjour ^0");
  ShutdownServices();
  EXPECT_EQ(Localized("$$$/Test/Greeting=Hello ^0"), "Hello ^0");  // a new table, reloaded
  ShutdownServices();
}

// A process whose host translates one key and speaks traditional Chinese.
class TranslatingProcess : public CProcess {
 public:
  bool builtinOnly = false;
  bool UsesBuiltinStringsOnly() override { return builtinOnly; }
  bool LocalizeString(CString& text) override {
    // Returning false tells the caller that the host has no translation, and the default is used
    // instead.
    if (!(text == "$$$/Test/Hosted=Hosted")) return false;
    text = "Translated";
    return true;
  }
  CString language = "zh_TW";
  void GetLanguage(CString& out) const override { out = language; }
};

TEST(Localize, TheHostIsAskedUnlessTheProcessUsesBuiltinStrings) {
  ShutdownServices();
  {
    TranslatingProcess process;
    process.builtinOnly = true;
    EXPECT_EQ(Localized("$$$/Test/Hosted=Hosted"), "Hosted");
    // The first lookup left "Hosted" in the table. Without this call that remembered value would
    // be found and the host never asked.
    ShutdownServices();
    process.builtinOnly = false;
    EXPECT_EQ(Localized("$$$/Test/Hosted=Hosted"), "Translated");
    EXPECT_EQ(*GetStringTable(false)->Lookup("/Test/Hosted"), "Translated");
    EXPECT_EQ(GetCurrentLanguage(), "zh_TW");
    // Small sizes grow by a language-dependent step: 10 becomes 12 for zh_TW but 11 for ja_JP and
    // zh_CN, while 13 is left alone.
    EXPECT_EQ(AdjustFontSizeForLanguage(10), 12);
    EXPECT_EQ(AdjustFontSizeForLanguage(13), 13);
    process.language = "ja_JP";
    EXPECT_EQ(AdjustFontSizeForLanguage(10), 11);
    process.language = "zh_CN";
    EXPECT_EQ(AdjustFontSizeForLanguage(10), 11);
    process.language = "de_DE";
    EXPECT_EQ(AdjustFontSizeForLanguage(9), 9);
  }
  // Drops the remembered "Translated" once the process object is gone, so that it can't reach
  // another test.
  ShutdownServices();
}

TEST(Localize, DefaultLanguageFollowsTheRomanScript) {
  EXPECT_EQ(GetDefaultLanguage(), "en_US");
  EXPECT_EQ(AdjustFontSizeForLanguage(9), 9);
}

}  // namespace
}  // namespace Tarvo
