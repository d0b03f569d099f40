#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/common/colour_tables.h"
#include "formats/common/result_codes.h"

// The BMP headers: the record that stays with the document, the pixel layouts that the options offer, and the parse
// of a file's headers and palette.
namespace Project {

enum class BmpCompression : std::uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

inline bool IsRunLength(BmpCompression compression) {
  return compression == BmpCompression::Rle8 || compression == BmpCompression::Rle4;
}

// Lives in the per-document handle, so that a file is written back as it was read. The first ten fields mirror
// the information header.
struct BmpHeaderInfo {
  std::int32_t width;
  std::int32_t height;  // made positive when read; flip says the rows run top row first
  std::uint16_t planes;
  std::uint16_t bitCount;
  BmpCompression compression;  // as the file gives it, also a code that the format does not decode
  std::uint32_t imageSize;
  std::int32_t xPelsPerMeter;
  std::int32_t yPelsPerMeter;
  std::uint32_t coloursUsed;
  std::uint32_t coloursImportant;
  std::uint32_t masks[4];  // red, green, blue, alpha
  std::int64_t fileLength;
  std::uint32_t headerSize;  // 14 + the information header's size
  std::uint32_t bitsOffset;
  bool os2;
  bool flip;
};

inline constexpr std::uint32_t kBmpFileHeaderBytes = 14;
inline constexpr std::uint32_t kBmpOs2InfoBytes = 12;
inline constexpr std::uint32_t kBmpWindowsInfoBytes = 40;
inline constexpr std::uint32_t kBmpMaskedInfoBytes = 56;  // the header that holds four masks itself
// A palette entry is blue, green and red, and in the Windows form one byte more.
inline constexpr std::uint32_t kBmpOs2PaletteEntryBytes = 3;
inline constexpr std::uint32_t kBmpWindowsPaletteEntryBytes = 4;
inline constexpr std::uint32_t kBmpImageSizeOffset = 34;
inline constexpr std::int64_t kBmpShortestFile = 18;
inline constexpr std::size_t kBmpLongestHeaderPrefix = 70;  // file header, 40 bytes of fields and four masks
inline constexpr std::int32_t kBmpLargestReadSide = 30000;

// Pixel layouts, by the code that the options keep and the "BtDp" value that scripts name them by.
enum class BmpDepthCode : std::uint32_t {
  Bits1 = 102,
  Bits4 = 103,
  Bits8 = 104,
  Bits16 = 105,
  Bits24 = 106,
  Bits32 = 107,
  A1R5G5B5 = 201,
  R5G6B5 = 202,
  X4R4G4B4 = 203,
  A4R4G4B4 = 204,
  R8G8B8X8 = 206,
};

struct BmpChannels {
  std::uint32_t masks[4];
  std::uint32_t shifts[4];
  std::uint32_t maxima[4];
};

struct BmpLayout {
  BmpDepthCode code;
  std::uint32_t scriptValue;
  std::uint16_t bitCount;
  bool setsChannels;  // the layout fixes compression and masks
  BmpCompression compression;
  BmpChannels channels;
};

const BmpLayout* FindBmpLayout(BmpDepthCode code);
const BmpLayout* FindBmpLayoutByScriptValue(std::uint32_t value);

// Shift and largest value of each channel from its mask; a mask of 0 gives shift 0 and maximum 1.
BmpChannels ChannelsFromMasks(const std::uint32_t (&masks)[4]);

bool IsBmpBitCount(std::uint16_t bitCount);
// The palette entries that a full palette of the bit count has; 0 above 8 bits.
std::uint32_t FullBmpPalette(std::uint16_t bitCount);

// Parses the file and information headers from the first bytes of the file (up to kBmpLongestHeaderPrefix).
// Fields cut off by the end of the file give kEndOfFile; a file the format cannot read kCannotReadFile; a bit count
// that it cannot hold, or a compression that the reader does not decode at the bit count, kNotSupported: a kind of
// BMP that this format does not read.
FormatResult ParseBmpHeader(std::span<const std::uint8_t> prefix, std::int64_t fileLength, BmpHeaderInfo& info);

// The palette's size in the file and its entries into the lookup tables; the tables' rest is filled with 0 after
// a black last entry, else with 255.
std::uint64_t BmpPaletteBytes(const BmpHeaderInfo& info);
void ReadBmpPalette(std::span<const std::uint8_t> bytes, const BmpHeaderInfo& info, ColourTables& tables);

// Resolution in 16.16 dots per inch from pixels per metre; none when it does not fit a positive 16.16 value.
std::optional<std::int32_t> ResolutionFromPelsPerMeter(std::int64_t pelsPerMeter);
std::int32_t PelsPerMeterFromResolution(std::int32_t resolution);
std::int32_t RoundToEighthDpi(std::int32_t resolution);

std::uint64_t BmpRowBytes(std::uint64_t width, std::uint64_t bitCount);

}  // namespace Project
