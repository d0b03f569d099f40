/*
 * Fills strings from 8-bit, UTF-8, UTF-16 and 32-bit text, shares their records and resizes byte
 * ranges inside them. The setters prepare their input in a temporary, ask PrepareBuffer for a
 * record that no other string holds, write the bytes and then set charCount. That last step is the
 * caller's duty, since the buffer functions keep only the byte length. ResizeRange does the same
 * for part of a text, and AdjustCharCount corrects the count. Whoever drops the last share of a
 * record deletes it, and empty input releases the record instead of storing zero bytes.
 */
#include "framework/core/text/string.h"

#include <cstring>
#include <limits>
#include <vector>

#include "framework/core/errors/exception.h"
#include "framework/core/memory/allocation.h"
#include "framework/core/memory/block.h"
#include "framework/core/text/utf8.h"
#include "os/file_status.h"

namespace Tarvo {
namespace {

constexpr std::uint32_t kStorageStep = 16;
constexpr std::uint8_t kRepairByte = '?';

// Rounds up to a multiple of 16: 1 and 16 give 16, 17 gives 32, and 0 stays 0. The sum is made in
// 64 bits so that a length near the 32-bit limit does not wrap.
std::uint64_t StorageFor(std::uint32_t length) {
  return (std::uint64_t{length} + kStorageStep - 1) / kStorageStep * kStorageStep;
}

// Gives up one share of a record that other strings hold too. When they all let go at the same moment, on several
// threads, the last one frees it.
void LetGoOfShared(CStrData* record) {
  // fetch_add returns the count before the decrement, so 1 means that this was the last share.
  if (record->refCount.fetch_add(-1, std::memory_order_seq_cst) == 1) delete record;
}

std::uint32_t TextLength(const char* text) {
  return text == nullptr ? 0 : static_cast<std::uint32_t>(std::strlen(text));
}

}  // namespace

CStrData::CStrData(const CStrData& other) : byteLength(0), charCount(other.charCount) {
  if (other.byteLength != 0) {
    utf8 = static_cast<std::uint8_t*>(AllocMemory(StorageFor(other.byteLength)));
    std::memcpy(utf8, other.utf8, other.byteLength);
    byteLength = other.byteLength;
  }
}

CStrData::~CStrData() { FreeMemory(utf8); }

void CStrData::SetLength(std::uint32_t length) {
  if (length == 0) {
    FreeMemory(utf8);
    utf8 = nullptr;
    byteLength = 0;
    return;
  }
  // Going from 20 to 30 bytes stays within 32 and keeps the pointer; going from 30 to 33 needs 48
  // and may move the bytes.
  if (StorageFor(length) != StorageFor(byteLength) || utf8 == nullptr) {
    utf8 = static_cast<std::uint8_t*>(ReallocateMemory(utf8, StorageFor(length)));
  }
  byteLength = length;
}

CString::CString(const CString& other) : data_(other.data_) {
  if (data_ != nullptr) data_->refCount.fetch_add(1, std::memory_order_seq_cst);
}

CString::CString(const char* text) { Assign(text); }

CString::CString(char32_t codePoint) { Assign(codePoint, 1); }

CString::CString(const wchar_t* units) {
  if (units == nullptr) return;
  std::uint32_t count = 0;
  while (units[count] != 0) ++count;
  SetFromUnits(reinterpret_cast<const char32_t*>(units), count);
}

CString::CString(const wchar_t* units, std::uint32_t start, std::uint32_t count) {
  static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide text is 32-bit here");
  if (units == nullptr || count == 0) return;
  SetFromUnits(reinterpret_cast<const char32_t*>(units) + start, count);
}

void CString::Release() {
  CStrData* record = data_;
  data_ = nullptr;
  if (record == nullptr) return;
  // A record with count 0 has no registered holder and is deleted directly, without taking the
  // count below zero.
  if (record->refCount.load(std::memory_order_seq_cst) == 0 ||
      record->refCount.fetch_add(-1, std::memory_order_seq_cst) == 1) {
    delete record;
  }
}

CString& CString::operator=(const CString& other) {
  if (&other == this || other.data_ == data_) return *this;
  CStrData* record = other.data_;
  if (record != nullptr) record->refCount.fetch_add(1, std::memory_order_seq_cst);
  Release();
  data_ = record;
  return *this;
}

CString& CString::operator=(CString&& other) noexcept {
  // Without this test a self-move would release the record and leave the string empty.
  if (&other != this) {
    Release();
    data_ = other.data_;
    other.data_ = nullptr;
  }
  return *this;
}

CString& CString::operator=(const char* text) { return Assign(text); }

CString& CString::Assign(const char* text) { return Assign(text, TextLength(text)); }

CString& CString::Assign(const char* text, std::uint32_t length) {
  if (text == nullptr || length == 0) {
    Release();
    return *this;
  }
  // The text may be this string's own bytes.
  std::vector<char> source(text, text + length);
  std::uint8_t* bytes = PrepareBuffer(length);
  CopyAsciiAsUtf8(source.data(), bytes, length);
  data_->charCount = length;
  return *this;
}

CString& CString::Assign(char32_t codePoint, std::uint32_t count) {
  if (count == 0) {
    Release();
    return *this;
  }
  std::uint8_t encoded[kMaxUtf8Bytes];
  const int size = EncodeUtf8Char(codePoint, encoded);
  // A string's bytes are counted in 32 bits: more repeats than that hold do not fit in memory either.
  const std::uint64_t length = static_cast<std::uint64_t>(size) * count;
  // U+20AC takes 3 bytes, so 2 repeats need 6 bytes and count as 2 characters. The check comes
  // before the buffer is touched, so this throw leaves the old text in place.
  if (length > std::numeric_limits<std::uint32_t>::max()) throw CSystemError(os::status::kMemFullErr);
  std::uint8_t* bytes = PrepareBuffer(static_cast<std::uint32_t>(length));
  RepeatUtf8Char(encoded, size, count, bytes);
  data_->charCount = count;
  return *this;
}

CString& CString::SetUtf8(const char* text) { return SetUtf8(text, TextLength(text)); }

CString& CString::SetUtf8(const char* bytes, std::uint32_t length) {
  if (bytes == nullptr || length == 0) {
    Release();
    return *this;
  }
  SetRepairedUtf8(reinterpret_cast<const std::uint8_t*>(bytes), length);
  return *this;
}

void CString::SetRepairedUtf8(const std::uint8_t* source, std::uint32_t length) {
  std::vector<std::uint8_t> copy(source, source + length);
  // The repair replaces bytes in place, so the length stays the same and only the character count
  // comes from the result. It runs on a copy because source is read-only and may lie in this
  // string's own record.
  const std::uint32_t count = ValidateUtf8(copy.data(), length, true, kRepairByte);
  std::uint8_t* bytes = PrepareBuffer(length);
  std::memcpy(bytes, copy.data(), length);
  data_->charCount = count;
}

CString& CString::SetNative(std::string_view utf8) {
  // The platform hands over valid UTF-8; repairing keeps the count true should it ever not.
  if (utf8.empty()) {
    Release();
    return *this;
  }
  SetRepairedUtf8(reinterpret_cast<const std::uint8_t*>(utf8.data()), static_cast<std::uint32_t>(utf8.size()));
  return *this;
}

CString& CString::SetUtf16(const UniChar* units) {
  if (units == nullptr) {
    Release();
    return *this;
  }
  std::uint32_t count = 0;
  while (units[count] != 0) ++count;
  SetFromUtf16Units(units, count);
  return *this;
}

CString& CString::SetUtf16(const UniChar* units, std::uint32_t start, std::uint32_t count) {
  if (units == nullptr || count == 0) {
    Release();
    return *this;
  }
  SetFromUtf16Units(units + start, count);
  return *this;
}

CString& CString::SetUtf16(const CBlock& units, std::uint32_t start, std::uint32_t count) {
  return SetUtf16(units.GetDataAs<const UniChar>(), start, count);
}

void CString::SetFromUnits(const char32_t* units, std::uint32_t count) {
  if (count == 0) {
    Release();
    return;
  }
  // Sized for the longest encoding of each unit; the returned length tells how much was used. The
  // variable characters goes in as the unit count and is read afterwards as the character count.
  std::vector<std::uint8_t> bytes(std::size_t{count} * kMaxUtf8Bytes);
  std::uint32_t characters = count;
  const std::uint32_t length = WideToUtf8(units, bytes.data(), characters);
  std::memcpy(PrepareBuffer(length), bytes.data(), length);
  data_->charCount = characters;
}

void CString::SetFromUtf16Units(const UniChar* units, std::uint32_t count) {
  if (count == 0) {
    Release();
    return;
  }
  // One unit needs at most 3 bytes. A surrogate pair makes 4 bytes from 2 units, which fits in the
  // 6 reserved for them.
  constexpr std::size_t kBytesPerUnit = 3;
  std::vector<std::uint8_t> bytes(std::size_t{count} * kBytesPerUnit);
  std::uint32_t characters = count;
  const std::uint32_t length = Utf16ToUtf8(units, bytes.data(), characters);
  std::memcpy(PrepareBuffer(length), bytes.data(), length);
  data_->charCount = characters;
}

std::string_view CString::View() const {
  if (data_ == nullptr) return {};
  return {reinterpret_cast<const char*>(data_->utf8), data_->byteLength};
}

std::uint8_t* CString::PrepareBuffer(std::uint32_t length) {
  if (length == 0) {
    Release();
    return nullptr;
  }
  // Below 2 no other string holds the record, so it is reused. Its charCount still describes the
  // old text until the caller sets it.
  if (data_ != nullptr && data_->refCount.load() < 2) {
    data_->SetLength(length);
    return data_->utf8;
  }
  auto* fresh = new CStrData;
  // The string keeps its old record until the new buffer exists, so a failed allocation here
  // leaves the text as it was.
  try {
    fresh->SetLength(length);
  } catch (...) {
    delete fresh;
    throw;
  }
  fresh->refCount.fetch_add(1);
  if (data_ != nullptr) LetGoOfShared(data_);
  data_ = fresh;
  return fresh->utf8;
}

// The tail behind the range is kept, but the range itself has to be written by the caller
// afterwards. Offset and oldSize must describe a range inside the text, which for an empty string
// means 0 and 0.
std::uint8_t* CString::ResizeRange(std::uint32_t offset, std::uint32_t oldSize, std::uint32_t newSize) {
  const std::uint32_t length = GetByteLength() - oldSize + newSize;
  if (length == 0) {
    Release();
    return nullptr;
  }
  if (data_ == nullptr) {
    data_ = new CStrData;
    data_->refCount.fetch_add(1);
  } else if (data_->refCount.load() >= 2) {
    auto* copy = new CStrData(*data_);
    copy->refCount.fetch_add(1);
    LetGoOfShared(data_);
    data_ = copy;
  }
  const std::uint32_t tail = data_->byteLength - offset - oldSize;
  // With 6 bytes, resizing 1 byte at offset 2 to 3 bytes makes the length 8 and moves the 3 tail
  // bytes from 3 to 5. The memory must grow before that move. When shrinking, the tail moves
  // first, because cutting the length first could lose it.
  if (newSize > oldSize) {
    data_->SetLength(length);
    std::memmove(data_->utf8 + offset + newSize, data_->utf8 + offset + oldSize, tail);
  } else if (newSize < oldSize) {
    std::memmove(data_->utf8 + offset + newSize, data_->utf8 + offset + oldSize, tail);
    data_->SetLength(length);
  }
  return data_->utf8;
}

void CString::AdjustCharCount(std::int64_t difference) {
  // The sum is taken in 64 bits, so difference may be negative. After ResizeRange has emptied the
  // string there is no record and no count to correct.
  if (data_ != nullptr) data_->charCount = static_cast<std::uint32_t>(data_->charCount + difference);
}

std::uint32_t CString::SpanBytes(std::uint32_t byteOffset, std::uint32_t count) const {
  if (data_ == nullptr || byteOffset >= data_->byteLength) return 0;
  return Utf8ByteCount(data_->utf8 + byteOffset, count, data_->byteLength - byteOffset);
}

// The result gets a record of its own. Nothing is clamped here: the range must lie inside the
// text, and charCount must match its bytes.
CString CString::ByteRange(std::uint32_t byteOffset, std::uint32_t byteCount, std::uint32_t charCount) const {
  CString result;
  if (byteCount == 0) return result;
  std::memcpy(result.PrepareBuffer(byteCount), data_->utf8 + byteOffset, byteCount);
  result.data_->charCount = charCount;
  return result;
}

}  // namespace Tarvo
