// CString, the one text type of the framework: a value of one pointer to a shared, reference-counted UTF-8 record.
// Copies share the record and every change detaches a shared one first. The null pointer is the empty string and
// its only form. Positions are CStringIterators, which carry both the character index and the byte offset.
//
// Texts from 8-bit C strings are taken as 7-bit: each byte of 0x80 or above becomes '?'. Other text enters through
// SetUtf8, SetUtf16, the 32-bit constructors or SetNative.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo {

class CBlock;
class CStringIterator;

using UniChar = char16_t;

// The shared record. Only CString changes it; its fields are open for the string's own functions.
class CStrData {
 public:
  CStrData() = default;
  // Copies the bytes and the character count; the copy starts unshared (refCount 0).
  CStrData(const CStrData& other);
  CStrData& operator=(const CStrData&) = delete;
  virtual ~CStrData();

  // Reallocates only when the length rounded up to 16 changes; frees the bytes at 0.
  void SetLength(std::uint32_t length);

  std::uint8_t* utf8 = nullptr;
  std::uint32_t byteLength = 0;
  std::uint32_t charCount = 0;
  std::atomic<std::int32_t> refCount{0};
};

class CString {
 public:
  CString() = default;
  CString(const CString& other);
  CString(CString&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
  CString(const char* text);  // NOLINT(google-explicit-constructor): text literals are strings
  explicit CString(char32_t codePoint);
  CString(const wchar_t* units);  // NOLINT(google-explicit-constructor)
  CString(const wchar_t* units, std::uint32_t start, std::uint32_t count);
  ~CString() { Release(); }

  CString& operator=(const CString& other);
  CString& operator=(CString&& other) noexcept;
  CString& operator=(const char* text);

  CString& Assign(const char* text);
  CString& Assign(const char* text, std::uint32_t length);
  CString& Assign(char32_t codePoint, std::uint32_t count);
  // Copies the bytes and repairs them: a stray continuation byte becomes '?' (0xA9 becomes 'c').
  CString& SetUtf8(const char* text);
  CString& SetUtf8(const char* bytes, std::uint32_t length);
  CString& SetUtf16(const UniChar* units);
  CString& SetUtf16(const UniChar* units, std::uint32_t start, std::uint32_t count);
  CString& SetUtf16(const CBlock& units, std::uint32_t start, std::uint32_t count);
  // Text handed over by the platform, already UTF-8.
  CString& SetNative(std::string_view utf8);
  void Clear() { Release(); }

  bool IsEmpty() const { return data_ == nullptr || data_->charCount == 0; }
  bool HasText() const { return !IsEmpty(); }
  std::uint32_t GetLength() const { return data_ == nullptr ? 0 : data_->charCount; }
  std::uint32_t GetByteLength() const { return data_ == nullptr ? 0 : data_->byteLength; }
  const std::uint8_t* GetUtf8Bytes() const { return data_ == nullptr ? nullptr : data_->utf8; }
  std::string_view View() const;
  const CStrData* GetData() const { return data_; }

  // Editing; positions are iterators on this string and counts are characters.
  CString& Append(const CString& other);
  CString& AppendChar(char32_t codePoint, std::uint32_t count = 1);
  CString& Prepend(const CString& other);
  CString& PrependChar(char32_t codePoint, std::uint32_t count = 1);
  CString& Insert(const CStringIterator& at, const CString& other);
  CString& Remove(const CStringIterator& at, std::uint32_t count);
  CString& Truncate(std::uint32_t count);
  CString& Replace(const CStringIterator& at, std::uint32_t count, char32_t codePoint, std::uint32_t repeat);
  CString& Replace(const CStringIterator& at, std::uint32_t count, const CString& other);
  // Scans left to right, continuing after each inserted replacement; returns the number of replacements.
  std::uint32_t ReplaceAll(const CString& find, const CString& replacement);
  CString Cut(const CStringIterator& at, std::uint32_t count);
  CString Mid(const CStringIterator& from, const CStringIterator& to) const;
  CString Mid(const CStringIterator& at, std::uint32_t count) const;
  CString Left(const CStringIterator& at) const;
  CString Right(const CStringIterator& at) const;
  CString& ToLower();

  // The pointers of the shared buffers stay valid until the next call that fills the same buffer.
  const char* GetCString() const;
  const char* GetCString(CBlock& block) const;
  std::uint32_t GetBytes(CBlock& block) const;
  const UniChar* GetUtf16() const;
  std::uint32_t GetUtf16(CBlock& block) const;
  std::uint32_t GetWString(std::wstring& out) const;
  // In a classic text encoding, with fall-backs; an empty string or an unknown encoding empties the block.
  std::uint32_t GetEncoded(CBlock& block, std::uint32_t encoding) const;
  std::string ToStdString(std::uint32_t encoding) const;
  std::string ToNative() const { return std::string(View()); }

  // -1, 0 or 1 by Unicode collation: width and composition never matter, punctuation always does. A collator
  // failure gives -1.
  int Compare(const CString& other, bool caseSensitive, bool diacriticsSensitive, bool useLocale) const;
  static int Compare(const CString& a, const CString& b, bool caseSensitive, bool diacriticsSensitive, bool useLocale) {
    return a.Compare(b, caseSensitive, diacriticsSensitive, useLocale);
  }
  // -1, 0 or 1 by bytes, folding A-Z when not case sensitive.
  int CompareAscii(const char* text, bool caseSensitive) const;
  bool StartsWith(const CString& prefix, bool caseSensitive) const;
  bool EndsWith(const CString& suffix, bool caseSensitive) const;
  bool StartsWith(const char* prefix, bool caseSensitive) const;
  bool EndsWith(const char* suffix, bool caseSensitive) const;

  // Localised texts: a "$$$/key=default" string becomes the text to show.
  CString& Localize();
  CString& ExpandEscapes();
  // Localises the argument, then replaces the first "^n" by it.
  CString& ReplaceParameter(std::uint32_t n, const CString& argument);

  // Paths held as text, in the '/' or the ':' convention.
  char32_t GetPathSeparator() const;
  CString& StripTrailingSeparator();
  void GetLeafName(CString& out) const;
  void SplitExtension(CString& name, CString& extension, bool leafFirst) const;

  // '&' mnemonic markers of titles.
  CString& StripMnemonic();
  char32_t GetMnemonic() const;

 private:
  friend class CStringIterator;
  friend bool operator==(const CString& a, const CString& b);

  void Release();
  // An unshared record of n bytes whose contents the caller writes whole; 0 releases.
  std::uint8_t* PrepareBuffer(std::uint32_t length);
  // Gives the byte range at offset the new size, detaching a shared record; returns the bytes (null when empty).
  std::uint8_t* ResizeRange(std::uint32_t offset, std::uint32_t oldSize, std::uint32_t newSize);
  void AdjustCharCount(std::int64_t difference);
  void SetFromUnits(const char32_t* units, std::uint32_t count);
  void SetFromUtf16Units(const UniChar* units, std::uint32_t count);
  void SetRepairedUtf8(const std::uint8_t* bytes, std::uint32_t length);
  // Bytes and characters from a position up to count characters further, clamped to the end.
  std::uint32_t SpanBytes(std::uint32_t byteOffset, std::uint32_t count) const;
  CString ByteRange(std::uint32_t byteOffset, std::uint32_t byteCount, std::uint32_t charCount) const;
  void ReplaceBytes(const CStringIterator& at, std::uint32_t count, const std::uint8_t* bytes, std::uint32_t byteCount,
                    std::uint32_t charCount);

  CStrData* data_ = nullptr;
};

CString operator+(const CString& a, const CString& b);
bool operator==(const CString& a, const CString& b);
// An empty string equals a null pointer and the empty text.
bool operator==(const CString& a, const char* text);

// A position in a string. It reads the string's current record at every step, so it stays usable while the string
// is edited through it.
class CStringIterator {
 public:
  explicit CStringIterator(const CString& string) : string_(&string) {}
  CStringIterator(const CString& string, std::uint32_t index);
  CStringIterator(const CStringIterator& other, std::int32_t offset);
  CStringIterator(const CStringIterator&) = default;
  CStringIterator& operator=(const CStringIterator&) = default;

  std::uint32_t GetByteOffset() const { return byteOffset_; }
  std::uint32_t GetIndex() const { return charIndex_; }
  const CString& GetString() const { return *string_; }
  // Places the iterator on a known position; the caller keeps both in step.
  void SetPosition(std::uint32_t byteOffset, std::uint32_t charIndex) {
    byteOffset_ = byteOffset;
    charIndex_ = charIndex;
  }

  void SetToEnd();
  void MoveToEnd() { SetToEnd(); }
  void SetToLast();
  CStringIterator& operator++();
  CStringIterator& operator--();
  // Moving before the first character stops at the start; reaching the count gives the end.
  CStringIterator& operator+=(std::int32_t count);
  char32_t operator*() const;
  char32_t Next();
  char32_t GetNext();
  bool HasPrevious() const { return charIndex_ != 0; }
  bool HasNext() const { return charIndex_ != string_->GetLength(); }
  bool NotAtLast() const;
  bool Find(char32_t codePoint);
  bool Find(const CString& text);
  bool FindBackward(char32_t codePoint);

 private:
  std::uint32_t ByteLength() const { return string_->GetByteLength(); }
  const std::uint8_t* Bytes() const { return string_->GetUtf8Bytes(); }
  std::uint32_t StepForward(std::uint32_t byteOffset) const;

  const CString* string_;
  std::uint32_t byteOffset_ = 0;
  std::uint32_t charIndex_ = 0;
};

}  // namespace Tarvo
