// The UTF-8 codec under every string: lead-byte classes, counting and repair, single code points in the six-byte
// form, and conversion to and from 16-bit and 32-bit units with surrogate pairs.
//
// Continuation bytes are never checked; every function that is given a byte length stays inside it, treating a
// sequence cut off by the end as reaching only to the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvo {

inline constexpr char32_t kReplacementChar = 0xFFFD;
inline constexpr int kMaxUtf8Bytes = 6;

// Length of the sequence that a byte starts: 1-6, or 0 for a continuation byte.
int Utf8Class(std::uint8_t byte);

// Bytes taken by the first n characters; stops at the byte length.
std::uint32_t Utf8ByteCount(const std::uint8_t* bytes, std::uint32_t n, std::uint32_t byteLength);

// Counts the characters. Repairing, each continuation byte met as a lead byte becomes the replacement byte (0xA9
// becomes 'c'); counting, such a byte ends the count (except 0xA9, which becomes 'c' and counts).
std::uint32_t ValidateUtf8(std::uint8_t* bytes, std::uint32_t length, bool repair, std::uint8_t replacement);

// The code point at the pointer and the bytes it takes. A continuation byte gives U+FFFD and length 0.
char32_t DecodeUtf8Char(const std::uint8_t* bytes, std::size_t available, int& length);

// Writes 1-6 bytes; values above 0x7FFFFFFE write U+FFFD.
int EncodeUtf8Char(char32_t codePoint, std::uint8_t* out);

void RepeatUtf8Char(const std::uint8_t* encoded, int size, std::uint32_t n, std::uint8_t* destination);

// Decode n characters into units: U+10000-U+10FFFF become surrogate pairs, larger values U+FFFD. Return the units
// written; the caller reserves two per character.
std::uint32_t Utf8ToWide(const std::uint8_t* bytes, std::uint32_t byteLength, char32_t* out, std::uint32_t n);
std::uint32_t Utf8ToUtf16(const std::uint8_t* bytes, std::uint32_t byteLength, char16_t* out, std::uint32_t n);

// Encode count units, joining a high surrogate with a following low one; every other unit is encoded as its own
// value. Return the bytes written and replace count by the characters. The caller reserves six bytes a 32-bit unit
// and three a 16-bit unit.
std::uint32_t WideToUtf8(const char32_t* units, std::uint8_t* out, std::uint32_t& count);
std::uint32_t Utf16ToUtf8(const char16_t* units, std::uint8_t* out, std::uint32_t& count);

// Copies bytes, each one of 0x80 or above becoming '?'.
std::uint32_t CopyAsciiAsUtf8(const char* text, std::uint8_t* destination, std::uint32_t length);

}  // namespace Tarvo
