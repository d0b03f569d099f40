/*
 * Walks a string by character while keeping a byte offset and a character index in step. Moves
 * forward take the sequence length from the lead byte, and moves backward skip continuation bytes.
 * Moves stop at the start or the end of the text, and the searches are built from these single
 * steps.
 */
#include <cstring>

#include "framework/core/text/string.h"
#include "framework/core/text/utf8.h"

namespace Tarvo {

CStringIterator::CStringIterator(const CString& string, std::uint32_t index) : string_(&string) {
  if (index >= string.GetLength()) {
    SetToEnd();
    return;
  }
  *this += static_cast<std::int32_t>(index);
}

// Copies the position first, then moves by offset, with the same clamping as operator+=.
CStringIterator::CStringIterator(const CStringIterator& other, std::int32_t offset) : CStringIterator(other) {
  *this += offset;
}

std::uint32_t CStringIterator::StepForward(std::uint32_t byteOffset) const {
  const int step = Utf8Class(Bytes()[byteOffset]);
  const std::uint32_t next = byteOffset + (step > 0 ? static_cast<std::uint32_t>(step) : 1);
  return next < ByteLength() ? next : ByteLength();
}

void CStringIterator::SetToEnd() { SetPosition(ByteLength(), string_->GetLength()); }

void CStringIterator::SetToLast() {
  SetToEnd();
  if (charIndex_ != 0) --*this;
}

CStringIterator& CStringIterator::operator++() {
  if (byteOffset_ >= ByteLength()) {
    SetToEnd();
    return *this;
  }
  byteOffset_ = StepForward(byteOffset_);
  ++charIndex_;
  // On reaching the end, the index is taken from the string's stored length.
  if (byteOffset_ >= ByteLength()) SetToEnd();
  return *this;
}

CStringIterator& CStringIterator::operator--() {
  if (charIndex_ == 0 || byteOffset_ == 0) {
    SetPosition(0, 0);
    return *this;
  }
  const std::uint8_t* bytes = Bytes();
  // The string may have become shorter since the offset was set. From offset 3 in 61 C3 A9, the
  // loop passes A9 and stops at C3, offset 1.
  std::uint32_t offset = byteOffset_ > ByteLength() ? ByteLength() : byteOffset_;
  do {
    --offset;
  } while (offset > 0 && Utf8Class(bytes[offset]) == 0);
  byteOffset_ = offset;
  --charIndex_;
  return *this;
}

CStringIterator& CStringIterator::operator+=(std::int32_t count) {
  if (count < 0) {
    // Widened before negating, because the lowest 32-bit value has no positive counterpart.
    const std::uint32_t back = static_cast<std::uint32_t>(-static_cast<std::int64_t>(count));
    if (back >= charIndex_) {
      SetPosition(0, 0);
      return *this;
    }
    for (std::uint32_t i = 0; i < back; ++i) --*this;
    return *this;
  }
  if (charIndex_ + static_cast<std::uint64_t>(count) >= string_->GetLength()) {
    SetToEnd();
    return *this;
  }
  for (std::int32_t i = 0; i < count; ++i) ++*this;
  return *this;
}

char32_t CStringIterator::operator*() const {
  if (byteOffset_ >= ByteLength()) return 0;
  int length = 0;
  return DecodeUtf8Char(Bytes() + byteOffset_, ByteLength() - byteOffset_, length);
}

// Moves, then reads; GetNext reads, then moves. At the start of "ab", Next returns 'b' and GetNext
// 'a'.
char32_t CStringIterator::Next() {
  ++*this;
  return **this;
}

char32_t CStringIterator::GetNext() {
  const char32_t c = **this;
  ++*this;
  return c;
}

bool CStringIterator::NotAtLast() const {
  if (string_->IsEmpty()) return true;
  return charIndex_ + 1 != string_->GetLength();
}

// Tests the current character first, so step past a match before searching again.
bool CStringIterator::Find(char32_t codePoint) {
  while (HasNext()) {
    if (**this == codePoint) return true;
    ++*this;
  }
  return false;
}

bool CStringIterator::Find(const CString& text) {
  const std::uint32_t needed = text.GetByteLength();
  while (HasNext()) {
    // Keeps memcmp inside the text; an empty search text never matches.
    if (needed == 0 || ByteLength() - byteOffset_ < needed) break;
    if (std::memcmp(Bytes() + byteOffset_, text.GetUtf8Bytes(), needed) == 0) return true;
    ++*this;
  }
  SetToEnd();
  return false;
}

// Steps before testing, so the current character is not considered.
bool CStringIterator::FindBackward(char32_t codePoint) {
  while (HasPrevious()) {
    --*this;
    if (**this == codePoint) return true;
  }
  return false;
}

}  // namespace Tarvo
