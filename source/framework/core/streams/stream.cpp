#include "framework/core/streams/stream.h"

#include <algorithm>

#include "framework/core/streams/container.h"

namespace Tarvo {

namespace {
std::uint16_t Swap16(std::uint16_t v) { return static_cast<std::uint16_t>((v >> 8) | (v << 8)); }
std::uint32_t Swap32(std::uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }
}  // namespace

std::uint8_t CStream::ReadUInt8() {
  std::uint8_t value = 0;
  Read(&value, 1);
  return value;
}

void CStream::ReadChar(char& out) { Read(&out, 1); }

bool CStream::ReadBoolean() { return ReadUInt16() != 0; }

std::uint16_t CStream::ReadUInt16() {
  std::uint16_t value = 0;
  Read(&value, 2);
  return swapBytes_ ? Swap16(value) : value;
}

void CStream::ReadShort(std::int16_t& out) { out = static_cast<std::int16_t>(ReadUInt16()); }
void CStream::ReadShort(std::uint16_t& out) { out = ReadUInt16(); }

std::uint32_t CStream::ReadUInt32() {
  std::uint32_t value = 0;
  Read(&value, 4);
  return swapBytes_ ? Swap32(value) : value;
}

std::int32_t CStream::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

void CStream::WriteInt16(std::int32_t value) {
  std::uint16_t bits = static_cast<std::uint16_t>(value);
  if (swapBytes_) bits = Swap16(bits);
  Write(&bits, 2);
}

void CStream::WriteUInt32(std::uint32_t value) {
  if (swapBytes_) value = Swap32(value);
  Write(&value, 4);
}

void CStream::ReadContainer(CContainer& container, std::uint64_t count) {
  container.SetSize(count);
  if (count != 0) {
    container.Seek(0);
    container.position_ = 0;
    // Fill the storage through a bounce buffer of the stream's own reads.
    std::uint8_t chunk[4096];
    std::uint64_t done = 0;
    while (done < count) {
      const std::uint64_t n = std::min<std::uint64_t>(sizeof chunk, count - done);
      Read(chunk, n);
      container.WriteBytes(chunk, n);
      done += n;
      container.position_ = done;
    }
  }
  container.Seek(0);
  container.position_ = 0;
  container.SetSwapBytes(swapBytes_);
}

void CStream::WriteContainer(const CMemoryContainer& container) {
  if (container.GetSize() == 0) return;
  Write(container.GetData(), container.GetSize());
}

}  // namespace Tarvo
