// Byte streams with typed readers and writers. Values of 16 and 32 bits are read and written in the machine's byte
// order, or reversed when the stream's swap flag is set. A four-character code is the 32-bit value whose high byte
// is its first character.
#pragma once

#include <cstdint>

namespace Tarvo {

class CContainer;
class CMemoryContainer;

class CStream {
 public:
  CStream() = default;
  CStream(const CStream&) = delete;
  CStream& operator=(const CStream&) = delete;
  virtual ~CStream() = default;

  virtual void Read(void* buffer, std::uint64_t count) = 0;
  virtual void Write(const void* buffer, std::uint64_t count) = 0;
  virtual void Skip(std::uint64_t count) = 0;
  virtual void SkipWrite(std::uint64_t count) = 0;

  bool GetSwapBytes() const { return swapBytes_; }
  void SetSwapBytes(bool swap) { swapBytes_ = swap; }

  std::uint8_t ReadUInt8();
  void ReadChar(char& out);
  bool ReadBoolean();
  std::uint16_t ReadUInt16();
  void ReadShort(std::int16_t& out);
  void ReadShort(std::uint16_t& out);
  std::uint32_t ReadUInt32();
  std::int32_t ReadInt32();
  std::uint32_t ReadOSType() { return ReadUInt32(); }
  void ReadUnsigned(std::uint32_t& out) { out = ReadUInt32(); }
  void ReadUnsigned(std::int32_t& out) { out = ReadInt32(); }

  void WriteUInt8(std::uint8_t value) { Write(&value, 1); }
  void WriteInt16(std::int32_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
  void WriteOSType(std::uint32_t code) { WriteUInt32(code); }
  void WriteShort(const std::int16_t* value) { WriteInt16(*value); }
  void WriteShort(const std::uint16_t* value) { WriteInt16(*value); }
  void WriteUnsigned(const std::uint32_t* value) { WriteUInt32(*value); }
  void WriteUnsigned(const std::int32_t* value) { WriteInt32(*value); }

  // Sizes the container to count, fills it from this stream, rewinds it and gives it this stream's swap flag.
  void ReadContainer(CContainer& container, std::uint64_t count);
  // Writes the container's whole data, wherever its position is.
  void WriteContainer(const CMemoryContainer& container);

 private:
  bool swapBytes_ = false;
};

}  // namespace Tarvo
