// Equality by bytes, collation through the system collator under one process-wide lock, and the byte comparisons
// with 8-bit text.
#include <cstring>

#include "framework/core/memory/block.h"
#include "framework/core/services/mutex.h"
#include "framework/core/text/string.h"
#include "os/text.h"

namespace Tarvo {
namespace {

// The collators are not used concurrently.
CMutex& StringLock() {
  // Constructed on first use, so a comparison made during start-up finds it ready.
  static CMutex lock;
  return lock;
}

// 'Q' (0x51) becomes 'q' (0x71). Bytes of 0x80 and above pass unchanged, so multi-byte UTF-8
// characters stay intact.
std::uint8_t FoldAscii(std::uint8_t byte) { return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte; }

bool BytesMatch(const std::uint8_t* a, const std::uint8_t* b, std::size_t count, bool caseSensitive) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t x = caseSensitive ? a[i] : FoldAscii(a[i]);
    const std::uint8_t y = caseSensitive ? b[i] : FoldAscii(b[i]);
    if (x != y) return false;
  }
  return true;
}

// The view points into block, which must outlive it.
std::u16string_view Utf16View(const CString& string, CMemoryBlock& block) {
  const std::uint32_t count = string.GetUtf16(block);
  return {block.GetDataAs<const char16_t>(), count};
}

}  // namespace

bool operator==(const CString& a, const CString& b) {
  // Copies that still share a record are equal without reading any text.
  if (a.data_ == b.data_) return true;
  if (a.IsEmpty() != b.IsEmpty()) return false;
  if (a.IsEmpty()) return true;
  return a.GetLength() == b.GetLength() && a.GetByteLength() == b.GetByteLength() &&
         std::memcmp(a.GetUtf8Bytes(), b.GetUtf8Bytes(), a.GetByteLength()) == 0;
}

bool operator==(const CString& a, const char* text) {
  if (a.IsEmpty()) return text == nullptr || *text == '\0';
  if (text == nullptr) return false;
  const std::uint32_t length = a.GetByteLength();
  // strnlen looks at most one byte past the wanted length, which is enough to tell "abc" from
  // "abcd": it gives 4, not 3.
  return strnlen(text, std::size_t{length} + 1) == length && std::memcmp(a.GetUtf8Bytes(), text, length) == 0;
}

int CString::Compare(const CString& other, bool caseSensitive, bool diacriticsSensitive, bool useLocale) const {
  // Held through both conversions and the collation, until the method returns.
  CMutexLock lock(StringLock());
  CMemoryBlock mine, theirs;
  const std::u16string_view a = Utf16View(*this, mine);
  const std::u16string_view b = Utf16View(other, theirs);
  // Empty text is ordered here, before all other text, and never reaches the collator.
  if (a.empty() && b.empty()) return 0;
  if (a.empty()) return -1;
  if (b.empty()) return 1;
  const auto order = os::Collate(a, b, {caseSensitive, diacriticsSensitive, useLocale});
  return order.value_or(-1);
}

int CString::CompareAscii(const char* text, bool caseSensitive) const {
  if (text == nullptr || *text == '\0') return IsEmpty() ? 0 : 1;
  if (IsEmpty()) return -1;
  const std::uint8_t* mine = GetUtf8Bytes();
  const std::uint32_t length = GetByteLength();
  for (std::size_t i = 0;; ++i) {
    // Past its end the string reads as 0, like the terminator of text. "ab" against "abc"
    // therefore meets 0 and 'c' and gives -1. The bytes are unsigned, so those of 0x80 and above
    // sort after ASCII.
    std::uint8_t x = i < length ? mine[i] : 0;
    std::uint8_t y = static_cast<std::uint8_t>(text[i]);
    if (!caseSensitive) {
      x = FoldAscii(x);
      y = FoldAscii(y);
    }
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

bool CString::StartsWith(const CString& prefix, bool caseSensitive) const {
  if (prefix.IsEmpty() || prefix.GetLength() > GetLength()) return false;
  // Cuts off as many characters as the prefix has and collates the two, with diacritics
  // significant and useLocale off. A collator failure counts as no match, and so does an empty
  // prefix.
  const CString head = Left(CStringIterator(*this, prefix.GetLength()));
  return head.Compare(prefix, caseSensitive, true, false) == 0;
}

bool CString::EndsWith(const CString& suffix, bool caseSensitive) const {
  if (suffix.IsEmpty() || suffix.GetLength() > GetLength()) return false;
  const CString tail = Right(CStringIterator(*this, GetLength() - suffix.GetLength()));
  return tail.Compare(suffix, caseSensitive, true, false) == 0;
}

bool CString::StartsWith(const char* prefix, bool caseSensitive) const {
  const std::size_t count = prefix == nullptr ? 0 : std::strlen(prefix);
  // The 8-bit overloads measure in bytes, not characters, and need neither the collator nor its
  // lock.
  if (count == 0 || count > GetByteLength()) return false;
  return BytesMatch(GetUtf8Bytes(), reinterpret_cast<const std::uint8_t*>(prefix), count, caseSensitive);
}

bool CString::EndsWith(const char* suffix, bool caseSensitive) const {
  const std::size_t count = suffix == nullptr ? 0 : std::strlen(suffix);
  if (count == 0 || count > GetByteLength()) return false;
  // The test above keeps this start inside the text: with 10 bytes and a suffix of 3, matching
  // begins at byte 7.
  return BytesMatch(GetUtf8Bytes() + GetByteLength() - count, reinterpret_cast<const std::uint8_t*>(suffix), count,
                    caseSensitive);
}

}  // namespace Tarvo
