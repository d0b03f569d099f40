/*
 * Moves big-endian fields, tags and padding between the IFF code and the host file stream. Nothing
 * is kept between calls: the stream holds the position and the error, and each helper hands back
 * the stream's result.
 */
#include "formats/iff/iff_chunks.h"

#include "framework/core/files/byte_reader.h"

namespace Project {

// A short read still consumes what was there; the position is not put back.
FormatResult ReadExactly(HostFileStream& stream, std::span<std::uint8_t> into) {
  std::uint64_t count = into.size();
  const FormatResult result = stream.Read(count, into.data());
  if (result != kNoError) return result;
  return count == into.size() ? kNoError : kEndOfFile;
}

FormatResult ReadU32(HostFileStream& stream, std::uint32_t& value) {
  std::uint8_t bytes[4];
  const FormatResult result = ReadExactly(stream, bytes);
  value = ByteReader(bytes).U32BE();
  return result;
}

FormatResult WriteU32(HostFileStream& stream, std::uint32_t value) {
  // The most significant byte goes first whatever the machine's byte order: 0x12345678 is written
  // as 12 34 56 78.
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  return stream.Write(sizeof bytes, bytes);
}

FormatResult WriteU16(HostFileStream& stream, std::uint16_t value) {
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  return stream.Write(sizeof bytes, bytes);
}

FormatResult WriteTag(HostFileStream& stream, std::uint32_t tag) { return WriteU32(stream, tag); }

FormatResult WriteZeros(HostFileStream& stream, std::uint64_t count) {
  static constexpr std::uint8_t kZeros[8] = {};
  FormatResult result = kNoError;
  // Nineteen zeros go out as 8, 8 and 3. A count of zero answers kNoError without touching the
  // stream.
  for (; count > 0 && result == kNoError; count -= std::min<std::uint64_t>(count, sizeof kZeros)) {
    result = stream.Write(std::min<std::uint64_t>(count, sizeof kZeros), kZeros);
  }
  return result;
}

}  // namespace Project
