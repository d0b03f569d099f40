/*
 * Converts between UTF-8 bytes and code points using one table that maps a byte to the length of
 * the sequence it starts. DecodeUtf8Char and EncodeUtf8Char handle single characters, and the two
 * templates loop over them to convert whole buffers and deal with surrogate pairs. Output sizes
 * are not checked, so callers must provide enough room. Loops over encoded text advance by at
 * least one byte even where the class is 0, so malformed text cannot stall them.
 */
#include "framework/core/text/utf8.h"

#include <array>

namespace Tarvo {
namespace {

// Built at compile time. Bytes 0x80 to 0xBF get 0, and the last branch gives 6 to 0xFE and 0xFF as
// well as to 0xFC and 0xFD.
constexpr std::array<std::uint8_t, 256> MakeClassTable() {
  std::array<std::uint8_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    if (byte < 0x80)
      table[byte] = 1;
    else if (byte < 0xC0)
      table[byte] = 0;
    else if (byte < 0xE0)
      table[byte] = 2;
    else if (byte < 0xF0)
      table[byte] = 3;
    else if (byte < 0xF8)
      table[byte] = 4;
    else if (byte < 0xFC)
      table[byte] = 5;
    else
      table[byte] = 6;
  }
  return table;
}

constexpr auto kLeadClass = MakeClassTable();

// Subtracted after shifting in the continuation bytes, to remove their marker bits, by sequence length.
constexpr std::array<std::uint32_t, 7> kDecodeOffset = {0, 0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};

constexpr std::uint8_t kCopyrightByte = 0xA9;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogateFirst = 0xD800, kHighSurrogateLast = 0xDBFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00, kLowSurrogateLast = 0xDFFF;
// Equals 0xD800 * 1024 + 0xDC00 - 0x10000, which removes both surrogate bases and adds the
// supplementary base in one subtraction. D83D DE00 gives 0x361D200 - 0x35FDC00 = 0x1F600.
constexpr char32_t kSurrogateJoinOffset = 0x35FDC00;

bool IsHighSurrogate(char32_t unit) { return unit >= kHighSurrogateFirst && unit <= kHighSurrogateLast; }
bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast; }

template <typename Unit>
std::uint32_t DecodeToUnits(const std::uint8_t* bytes, std::uint32_t byteLength, Unit* out, std::uint32_t n) {
  std::uint32_t written = 0;
  std::uint32_t offset = 0;
  for (std::uint32_t i = 0; i < n && offset < byteLength; ++i) {
    int length = 0;
    char32_t c = DecodeUtf8Char(bytes + offset, byteLength - offset, length);
    // A continuation byte decodes with length 0, so it is stepped over as one byte and yields one
    // U+FFFD.
    offset += length > 0 ? static_cast<std::uint32_t>(length) : 1;
    if (c >= kFirstSupplementary && c <= kLastCodePoint) {
      // U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D. The low ten bits need no
      // subtraction, since 0x10000 leaves them unchanged: 0x200 gives DE00.
      out[written++] = static_cast<Unit>(kHighSurrogateFirst + ((c - kFirstSupplementary) >> 10));
      out[written++] = static_cast<Unit>(kLowSurrogateFirst + (c & 0x3FF));
    } else if (c > kLastCodePoint) {
      out[written++] = static_cast<Unit>(kReplacementChar);
    } else {
      out[written++] = static_cast<Unit>(c);
    }
  }
  return written;
}

template <typename Unit>
std::uint32_t EncodeUnits(const Unit* units, std::uint8_t* out, std::uint32_t& count) {
  std::uint32_t bytes = 0;
  std::uint32_t characters = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    char32_t c = static_cast<char32_t>(units[i]);
    // The bound is tested before the next unit is read, so a high surrogate in last place is
    // encoded alone.
    if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(static_cast<char32_t>(units[i + 1]))) {
      c = c * 1024 + static_cast<char32_t>(units[i + 1]) - kSurrogateJoinOffset;
      ++i;
    }
    bytes += static_cast<std::uint32_t>(EncodeUtf8Char(c, out + bytes));
    ++characters;
  }
  // count comes in as units and goes out as characters; a joined pair counts once.
  count = characters;
  return bytes;
}

}  // namespace

int Utf8Class(std::uint8_t byte) { return kLeadClass[byte]; }

std::uint32_t Utf8ByteCount(const std::uint8_t* bytes, std::uint32_t n, std::uint32_t byteLength) {
  std::uint32_t offset = 0;
  for (std::uint32_t i = 0; i < n && offset < byteLength; ++i) {
    const int step = kLeadClass[bytes[offset]];
    offset += step > 0 ? static_cast<std::uint32_t>(step) : 1;
  }
  return offset < byteLength ? offset : byteLength;
}

std::uint32_t ValidateUtf8(std::uint8_t* bytes, std::uint32_t length, bool repair, std::uint8_t replacement) {
  std::uint32_t count = 0;
  std::uint32_t position = 0;
  while (position < length) {
    const int step = kLeadClass[bytes[position]];
    if (step > 0) {
      // May step past length for a sequence cut off by the end, which still counts as one
      // character. The bytes inside a sequence are not looked at.
      position += static_cast<std::uint32_t>(step);
    } else if (bytes[position] == kCopyrightByte) {
      bytes[position] = 'c';
      position += 1;
    } else if (repair) {
      bytes[position] = replacement;
      position += 1;
    } else {
      break;
    }
    ++count;
  }
  return count;
}

// Needs at least one readable byte, since bytes[0] is read before available is considered.
char32_t DecodeUtf8Char(const std::uint8_t* bytes, std::size_t available, int& length) {
  const int sequence = kLeadClass[bytes[0]];
  if (sequence == 0) {
    length = 0;
    return kReplacementChar;
  }
  if (static_cast<std::size_t>(sequence) > available) {
    length = static_cast<int>(available);
    return kReplacementChar;
  }
  std::uint32_t value = bytes[0];
  // The marker bits are shifted in too and removed by one subtraction. C3 A9 gives 0xC3 * 64 +
  // 0xA9 = 0x3169, less 0x3080 is 0xE9. A six-byte sequence wraps in 32 bits, and its offset is
  // reduced in the same way.
  for (int i = 1; i < sequence; ++i) value = value * 64 + bytes[i];
  length = sequence;
  return static_cast<char32_t>(value - kDecodeOffset[sequence]);
}

int EncodeUtf8Char(char32_t c, std::uint8_t* out) {
  if (c < 0x80) {
    out[0] = static_cast<std::uint8_t>(c);
    return 1;
  }
  int size = 0;
  std::uint8_t marker = 0;
  if (c < 0x800)
    size = 2, marker = 0xC0;
  else if (c <= 0xFFFF)
    size = 3, marker = 0xE0;
  else if (c <= 0x1FFFFF)
    size = 4, marker = 0xF0;
  else if (c <= 0x3FFFFFF)
    size = 5, marker = 0xF8;
  else if (c <= 0x7FFFFFFE)
    size = 6, marker = 0xFC;
  else
    return EncodeUtf8Char(kReplacementChar, out);
  // Fills from the back, six bits at a time, until the rest fits beside the marker. For 0xE9,
  // out[1] becomes 0xA9 and the remaining 3 makes out[0] 0xC3.
  for (int i = size - 1; i > 0; --i) {
    out[i] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    c >>= 6;
  }
  out[0] = static_cast<std::uint8_t>(marker | c);
  return size;
}

// The destination must hold size * n bytes.
void RepeatUtf8Char(const std::uint8_t* encoded, int size, std::uint32_t n, std::uint8_t* destination) {
  for (std::uint32_t i = 0; i < n; ++i) {
    for (int b = 0; b < size; ++b) *destination++ = encoded[b];
  }
}

std::uint32_t Utf8ToWide(const std::uint8_t* bytes, std::uint32_t byteLength, char32_t* out, std::uint32_t n) {
  return DecodeToUnits(bytes, byteLength, out, n);
}

std::uint32_t Utf8ToUtf16(const std::uint8_t* bytes, std::uint32_t byteLength, char16_t* out, std::uint32_t n) {
  return DecodeToUnits(bytes, byteLength, out, n);
}

std::uint32_t WideToUtf8(const char32_t* units, std::uint8_t* out, std::uint32_t& count) {
  return EncodeUnits(units, out, count);
}

std::uint32_t Utf16ToUtf8(const char16_t* units, std::uint8_t* out, std::uint32_t& count) {
  return EncodeUnits(units, out, count);
}

std::uint32_t CopyAsciiAsUtf8(const char* text, std::uint8_t* destination, std::uint32_t length) {
  for (std::uint32_t i = 0; i < length; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    destination[i] = byte < 0x80 ? byte : '?';
  }
  return length;
}

}  // namespace Tarvo
