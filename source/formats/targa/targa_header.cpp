/*
 * Translates between the bytes of a Targa file and the structures for its header, footer,
 * developer directory and colour map. The parsers read fields strictly in file order and test the
 * reader's state once after a run of reads, so no value counts until that test has passed. The
 * encoders must keep the same field order as the parsers. Nothing is kept between calls;
 * TargaColourMapBytes gives the size of the map that ReadTargaColourMap decodes.
 */
#include "formats/targa/targa_header.h"

#include <algorithm>
#include <cstring>

#include "framework/core/files/byte_reader.h"

namespace Project {

FormatResult ParseTargaHeader(std::span<const std::uint8_t> bytes, TargaHeader& header) {
  ByteReader in(bytes);
  header.idLength = in.U8();
  header.colourMapType = in.U8();
  header.imageType = in.U8();
  header.colourMapFirst = in.U16();
  header.colourMapLength = in.U16();
  header.colourMapEntrySize = in.U8();
  header.xOrigin = in.U16();
  header.yOrigin = in.U16();
  header.width = in.U16();
  header.height = in.U16();
  header.pixelDepth = in.U8();
  header.descriptor = in.U8();
  if (!in.ok()) return kCannotReadFile;
  // Strips the run-length offset so that one range test serves both families: 10 becomes 2 and
  // passes, 12 becomes 4 and fails, and 8 itself is not reduced and fails too.
  const std::uint8_t baseType = header.imageType > kTargaRunLengthType
                                    ? static_cast<std::uint8_t>(header.imageType - kTargaRunLengthType)
                                    : header.imageType;
  if (header.colourMapType > 1 || baseType < 1 || baseType > 3) return kCannotReadFile;
  // Seen as signed, sides from 32768 up turn negative, so one test refuses them together with 0.
  const auto width = static_cast<std::int16_t>(header.width);
  const auto height = static_cast<std::int16_t>(header.height);
  if (width < 1 || height < 1) return kCannotReadFile;
  // The map's length is a signed field: a negative one leaves the map no room in the file.
  if (header.colourMapType == 1 && static_cast<std::int16_t>(header.colourMapLength) < 0) return kCannotReadFile;
  return kNoError;
}

std::vector<std::uint8_t> EncodeTargaHeader(const TargaHeader& header) {
  ByteWriter out;
  out.U8(header.idLength);
  out.U8(header.colourMapType);
  out.U8(header.imageType);
  out.U16(header.colourMapFirst);
  out.U16(header.colourMapLength);
  out.U8(header.colourMapEntrySize);
  out.U16(header.xOrigin);
  out.U16(header.yOrigin);
  out.U16(header.width);
  out.U16(header.height);
  out.U8(header.pixelDepth);
  out.U8(header.descriptor);
  return {out.bytes().begin(), out.bytes().end()};
}

FormatResult ParseTargaFooter(std::span<const std::uint8_t> lastBytes, TargaFooter& footer) {
  // Reset first, so every early return leaves a footer marked as absent.
  footer = {};
  if (lastBytes.size() < static_cast<std::size_t>(kTargaFooterBytes)) return kNoError;
  ByteReader in(lastBytes.last(kTargaFooterBytes));
  const std::uint32_t extension = in.U32();
  const std::uint32_t developer = in.U32();
  std::uint8_t signature[kTargaSignatureBytes];
  in.Bytes(signature);
  // A foreign signature is no error: the file simply has no footer, and its last bytes belong to
  // other data.
  if (std::memcmp(signature, kTargaSignature, kTargaSignatureBytes) != 0) return kNoError;
  if (in.U8() != '.') return kCannotReadFile;
  footer = {true, extension, developer};
  return kNoError;
}

std::vector<std::uint8_t> EncodeTargaFooter(std::uint32_t extensionOffset, std::uint32_t developerOffset) {
  ByteWriter out;
  out.U32(extensionOffset);
  out.U32(developerOffset);
  // Exactly 16 characters go out, without the literal's terminator; the full stop and the zero
  // byte bring 4 + 4 + 16 to 26 bytes.
  out.Bytes(std::span(reinterpret_cast<const std::uint8_t*>(kTargaSignature), kTargaSignatureBytes));
  out.U8('.');
  out.U8(0);
  return {out.bytes().begin(), out.bytes().end()};
}

FormatResult FindTargaResources(std::span<const std::uint8_t> directory, TargaResourceRange& range) {
  range = {};
  ByteReader in(directory);
  const std::uint16_t tags = in.U16();
  // The first matching tag wins and ends the search, even if later entries are cut short. A
  // directory without the tag succeeds with found false, while one that ends before its announced
  // count is an error.
  for (std::uint16_t i = 0; i < tags && in.ok(); ++i) {
    const std::uint16_t tag = in.U16();
    const std::uint32_t offset = in.U32();
    const std::uint32_t size = in.U32();
    if (in.ok() && tag == kTargaResourceTag) {
      range = {true, offset, size};
      return kNoError;
    }
  }
  return in.ok() ? kNoError : kCannotReadFile;
}

std::uint32_t TargaColourMapBytes(const TargaHeader& header) {
  if (header.colourMapType != 1) return 0;
  // Entry bits are rounded up to whole bytes: 15 bits take 2 bytes, so 256 entries need 512.
  return (std::uint32_t{header.colourMapEntrySize} + 7) / 8 * header.colourMapLength;
}

FormatResult ReadTargaColourMap(std::span<const std::uint8_t> bytes, const TargaHeader& header, ColourTables& tables) {
  const unsigned entrySize = header.colourMapEntrySize;
  if (entrySize != 15 && entrySize != 16 && entrySize != 24 && entrySize != 32) return kCannotReadFile;
  if (header.colourMapFirst > 255 || header.colourMapLength < 1) return kCannotReadFile;
  ByteReader in(bytes);
  // Stops at the last table position: a map starting at 250 with 10 entries would reach 259 and is
  // cut to 255. Positions outside the map's range keep what the tables held.
  const int last = std::min(255, header.colourMapFirst + header.colourMapLength - 1);
  for (int index = header.colourMapFirst; index <= last; ++index) {
    const int at = 255 - index;
    if (entrySize <= 16) {
      // Two separate statements fix the reading order, low byte first.
      const std::uint8_t low = in.U8();
      const std::uint8_t high = in.U8();
      tables.red[at] = WidenFiveBits((high >> 2) & 0x1F);
      // Green straddles the bytes: two bits from the high one above three from the low one. High 3
      // with low 0xE0 gives 24 + 7 = 31, widened to 255.
      tables.green[at] = WidenFiveBits((high & 3) << 3 | low >> 5);
      tables.blue[at] = WidenFiveBits(low & 0x1F);
    } else {
      tables.blue[at] = in.U8();
      tables.green[at] = in.U8();
      tables.red[at] = in.U8();
      // The fourth byte is not used, but it must be passed over or the next entry would start one
      // byte early.
      if (entrySize == 32) in.Skip(1);
    }
  }
  return in.ok() ? kNoError : kCannotReadFile;
}

}  // namespace Project
