/*
 * Pins the UTF-8 routines to hand-written byte sequences. One table drives the encoder and then
 * the decoder, so a round trip and the exact bytes are checked together. The UTF-16 tests turn a
 * four-byte character into a surrogate pair and feed those same units back. The count passed to
 * Utf16ToUtf8 goes in as units and comes out as characters.
 */
#include "framework/core/text/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The returned length cuts the buffer, so bytes that the encoder left unwritten stay out of the
// comparison.
Bytes Encode(char32_t c) {
  std::uint8_t out[kMaxUtf8Bytes];
  return Bytes(out, out + EncodeUtf8Char(c, out));
}

TEST(Utf8, EncodesEachLengthClass) {
  struct Case {
    char32_t codePoint;
    Bytes bytes;
  };
  const Case cases[] = {
      {0x41, {0x41}},
      {0xE9, {0xC3, 0xA9}},
      {0x2019, {0xE2, 0x80, 0x99}},
      {0x1F600, {0xF0, 0x9F, 0x98, 0x80}},
      {0x200000, {0xF8, 0x88, 0x80, 0x80, 0x80}},
      {0x7FFFFFFE, {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBE}},
      {0x80000000, {0xEF, 0xBF, 0xBD}},  // beyond the six-byte form
      {0xD800, {0xED, 0xA0, 0x80}},      // surrogates encode like any value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.codePoint), c.bytes) << std::hex << static_cast<std::uint32_t>(c.codePoint);
    int length = 0;
    // 0x80000000 is not decoded back: its bytes are those of U+FFFD, which would decode to 0xFFFD
    // and not to the input.
    if (c.codePoint <= 0x7FFFFFFE) {
      EXPECT_EQ(DecodeUtf8Char(c.bytes.data(), c.bytes.size(), length), c.codePoint);
      EXPECT_EQ(length, static_cast<int>(c.bytes.size()));
    }
  }
}

TEST(Utf8, DecodingAContinuationOrCutSequenceStaysInside) {
  const std::uint8_t continuation[] = {0x80};
  // Starting at -1 shows that the call stores the 0 itself. A loop that advances by this length
  // would stand still on a stray continuation byte.
  int length = -1;
  EXPECT_EQ(DecodeUtf8Char(continuation, 1, length), kReplacementChar);
  EXPECT_EQ(length, 0);
  // 0xF0 announces four bytes but two are given; the length stops at those two.
  const std::uint8_t cut[] = {0xF0, 0x9F};
  EXPECT_EQ(DecodeUtf8Char(cut, 2, length), kReplacementChar);
  EXPECT_EQ(length, 2);
}

TEST(Utf8, ValidationRepairsOrStops) {
  Bytes stray = {0x41, 0x80, 0x42};
  EXPECT_EQ(ValidateUtf8(stray.data(), 3, true, '?'), 3u);
  EXPECT_EQ(stray, (Bytes{0x41, 0x3F, 0x42}));

  // 0xA9 is a continuation byte too, yet it becomes 0x63, the letter c, and not the '?' passed in.
  Bytes copyright = {0x41, 0xA9, 0x42};
  EXPECT_EQ(ValidateUtf8(copyright.data(), 3, true, '?'), 3u);
  EXPECT_EQ(copyright, (Bytes{0x41, 0x63, 0x42}));

  // Without repair the result is 1, the bytes before the stray 0x80, and the buffer stays as it
  // was.
  Bytes counted = {0x41, 0x80, 0x42};
  EXPECT_EQ(ValidateUtf8(counted.data(), 3, false, '?'), 1u);
  EXPECT_EQ(counted, (Bytes{0x41, 0x80, 0x42}));
}

TEST(Utf8, SurrogatePairsBothWays) {
  const std::uint8_t grin[] = {0xF0, 0x9F, 0x98, 0x80};
  char16_t units[2] = {};
  // The last argument limits characters, not units: a limit of 1 still writes two units, so the
  // buffer needs room for pairs.
  EXPECT_EQ(Utf8ToUtf16(grin, 4, units, 1), 2u);
  EXPECT_EQ(units[0], 0xD83D);
  EXPECT_EQ(units[1], 0xDE00);

  std::uint8_t back[6] = {};
  std::uint32_t count = 2;
  EXPECT_EQ(Utf16ToUtf8(units, back, count), 4u);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(Bytes(back, back + 4), Bytes(grin, grin + 4));

  // A 32-bit unit above the last code point reads as U+FFFD; the supplementary plane still splits.
  const std::uint8_t large[] = {0xF8, 0x88, 0x80, 0x80, 0x80, 0xF0, 0x9F, 0x98, 0x80};
  char32_t wide[4] = {};
  EXPECT_EQ(Utf8ToWide(large, sizeof large, wide, 2), 3u);
  EXPECT_EQ(wide[0], kReplacementChar);
  EXPECT_EQ(wide[1], 0xD83Du);
}

TEST(Utf8, LoneSurrogatesPassThrough) {
  struct Case {
    std::vector<char16_t> units;
    Bytes bytes;
    std::uint32_t characters;
  };
  const Case cases[] = {
      {{0xD800}, {0xED, 0xA0, 0x80}, 1},
      {{0xD800, 0x0041}, {0xED, 0xA0, 0x80, 0x41}, 2},
      {{0xDE00, 0xD83D}, {0xED, 0xB8, 0x80, 0xED, 0xA0, 0xBD}, 2},  // the wrong order is no pair
  };
  for (const auto& c : cases) {
    std::uint8_t out[32];
    auto count = static_cast<std::uint32_t>(c.units.size());
    const std::uint32_t written = Utf16ToUtf8(c.units.data(), out, count);
    EXPECT_EQ(Bytes(out, out + written), c.bytes);
    EXPECT_EQ(count, c.characters);
  }
}

TEST(Utf8, CountsAndCopies) {
  const std::uint8_t text[] = {0x41, 0xC3, 0xA9, 0xE2, 0x80, 0x99, 0x42};
  EXPECT_EQ(Utf8ByteCount(text, 0, 7), 0u);
  // Three characters take 1 + 2 + 3 = 6 bytes. Asking for nine stops at the end of the text, 7.
  EXPECT_EQ(Utf8ByteCount(text, 3, 7), 6u);
  EXPECT_EQ(Utf8ByteCount(text, 9, 7), 7u);

  std::uint8_t copy[4];
  EXPECT_EQ(CopyAsciiAsUtf8("Caf\xE9", copy, 4), 4u);
  EXPECT_EQ(Bytes(copy, copy + 4), (Bytes{0x43, 0x61, 0x66, 0x3F}));
}

}  // namespace
}  // namespace Tarvo
