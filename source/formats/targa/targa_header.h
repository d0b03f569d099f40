#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/common/colour_tables.h"
#include "formats/common/result_codes.h"

// The Targa headers: the 18-byte image header, the 26-byte footer with its developer directory, the colour map,
// and the record of the file's layout that stays with the document.
namespace Project {

inline constexpr std::int64_t kTargaHeaderBytes = 18;
inline constexpr std::int64_t kTargaFooterBytes = 26;
inline constexpr std::uint16_t kTargaResourceTag = 20;
inline constexpr std::int32_t kTargaLargestSide = 32767;
inline constexpr char kTargaSignature[] = "TRUEVISION-XFILE";
inline constexpr std::size_t kTargaSignatureBytes = 16;

enum class TargaImageType : std::uint8_t { ColourMapped = 1, TrueColour = 2, Grey = 3 };
inline constexpr std::uint8_t kTargaRunLengthType = 8;  // added to the type of a run-length file

inline constexpr std::uint8_t kTargaRightToLeft = 0x10;  // descriptor bits
inline constexpr std::uint8_t kTargaTopToBottom = 0x20;

// The header as it lies in the file, fields in file order.
struct TargaHeader {
  std::uint8_t idLength;
  std::uint8_t colourMapType;
  std::uint8_t imageType;
  std::uint16_t colourMapFirst;
  std::uint16_t colourMapLength;
  std::uint8_t colourMapEntrySize;
  std::uint16_t xOrigin;
  std::uint16_t yOrigin;
  std::uint16_t width;
  std::uint16_t height;
  std::uint8_t pixelDepth;
  std::uint8_t descriptor;
};

// Reads the header; kCannotReadFile when the bytes are short or a field is out of range (map type above 1, a
// type other than 1-3 and 9-11, a side outside 1-32767, a map length above 32767).
FormatResult ParseTargaHeader(std::span<const std::uint8_t> bytes, TargaHeader& header);
std::vector<std::uint8_t> EncodeTargaHeader(const TargaHeader& header);

struct TargaFooter {
  bool present = false;
  std::uint32_t extensionOffset = 0;
  std::uint32_t developerOffset = 0;
};

// The last 26 bytes of a file; a file shorter than that has no footer. A signature without its "." is refused.
FormatResult ParseTargaFooter(std::span<const std::uint8_t> lastBytes, TargaFooter& footer);
std::vector<std::uint8_t> EncodeTargaFooter(std::uint32_t extensionOffset, std::uint32_t developerOffset);

// Tag 20 of the developer directory: where the host's image resources lie.
struct TargaResourceRange {
  bool found = false;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};
FormatResult FindTargaResources(std::span<const std::uint8_t> directory, TargaResourceRange& range);

std::uint32_t TargaColourMapBytes(const TargaHeader& header);

// Entry i goes to position 255 - i of the tables: the map is stored reversed, and pixel indexes are complemented
// to match. Entries beyond index 255 are not read.
FormatResult ReadTargaColourMap(std::span<const std::uint8_t> bytes, const TargaHeader& header, ColourTables& tables);

// 5-bit channels widened to 8 bits.
inline std::uint8_t WidenFiveBits(unsigned value) { return static_cast<std::uint8_t>(value * 8 + value / 4); }

// The layout of the file that a read found or that an estimate fixed for the write; lives in the per-document
// handle.
struct TargaFileInfo {
  std::int64_t fileSize;
  std::int32_t imageIdOffset;
  std::int32_t colourMapOffset;
  std::int32_t imageDataOffset;
  std::int32_t developerOffset;
  std::int32_t extensionOffset;
  std::int32_t footerOffset;
  std::uint8_t idLength;
  std::int32_t colourMapBytes;
  std::int32_t imageDataBytes;
  std::int32_t developerBytes;
  std::int32_t extensionBytes;
  std::uint8_t optionsSet;
  std::uint8_t bitsPerPixel;
  std::uint8_t compress;
};

}  // namespace Project
