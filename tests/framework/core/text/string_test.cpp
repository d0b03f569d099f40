/*
 * Tests the shared, copy-on-write string that stores UTF-8 but counts and indexes by character.
 * Copies point at one counted record, and an edit first detaches the string from it. Iterators
 * carry both a character index and a byte offset and mark the places where edits and slices act.
 * Besides worked examples there are seeded random edits checked against a model, malformed input,
 * threads racing on one record, and a comparison of the Unicode conversions with iconv.
 */
#include "framework/core/text/string.h"

#include <gtest/gtest.h>

#include "framework/core/string_printer.h"

#include <iconv.h>

#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/errors/exception.h"
#include "framework/core/memory/block.h"

namespace Tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Uses the stored byte length, so the comparison doesn't depend on a terminator.
Bytes BytesOf(const CString& s) { return Bytes(s.GetUtf8Bytes(), s.GetUtf8Bytes() + s.GetByteLength()); }

CString Utf8(const char* text) { return CString().SetUtf8(text); }

TEST(String, EightBitTextIsTakenAsSevenBit) {
  const CString s("Caf\xE9");
  // 0xE9 is outside seven bits and becomes a question mark, 0x3F.
  EXPECT_EQ(BytesOf(s), (Bytes{0x43, 0x61, 0x66, 0x3F}));
  EXPECT_EQ(s.GetLength(), 4u);
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
  // An empty string has no record at all, so its data pointer is null.
  EXPECT_EQ(CString("").GetData(), nullptr);
}

TEST(String, Utf8IsRepaired) {
  // A stray byte is replaced by one ASCII character: 0x80 by a question mark and 0xA9 by the
  // letter c. The literals are split because B is a hex digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(BytesOf(Utf8("A\x80"
                         "B")),
            (Bytes{0x41, 0x3F, 0x42}));
  EXPECT_EQ(BytesOf(Utf8("A\xA9"
                         "B")),
            (Bytes{0x41, 0x63, 0x42}));
  EXPECT_EQ(Utf8("A\xA9"
                 "B")
                .GetLength(),
            3u);
}

TEST(String, CopiesShareUntilChanged) {
  CString original("abc");
  CString copy(original);
  EXPECT_EQ(copy.GetData(), original.GetData());
  EXPECT_EQ(original.GetData()->refCount.load(), 2);

  // Assigning a string to itself, or to one that already shares its record, must leave the count
  // at 2.
  const CString& itself = copy;
  copy = itself;
  copy = original;
  EXPECT_EQ(original.GetData()->refCount.load(), 2);

  // The append moves copy to a record of its own, so the original keeps its text and its count
  // falls back to 1.
  copy.Append("def");
  EXPECT_EQ(original, "abc");
  EXPECT_EQ(copy, "abcdef");
  EXPECT_EQ(original.GetData()->refCount.load(), 1);

  const CStrData* record = copy.GetData();
  copy.Append("g");
  EXPECT_EQ(copy.GetData(), record);  // unshared: changed in place
}

// 2 bytes x 2^31 and 3 bytes x (2^32 + 2) / 3 wrap round 32 bits to 0 and 2: too long for memory, not short.
TEST(String, RepeatsBeyondThirtyTwoBitsOfBytesAreOutOfMemory) {
  CString s("kept");
  // The string must still hold its old text after both failures, so the size has to be checked
  // before the old record is given up.
  EXPECT_THROW(s.Assign(char32_t{0xE9}, 0x80000000u), CSystemError);
  EXPECT_THROW(s.Assign(char32_t{0x20AC}, 0x55555556u), CSystemError);
  EXPECT_EQ(BytesOf(s), (Bytes{'k', 'e', 'p', 't'}));
}

TEST(String, RemovingEverythingMakesItNull) {
  CString s("abc");
  // Removing the last character drops the record too, so the result equals null and the empty
  // literal alike.
  s.Remove(CStringIterator(s), 3);
  EXPECT_EQ(s.GetData(), nullptr);
  EXPECT_TRUE(s == static_cast<const char*>(nullptr));
  EXPECT_TRUE(s == "");
  EXPECT_FALSE(s == "a");
  EXPECT_FALSE(CString("ab") == "a");
  EXPECT_FALSE(CString("a") == "ab");
}

TEST(String, SupplementaryCharactersCountOnce) {
  CString s(char32_t{0x1F600});
  EXPECT_EQ(BytesOf(s), (Bytes{0xF0, 0x9F, 0x98, 0x80}));
  EXPECT_EQ(s.GetLength(), 1u);
  const UniChar* units = s.GetUtf16();
  // 0x1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
  // 0x200, give 0xDE00.
  EXPECT_EQ(units[0], 0xD83D);
  EXPECT_EQ(units[1], 0xDE00);
  EXPECT_EQ(units[2], 0);

  const UniChar pair[] = {0xD83D, 0xDE00, 0};
  CString back;
  // No length is passed, so the zero at the end of the array marks where the text stops.
  back.SetUtf16(pair);
  EXPECT_EQ(back.GetLength(), 1u);
  EXPECT_EQ(back.GetByteLength(), 4u);
  EXPECT_EQ(back, s);

  CMemoryBlock block;
  // The return value counts 16-bit units and the block's length counts bytes, so one pair gives 2
  // and 4. The block gets no terminator.
  EXPECT_EQ(s.GetUtf16(block), 2u);
  EXPECT_EQ(block.GetLength(), 4u);
  // An empty string also empties the block, so the 4 bytes from the call before don't linger.
  EXPECT_EQ(CString().GetUtf16(block), 0u);
  EXPECT_EQ(block.GetLength(), 0u);

  std::wstring wide;
  EXPECT_EQ(Utf8("a\xC3\xA9").GetWString(wide), 2u);
  EXPECT_EQ(wide, L"a\u00E9");
  EXPECT_EQ(CString(L"a\u00E9z"), Utf8("a\xC3\xA9z"));
}

TEST(String, ReplaceAllContinuesAfterEachReplacement) {
  CString s("aaa");
  // The search resumes after the inserted text. If it looked there again, replacing a with aa
  // would never finish.
  EXPECT_EQ(s.ReplaceAll("a", "aa"), 3u);
  EXPECT_EQ(s, "aaaaaa");
  // An empty pattern matches nowhere and reports 0 replacements.
  EXPECT_EQ(s.ReplaceAll("", "x"), 0u);
  CString path("a/b/c");
  EXPECT_EQ(path.ReplaceAll("/", Utf8("\xE2\x86\x92")), 2u);
  EXPECT_EQ(path, Utf8("a\xE2\x86\x92"
                       "b\xE2\x86\x92"
                       "c"));
  // The arrows take three bytes each, so the text has 9 bytes but still 5 characters.
  EXPECT_EQ(path.GetLength(), 5u);
}

TEST(String, InsertingIntoItselfDoublesAroundThePoint) {
  CString s("abcd");
  // The inserted text is the very string being changed, so its old content must stay readable
  // until the result is built: ab, then abcd, then cd.
  s.Insert(CStringIterator(s, 2), s);
  EXPECT_EQ(s, "ababcdcd");
}

TEST(String, CutsAndSlices) {
  CString s = Utf8("h\xC3\xA9llo world");
  CStringIterator space(s);
  ASSERT_TRUE(space.Find(char32_t{' '}));
  // The accented letter takes two bytes, so the space is character 5 but byte 6.
  EXPECT_EQ(space.GetIndex(), 5u);
  EXPECT_EQ(space.GetByteOffset(), 6u);
  EXPECT_EQ(s.Left(space), Utf8("h\xC3\xA9llo"));
  EXPECT_EQ(s.Right(space), " world");
  EXPECT_EQ(s.Mid(CStringIterator(s, 1), 3), Utf8("\xC3\xA9ll"));
  // A range whose end lies before its start gives an empty string.
  EXPECT_EQ(s.Mid(space, CStringIterator(s, 2)), "");
  EXPECT_EQ(s.Mid(CStringIterator(s, 8), 100), "rld");  // clamped to the end

  s = s.Mid(CStringIterator(s, 1), 4);  // into the string it reads from
  EXPECT_EQ(s, Utf8("\xC3\xA9llo"));
  // Cut returns the removed characters and also takes them out of the string, here two from index
  // 1.
  const CString cut = s.Cut(CStringIterator(s, 1), 2);
  EXPECT_EQ(cut, "ll");
  EXPECT_EQ(s, Utf8("\xC3\xA9o"));

  CString t("abcdef");
  // Two characters, b and c, make way for three dashes, so the length grows from 6 to 7.
  t.Replace(CStringIterator(t, 1), 2, char32_t{'-'}, 3);
  EXPECT_EQ(t, "a---def");
  t.Replace(CStringIterator(t, 1), 3, CString("BC"));
  EXPECT_EQ(t, "aBCdef");
  t.Truncate(3);
  EXPECT_EQ(t, "aBC");
  // Truncating beyond the length neither pads nor fails.
  t.Truncate(10);
  EXPECT_EQ(t, "aBC");
  t.PrependChar(char32_t{'>'}, 2).AppendChar(char32_t{0xE9});
  EXPECT_EQ(t, Utf8(">>aBC\xC3\xA9"));
  EXPECT_EQ(CString("ab") + CString("cd"), "abcd");
}

TEST(String, IteratorsWalkCharacters) {
  // The characters start at bytes 0, 1, 3 and 7, and the text ends at byte 8. The offsets checked
  // below come from these.
  const CString s = Utf8("a\xC3\xA9\xF0\x9F\x98\x80z");
  CStringIterator it(s);
  // GetNext returns the current character and then advances, whereas Next advances first and
  // returns the character it lands on.
  EXPECT_EQ(it.GetNext(), char32_t{'a'});
  EXPECT_EQ(*it, char32_t{0xE9});
  EXPECT_EQ(it.Next(), char32_t{0x1F600});
  EXPECT_EQ(it.GetByteOffset(), 3u);
  --it;
  EXPECT_EQ(it.GetByteOffset(), 1u);
  // Moving past either end stops at that end, here byte 8 and further down index 0.
  it += 10;
  EXPECT_FALSE(it.HasNext());
  EXPECT_EQ(it.GetByteOffset(), 8u);
  EXPECT_TRUE(it.FindBackward(char32_t{0xE9}));
  EXPECT_EQ(it.GetIndex(), 1u);
  // A failed backward search leaves the iterator at the start, and a failed forward search leaves
  // it at the end.
  EXPECT_FALSE(it.FindBackward(char32_t{'q'}));
  EXPECT_EQ(it.GetIndex(), 0u);
  it.SetToLast();
  EXPECT_EQ(*it, char32_t{'z'});
  EXPECT_FALSE(it.NotAtLast());
  it += -10;
  EXPECT_EQ(it.GetIndex(), 0u);

  CStringIterator search(s);
  // Searching for an empty string counts as a failure, so the iterator runs to the end.
  EXPECT_FALSE(search.Find(CString()));
  EXPECT_FALSE(search.HasNext());
  CStringIterator again(s);
  EXPECT_TRUE(again.Find(CString("z")));
  EXPECT_EQ(again.GetIndex(), 3u);
}

// The same rules hold by the root order and by the user's locale, also when that is the C locale.
TEST(String, ComparesByCollation) {
  for (const bool useLocale : {false, true}) {
    SCOPED_TRACE(useLocale ? "user's locale" : "root order");
    EXPECT_EQ(CString("a").Compare(CString("A"), false, true, useLocale), 0);
    // By byte value Z comes before a; collation orders by letter, so Zebra sorts after apple.
    EXPECT_EQ(CString("Zebra").Compare(CString("apple"), false, true, useLocale), 1);
    EXPECT_NE(CString("a").Compare(CString("A"), true, true, useLocale), 0);
    // The first flag makes case matter and the second makes accents matter. With both off, an
    // accented lower-case word equals its plain upper-case form.
    EXPECT_EQ(Utf8("caf\xC3\xA9").Compare(CString("CAFE"), false, false, useLocale), 0);
    EXPECT_EQ(Utf8("caf\xC3\xA9").Compare(CString("cafe"), false, false, useLocale), 0);
    EXPECT_NE(Utf8("caf\xC3\xA9").Compare(CString("cafe"), false, true, useLocale), 0);
    EXPECT_NE(Utf8("caf\xC3\xA9").Compare(CString("CAFE"), true, false, useLocale), 0);
    // Composition and width never matter; punctuation does.
    EXPECT_EQ(Utf8("cafe\xCC\x81").Compare(Utf8("caf\xC3\xA9"), true, true, useLocale), 0);
    // U+FF21 is the full-width A.
    EXPECT_EQ(Utf8("\xEF\xBC\xA1").Compare(CString("A"), true, true, useLocale), 0);
    EXPECT_NE(CString("a-b").Compare(CString("ab"), false, false, useLocale), 0);
    // An empty string sorts before any text, and two empty ones are equal.
    EXPECT_EQ(CString().Compare(CString("x"), true, true, useLocale), -1);
    EXPECT_EQ(CString("x").Compare(CString(), true, true, useLocale), 1);
    EXPECT_EQ(CString().Compare(CString(), true, true, useLocale), 0);
    EXPECT_EQ(CString("apple").Compare(CString("banana"), true, true, useLocale), -1);
  }
}

TEST(String, ComparesBytesWithText) {
  EXPECT_EQ(CString("abc").CompareAscii("ABD", false), -1);
  EXPECT_EQ(CString("abc").CompareAscii("ABC", false), 0);
  // With case respected the bytes decide: a is 0x61 and A is 0x41, so the result is 1.
  EXPECT_EQ(CString("abc").CompareAscii("ABC", true), 1);
  EXPECT_EQ(CString("ab").CompareAscii("abc", true), -1);
  EXPECT_EQ(CString().CompareAscii("", true), 0);
  // A null pointer compares like an empty text.
  EXPECT_EQ(CString("a").CompareAscii(nullptr, true), 1);
  EXPECT_EQ(CString().CompareAscii("a", true), -1);

  const CString s("Hello.txt");
  // An empty prefix doesn't count as a match, unlike the usual convention for std::string.
  EXPECT_FALSE(s.StartsWith("", true));
  EXPECT_TRUE(s.StartsWith("Hello.txt", true));
  EXPECT_TRUE(s.StartsWith("hello", false));
  EXPECT_FALSE(s.StartsWith("hello", true));
  EXPECT_TRUE(s.EndsWith(".TXT", false));
  // The suffix is longer than the string, so the answer must be false without reading before the
  // start of the text.
  EXPECT_FALSE(s.EndsWith("Hello.txt!", false));
  EXPECT_TRUE(s.StartsWith(CString("HELLO"), false));
  EXPECT_FALSE(s.StartsWith(CString(), false));
  EXPECT_TRUE(s.EndsWith(CString("txt"), true));
}

TEST(String, ConvertsOut) {
  const CString s = Utf8("Caf\xC3\xA9");
  EXPECT_STREQ(s.GetCString(), "Caf\xC3\xA9");
  CMemoryBlock block;
  EXPECT_EQ(s.GetBytes(block), 5u);
  EXPECT_EQ(s.ToStdString(0), "Caf\x8E");  // the Roman encoding's e acute
  // U+4E2D becomes two bytes in the encoding numbered 2.
  EXPECT_EQ(Utf8("\xE4\xB8\xAD").ToStdString(2), "\xA4\xA4");
  // An unknown encoding yields 0 and empties the block, which held 5 bytes from the call above.
  EXPECT_EQ(CString("x").GetEncoded(block, 9999), 0u);
  EXPECT_EQ(block.GetLength(), 0u);
  EXPECT_EQ(Utf8("\xC3\x89T\xC3\x89 I").ToLower(), Utf8("\xC3\xA9t\xC3\xA9 i"));
}

// Random edits agree with the same edits on a sequence of code points.
TEST(String, RandomEditsAgreeWithCodePointSequences) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 random(7);
  // These characters take from one to four bytes in UTF-8, so a mix-up between characters and
  // bytes soon shows.
  const char32_t alphabet[] = {'a', 'Z', 0xE9, 0x2019, 0x1F600, 0x10FFFF, ' '};
  CString s;
  std::u32string model;
  // The limit itself can be drawn, so an edit may fall at the very end. Going beyond it would make
  // the model throw out_of_range.
  auto pick = [&](std::uint32_t limit) { return static_cast<std::uint32_t>(random() % (limit + 1)); };
  for (int step = 0; step < 3000; ++step) {
    const std::uint32_t at = pick(static_cast<std::uint32_t>(model.size()));
    const char32_t c = alphabet[random() % std::size(alphabet)];
    const std::uint32_t count = pick(3);
    // While this copy lives the record has two holders, so an edit that wrote in place would be
    // changing shared text.
    CString shared(s);  // edits must detach
    switch (random() % 4) {
      case 0:
        s.Replace(CStringIterator(s, at), 0, c, count);
        model.insert(at, count, c);
        break;
      case 1:
        // The count may run past the end; both the string and the model then remove only what is
        // there.
        s.Remove(CStringIterator(s, at), count);
        model.erase(at, count);
        break;
      case 2: {
        const CString piece = s.Mid(CStringIterator(s, at), count);
        const std::u32string part = model.substr(at, count);
        // The position is drawn after the piece was taken, and the string hasn't changed in
        // between, so piece and part go in at the same place.
        const std::uint32_t to = pick(static_cast<std::uint32_t>(model.size()));
        s.Insert(CStringIterator(s, to), piece);
        model.insert(to, part);
        break;
      }
      default:
        s.Truncate(at);
        model.resize(std::min<std::size_t>(at, model.size()));
        break;
    }
    ASSERT_EQ(s.GetLength(), model.size()) << step;
    // One wchar_t holds one code point here, which needs a 32-bit wchar_t. With 16 bits the emoji
    // in the alphabet would be cut.
    std::wstring units(model.begin(), model.end());
    ASSERT_EQ(s, CString(units.c_str(), 0, static_cast<std::uint32_t>(units.size()))) << step;
  }
}

// Malformed bytes never lead a string outside its storage (run under the address sanitizer).
TEST(String, MalformedBytesStayInsideTheText) {
  std::mt19937 random(99);
  // The high bytes are stray continuations, lead bytes with nothing fitting behind them and values
  // UTF-8 doesn't use. The ASCII ones have a meaning to the escape, mnemonic or key parsing called
  // below.
  const std::uint8_t interesting[] = {0x80, 0xBF, 0xC3, 0xE2, 0xF0, 0xF8, 0xFC, 0xFF,
                                      0xA9, '^',  '\\', '&',  'a',  '$',  '='};
  for (int trial = 0; trial < 2000; ++trial) {
    // Between 0 and 11 bytes, so empty input and sequences cut off at the end both occur.
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) byte = static_cast<char>(interesting[random() % std::size(interesting)]);
    CString s;
    s.SetUtf8(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    CStringIterator it(s);
    std::uint32_t steps = 0;
    while (it.HasNext()) {
      (void)*it;
      ++it;
      ++steps;
    }
    // Walking the text and the stored length must agree on how many characters the repaired text
    // has.
    ASSERT_EQ(steps, s.GetLength());
    while (it.HasPrevious()) --it;
    (void)s.GetUtf16();
    std::wstring wide;
    s.GetWString(wide);
    // The edits work on a copy, so s keeps the repaired text for the calls that follow.
    CString edited(s);
    // Index and count are drawn without regard to the length, so short texts also exercise the
    // clamping at the end.
    edited.Replace(CStringIterator(edited, static_cast<std::uint32_t>(random() % 4)), random() % 3, CString("x"));
    edited.Remove(CStringIterator(edited, static_cast<std::uint32_t>(random() % 4)), random() % 5);
    (void)edited.Mid(CStringIterator(edited, 1), 9);
    CString text(s);
    text.ExpandEscapes();
    text.StripMnemonic();
    (void)text.GetMnemonic();
    // The valid prefix makes this a key string, so the random bytes are handled as its default
    // text.
    CString localized = CString("$$$/Fuzz=") + s;
    localized.Localize();
    (void)s.Compare(edited, false, false, false);
    CString lower(s);
    lower.ToLower();
    CString leaf;
    s.GetLeafName(leaf);
  }
}

// Copies and releases of one shared record on several threads at once leave its count exact.
TEST(StringThreads, CopiesOnManyThreadsKeepTheCountExact) {
  const CString shared("shared text");
  std::vector<std::thread> threads;
  threads.reserve(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        CString copy(shared);  // NOLINT(performance-unnecessary-copy-initialization): copies are under test
        // One record gains two holders and loses both in each pass, one through Clear and the
        // other through the destructors.
        CString another = copy;
        another.Clear();
      }
    });
  }
  // The count is exact only once the threads have ended, so they are joined before it is read.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(shared.GetData()->refCount.load(), 1);
  EXPECT_EQ(shared, "shared text");
}

// Two holders of one record that change their strings at the same moment: each lets go of the record, and the last
// to let go frees it (the leak checker sees one that nobody freed).
TEST(StringThreads, HoldersEditingAtOnceFreeTheSharedRecord) {
  constexpr int kRounds = 3000;
  std::vector<CString> first(kRounds), second(kRounds);
  // Each index gets a record of its own with two holders, which gives the threads 3000 separate
  // chances to collide.
  for (int i = 0; i < kRounds; ++i) {
    first[i] = CString("shared text");
    second[i] = first[i];
  }
  std::atomic<int> ready{0};
  auto edit = [&](std::vector<CString>& strings, bool append) {
    ready.fetch_add(1);
    // Neither thread goes on until both have arrived. Otherwise the first could be finished before
    // the second starts, and the edits wouldn't overlap.
    while (ready.load() < 2) {
    }
    // Both threads walk the indexes in the same order, so they tend to reach the two holders of
    // one record at about the same time.
    for (CString& text : strings) {
      if (append)
        text.AppendChar('!');
      else
        text = "replaced";
    }
  };
  // std::thread copies its arguments, so without std::ref the edits wouldn't be made to these
  // vectors.
  std::thread appender(edit, std::ref(first), true);
  std::thread replacer(edit, std::ref(second), false);
  appender.join();
  replacer.join();
  for (int i = 0; i < kRounds; ++i) {
    EXPECT_EQ(first[i], "shared text!");
    EXPECT_EQ(second[i], "replaced");
    // The first string must be the sole owner of its new record, whichever thread let go of the
    // old one last.
    EXPECT_EQ(first[i].GetData()->refCount.load(), 1);
  }
}

// Every scalar value, through the 32-bit constructor and out as UTF-8 and UTF-16, against the C library's iconv.
TEST(String, AllScalarValuesAgreeWithIconv) {
  std::wstring all;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    // The surrogates 0xD800 to 0xDFFF aren't scalar values and have no valid UTF-8 form.
    if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<wchar_t>(c));
  }
  const CString s(all.c_str(), 0, static_cast<std::uint32_t>(all.size()));
  EXPECT_EQ(s.GetLength(), all.size());

  auto convert = [](const char* to, const void* input, std::size_t bytes) {
    iconv_t converter = iconv_open(to, "UTF-32LE");
    // The input has 4 bytes per character and neither target needs more than 4, so twice the input
    // size is ample.
    std::string out(bytes * 2, '\0');
    // iconv takes a non-const pointer but only reads through it.
    char* in = const_cast<char*>(static_cast<const char*>(input));
    char* at = out.data();
    std::size_t inLeft = bytes, outLeft = out.size();
    EXPECT_NE(iconv(converter, &in, &inLeft, &at, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // iconv lowers outLeft by what it wrote, so the remainder is the unused tail to cut off.
    out.resize(out.size() - outLeft);
    return out;
  };
  // The factor 4 is the size of one wchar_t, and the memory is read as little-endian UTF-32.
  const std::string utf8 = convert("UTF-8", all.data(), all.size() * 4);
  // A plain truth check keeps a failure from printing two texts of several megabytes.
  EXPECT_TRUE(std::string(s.View()) == utf8);

  const std::string utf16 = convert("UTF-16LE", all.data(), all.size() * 4);
  CMemoryBlock units;
  const std::uint32_t count = s.GetUtf16(units);
  // Naming the byte order in UTF-16LE keeps iconv from adding a byte order mark, so the unit
  // counts can match exactly.
  ASSERT_EQ(std::size_t{count} * 2, utf16.size());
  EXPECT_EQ(std::memcmp(units.GetData(), utf16.data(), utf16.size()), 0);

  CString back;
  // Reads the units back with an explicit count and closes the circle: UTF-32 to UTF-8, to UTF-16
  // and to UTF-8 again.
  back.SetUtf16(units, 0, count);
  EXPECT_TRUE(back == s);
}

}  // namespace
}  // namespace Tarvo
