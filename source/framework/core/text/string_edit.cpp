// Insertion, removal and replacement. Every edit goes through ResizeRange, which detaches a shared record, and the
// source text is retained first so that a string may be edited with itself.
#include <cstring>

#include "framework/core/text/string.h"
#include "framework/core/text/utf8.h"

namespace Tarvo {
namespace {

// One stretch of text measured both ways: an edit needs the bytes to resize the buffer and the
// characters to keep charCount right without a recount.
struct Span {
  std::uint32_t bytes = 0;
  std::uint32_t characters = 0;
};

// The characters from a byte offset, at most count of them, clamped to the end of the text.
Span SpanFrom(const CString& string, std::uint32_t byteOffset, std::uint32_t count) {
  Span span;
  const std::uint32_t length = string.GetByteLength();
  const std::uint8_t* bytes = string.GetUtf8Bytes();
  std::uint32_t offset = byteOffset;
  while (span.characters < count && offset < length) {
    // A continuation byte met here has class 0 and passes as one character of one byte, which
    // keeps the loop moving. In the bytes 41 C3 A9 42, one character from offset 1 has class 2, so
    // the span is 2 bytes and 1 character.
    const int step = Utf8Class(bytes[offset]);
    offset += step > 0 ? static_cast<std::uint32_t>(step) : 1;
    ++span.characters;
  }
  // A sequence cut off by the end carries offset past the text, hence the clamp. byteOffset must
  // not exceed the length, or the subtraction wraps; callers clamp it or return first.
  span.bytes = (offset < length ? offset : length) - byteOffset;
  return span;
}

}  // namespace

// Here count is in characters of the old text, while byteCount and charCount describe the new
// bytes. bytes may be null only when byteCount is 0, and must stay valid while ResizeRange changes
// this string's record.
void CString::ReplaceBytes(const CStringIterator& at, std::uint32_t count, const std::uint8_t* bytes,
                           std::uint32_t byteCount, std::uint32_t charCount) {
  const std::uint32_t offset = at.GetByteOffset() < GetByteLength() ? at.GetByteOffset() : GetByteLength();
  const Span removed = SpanFrom(*this, offset, count);
  // Taken before ResizeRange, while the old text is still in place. Replacing 2 of 5 characters by
  // 3 stores 5 - 2 + 3 = 6.
  const std::uint32_t oldCount = GetLength();
  std::uint8_t* text = ResizeRange(offset, removed.bytes, byteCount);
  if (text == nullptr) return;
  if (byteCount != 0) std::memcpy(text + offset, bytes, byteCount);
  data_->charCount = oldCount - removed.characters + charCount;
}

CString& CString::Append(const CString& other) {
  CStringIterator end(*this);
  end.SetToEnd();
  return Insert(end, other);
}

CString& CString::AppendChar(char32_t codePoint, std::uint32_t count) {
  if (count == 0) return *this;
  CStringIterator end(*this);
  end.SetToEnd();
  return Replace(end, 0, codePoint, count);
}

CString& CString::Prepend(const CString& other) { return Insert(CStringIterator(*this), other); }

CString& CString::PrependChar(char32_t codePoint, std::uint32_t count) {
  if (count == 0) return *this;
  return Replace(CStringIterator(*this), 0, codePoint, count);
}

CString& CString::Insert(const CStringIterator& at, const CString& other) { return Replace(at, 0, other); }

CString& CString::Remove(const CStringIterator& at, std::uint32_t count) {
  if (count != 0) ReplaceBytes(at, count, nullptr, 0, 0);
  return *this;
}

// count is the number of characters to keep; the rest goes as one removal starting at that index.
CString& CString::Truncate(std::uint32_t count) {
  if (count >= GetLength()) return *this;
  CStringIterator at(*this, count);
  return Remove(at, GetLength() - count);
}

// Builds the whole run first so that the text is resized once. U+00E9 three times gives size 2, a
// run of 6 bytes and 3 characters; a repeat of 0 gives an empty run, so the call only removes.
CString& CString::Replace(const CStringIterator& at, std::uint32_t count, char32_t codePoint, std::uint32_t repeat) {
  std::uint8_t encoded[kMaxUtf8Bytes];
  const int size = EncodeUtf8Char(codePoint, encoded);
  std::string run(static_cast<std::size_t>(size) * repeat, '\0');
  RepeatUtf8Char(encoded, size, repeat, reinterpret_cast<std::uint8_t*>(run.data()));
  ReplaceBytes(at, count, reinterpret_cast<const std::uint8_t*>(run.data()), static_cast<std::uint32_t>(run.size()),
               repeat);
  return *this;
}

CString& CString::Replace(const CStringIterator& at, std::uint32_t count, const CString& other) {
  // Keeps the bytes alive when other is this string.
  const CString retained(other);  // NOLINT(performance-unnecessary-copy-initialization)
  ReplaceBytes(at, count, retained.GetUtf8Bytes(), retained.GetByteLength(), retained.GetLength());
  return *this;
}

std::uint32_t CString::ReplaceAll(const CString& find, const CString& replacement) {
  if (find.IsEmpty()) return 0;
  // Copies, since either may be this string.
  const CString pattern(find);          // NOLINT(performance-unnecessary-copy-initialization)
  const CString inserted(replacement);  // NOLINT(performance-unnecessary-copy-initialization)
  std::uint32_t replaced = 0;
  CStringIterator at(*this);
  while (at.Find(pattern)) {
    const std::uint32_t offset = at.GetByteOffset();
    const std::uint32_t index = at.GetIndex();
    Replace(at, pattern.GetLength(), inserted);
    // Resumes behind the inserted text, so a replacement that contains the pattern is not searched
    // again. Replacing "a" by "aa" in "aba" gives "aaba", resumes at byte 2, then gives "aabaa"
    // and returns 2.
    at.SetPosition(offset + inserted.GetByteLength(), index + inserted.GetLength());
    ++replaced;
  }
  return replaced;
}

CString CString::Cut(const CStringIterator& at, std::uint32_t count) {
  // The piece must be taken before Remove changes the text. Both calls measure count with SpanFrom
  // from the same offset, so a count past the end is cut alike.
  CString piece = Mid(at, count);
  Remove(at, count);
  return piece;
}

CString CString::Mid(const CStringIterator& from, const CStringIterator& to) const {
  const std::uint32_t end = to.GetByteOffset() < GetByteLength() ? to.GetByteOffset() : GetByteLength();
  // Returning early for an empty or reversed range keeps the subtractions below from wrapping.
  if (from.GetIndex() >= to.GetIndex() || from.GetByteOffset() >= end) return CString();
  return ByteRange(from.GetByteOffset(), end - from.GetByteOffset(), to.GetIndex() - from.GetIndex());
}

CString CString::Mid(const CStringIterator& at, std::uint32_t count) const {
  if (at.GetByteOffset() >= GetByteLength()) return CString();
  const Span span = SpanFrom(*this, at.GetByteOffset(), count);
  return ByteRange(at.GetByteOffset(), span.bytes, span.characters);
}

CString CString::Left(const CStringIterator& at) const {
  const std::uint32_t end = at.GetByteOffset() < GetByteLength() ? at.GetByteOffset() : GetByteLength();
  return ByteRange(0, end, at.GetIndex());
}

CString CString::Right(const CStringIterator& at) const {
  if (at.GetByteOffset() >= GetByteLength()) return CString();
  return ByteRange(at.GetByteOffset(), GetByteLength() - at.GetByteOffset(), GetLength() - at.GetIndex());
}

CString operator+(const CString& a, const CString& b) {
  CString result(a);
  result.Append(b);
  return result;
}

}  // namespace Tarvo
