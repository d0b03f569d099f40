// Conversions out of a string: NUL-terminated bytes and UTF-16 in the two shared buffers or the caller's blocks,
// 32-bit units, classic encodings, and the lower-cased form.
#include <cstring>
#include <vector>

#include "framework/core/memory/block.h"
#include "framework/core/text/string.h"
#include "framework/core/text/utf8.h"
#include "os/text.h"

namespace Tarvo {
namespace {

constexpr std::uint64_t kByteBufferLength = 4, kByteBufferQuantum = 256;
constexpr std::uint64_t kUtf16BufferLength = 8, kUtf16BufferQuantum = 512;

// Being a function's static, the buffer is constructed at the first call, even one made by another
// file's start-up code.
CObjectBlock& SharedByteBuffer() {
  static CObjectBlock buffer(kByteBufferLength, kByteBufferQuantum);
  return buffer;
}

CObjectBlock& SharedUtf16Buffer() {
  static CObjectBlock buffer(kUtf16BufferLength, kUtf16BufferQuantum);
  return buffer;
}

// Made at load time, as the other strings' users expect the buffers to exist from the start.
[[maybe_unused]] const bool kBuffersReady = (SharedByteBuffer(), SharedUtf16Buffer(), true);  // NOLINT(cert-err58-cpp)

const char* TerminatedBytesInto(const CString& string, CBlock& block) {
  const std::uint32_t length = string.GetByteLength();
  // One byte more than the text, for the NUL, is added in 64 bits so that the longest length does
  // not wrap. An empty string still yields a block holding the NUL.
  block.SetLength(std::uint64_t{length} + 1, false);
  char* bytes = block.GetDataAs<char>();
  if (length != 0) std::memcpy(bytes, string.GetUtf8Bytes(), length);
  bytes[length] = '\0';
  return bytes;
}

// UTF-16 units into the block, with room for a terminator after them; returns the unit count.
std::uint32_t Utf16Into(const CString& string, CBlock& block, bool terminate) {
  // A character above U+FFFF takes two units, so two per character is the upper bound. For 'a' and
  // U+1F600 the room is 5 with a terminator; 3 units are written and the 0 goes to index 3.
  const std::uint32_t room = string.GetLength() * 2 + (terminate ? 1 : 0);
  if (room == 0) {
    block.Clear();
    return 0;
  }
  block.SetLength(std::uint64_t{room} * sizeof(UniChar), false);
  auto* units = block.GetDataAs<UniChar>();
  const std::uint32_t count = Utf8ToUtf16(string.GetUtf8Bytes(), string.GetByteLength(), units, string.GetLength());
  if (terminate) units[count] = 0;
  return count;
}

}  // namespace

const char* CString::GetCString() const { return TerminatedBytesInto(*this, SharedByteBuffer()); }

const char* CString::GetCString(CBlock& block) const { return TerminatedBytesInto(*this, block); }

std::uint32_t CString::GetBytes(CBlock& block) const {
  block.Assign(GetUtf8Bytes(), 0, GetByteLength());
  return GetByteLength();
}

const UniChar* CString::GetUtf16() const {
  CObjectBlock& buffer = SharedUtf16Buffer();
  Utf16Into(*this, buffer, true);
  return buffer.GetDataAs<UniChar>();
}

std::uint32_t CString::GetUtf16(CBlock& block) const {
  const std::uint32_t count = Utf16Into(*this, block, false);
  // Utf16Into leaves the block at its worst-case size, and this cuts it to the units really
  // written.
  block.SetLength(std::uint64_t{count} * sizeof(UniChar));
  return count;
}

std::uint32_t CString::GetWString(std::wstring& out) const {
  std::vector<char32_t> units(std::size_t{GetLength()} * 2);
  const std::uint32_t count = Utf8ToWide(GetUtf8Bytes(), GetByteLength(), units.data(), GetLength());
  // Takes just the units reported as written; the rest of the vector is spare room.
  out.assign(units.begin(), units.begin() + count);
  return count;
}

std::uint32_t CString::GetEncoded(CBlock& block, std::uint32_t encoding) const {
  if (IsEmpty()) {
    block.Clear();
    return 0;
  }
  const auto converted = os::ConvertFromUtf8(View(), encoding);
  // A failed conversion returns 0 just as an empty string does, so the caller cannot tell the two
  // apart by the result.
  if (!converted) {
    block.Clear();
    return 0;
  }
  block.Assign(converted->data(), 0, converted->size());
  return static_cast<std::uint32_t>(converted->size());
}

std::string CString::ToStdString(std::uint32_t encoding) const {
  if (IsEmpty()) return {};
  // A failed conversion gives an empty result instead of an error.
  return os::ConvertFromUtf8(View(), encoding).value_or(std::string());
}

CString& CString::ToLower() {
  if (IsEmpty()) return *this;
  // The lower-cased text is a separate string, so SetNative can replace this string's record while
  // reading from it. SetNative also counts the characters anew, and other strings that shared the
  // old record keep their case.
  const std::string lower = os::ToLowerNoLocale(View());
  return SetNative(lower);
}

}  // namespace Tarvo
