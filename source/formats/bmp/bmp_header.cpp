/*
 * Turns the first bytes of a BMP file into a header record and supplies the layout, palette and
 * resolution arithmetic around it. ParseBmpHeader reads the file header, branches on the
 * information header's size into the OS/2 or Windows fields, then works out where the pixels begin
 * and refuses depths and compressions that cannot be decoded. ReadBmpPalette relies on the colour
 * count and OS/2 flag which that parse leaves in the record. One table of layouts serves the
 * options, looked up by depth code or by script value.
 */
#include "formats/bmp/bmp_header.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "framework/core/files/byte_reader.h"

namespace Project {
namespace {

// Marks a failed lookup and must be tested before the value is used as a number of entries.
constexpr std::uint32_t kUnknownBitCount = 0xFFFFFFFF;

// Resolutions are 16.16 dots per inch; the file counts pixels per metre. 0.0254 metres to the inch, times 65536.
constexpr double kFixedDpiPerPelPerMetre = 0.0254 * 65536.0;
// Stops the build if the product is not exactly this double.
static_assert(kFixedDpiPerPelPerMetre == 1664.6144);
// The writer's factor the other way: 1 / 1664.6144, as the format has always rounded it (a few units in the last
// place above the exact quotient), so that saved files keep their bytes.
constexpr double kPelsPerMetrePerFixedDpi = 0.0006007397268700791;

// Each channel is a mask, its shift and its largest value: 0x3E0 is 31 shifted left by 5.
constexpr BmpChannels kMasks555 = {{0x7C00, 0x3E0, 0x1F, 0}, {10, 5, 0, 15}, {31, 31, 31, 31}};
constexpr BmpChannels kMasks8888 = {{0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {16, 8, 0, 24}, {255, 255, 255, 255}};
constexpr BmpChannels kNoChannels = {};

// Codes and script values must stay unique, as the lookups return the first match. Where
// setsChannels is true, the options take compression and masks from here; elsewhere they follow
// from the depth and the compress choice. In R5G6B5 full white is 31 << 11 | 63 << 5 | 31, which
// is 0xFFFF.
constexpr BmpLayout kLayouts[] = {
    {BmpDepthCode::Bits1, abi::MakeFourCC("BD1 "), 1, false, BmpCompression::None, kNoChannels},
    {BmpDepthCode::Bits4, abi::MakeFourCC("BD4 "), 4, false, BmpCompression::None, kNoChannels},
    {BmpDepthCode::Bits8, abi::MakeFourCC("BD8 "), 8, false, BmpCompression::None, kNoChannels},
    {BmpDepthCode::Bits16, abi::MakeFourCC("BD16"), 16, true, BmpCompression::None, kMasks555},
    {BmpDepthCode::Bits24, abi::MakeFourCC("BD24"), 24, false, BmpCompression::None, kNoChannels},
    {BmpDepthCode::Bits32, abi::MakeFourCC("BD32"), 32, true, BmpCompression::None, kMasks8888},
    {BmpDepthCode::A1R5G5B5,
     abi::MakeFourCC("1565"),
     16,
     true,
     BmpCompression::BitFields,
     {{0x7C00, 0x3E0, 0x1F, 0x8000}, {10, 5, 0, 15}, {31, 31, 31, 1}}},
    {BmpDepthCode::R5G6B5,
     abi::MakeFourCC("x565"),
     16,
     true,
     BmpCompression::BitFields,
     {{0xF800, 0x7E0, 0x1F, 0}, {11, 5, 0, 0}, {31, 63, 31, 31}}},
    {BmpDepthCode::X4R4G4B4,
     abi::MakeFourCC("x444"),
     16,
     true,
     BmpCompression::BitFields,
     {{0xF00, 0xF0, 0xF, 0}, {8, 4, 0, 0}, {15, 15, 15, 15}}},
    {BmpDepthCode::A4R4G4B4,
     abi::MakeFourCC("4444"),
     16,
     true,
     BmpCompression::BitFields,
     {{0xF00, 0xF0, 0xF, 0xF000}, {8, 4, 0, 12}, {15, 15, 15, 15}}},
    {BmpDepthCode::R8G8B8X8,
     abi::MakeFourCC("x888"),
     32,
     true,
     BmpCompression::BitFields,
     {{0xFF000000, 0xFF0000, 0xFF00, 0}, {24, 16, 8, 0}, {255, 255, 255, 255}}},
};

// Palette entries that a bit count implies when the header gives none; 0 for a bit count BMP does not know.
std::uint32_t ImpliedColours(std::uint16_t bitCount, bool os2) {
  // Zero means a valid depth without a palette; a depth outside the list returns kUnknownBitCount
  // instead. OS/2 headers get that answer for 16 and 32 bits too.
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    case 24:
      return 0;
    case 16:
    case 32:
      return os2 ? kUnknownBitCount : 0;
    default:
      return kUnknownBitCount;
  }
}

// Sides are unsigned 16-bit values here, so rows cannot be marked as top first by a negative
// height.
FormatResult ParseOs2Fields(ByteReader& in, BmpHeaderInfo& info) {
  info.os2 = true;
  info.width = in.U16();
  info.height = in.U16();
  info.planes = in.U16();
  info.bitCount = in.U16();
  if (!in.ok()) return kEndOfFile;
  if (info.width > kBmpLargestReadSide || info.height > kBmpLargestReadSide || info.height == 0) {
    return kCannotReadFile;
  }
  info.compression = BmpCompression::None;
  // The largest accepted 24-bit picture has 30000 rows of 90000 bytes, 2,700,000,000 in all, which
  // still fits 32 unsigned bits. Bit counts that the form does not know are refused just below.
  info.imageSize = static_cast<std::uint32_t>(info.height * BmpRowBytes(info.width, info.bitCount));
  const std::uint32_t colours = ImpliedColours(info.bitCount, true);
  if (colours == kUnknownBitCount) return kCannotReadFile;
  info.coloursUsed = info.coloursImportant = colours;
  return kNoError;
}

// Reads strictly in file order; the bounds are checked once after each group of fields, before
// their values are relied on.
FormatResult ParseWindowsFields(ByteReader& in, std::uint32_t infoBytes, BmpHeaderInfo& info) {
  info.os2 = false;
  info.width = in.I32();
  info.height = in.I32();
  info.planes = in.U16();
  info.bitCount = in.U16();
  info.compression = static_cast<BmpCompression>(in.U32());
  info.imageSize = in.U32();
  info.xPelsPerMeter = in.I32();
  info.yPelsPerMeter = in.I32();
  if (!in.ok()) return kEndOfFile;
  // Negative heights are let through within the same limit, which also keeps out the one 32-bit
  // value that cannot be negated. A width of 0 passes, a height of 0 does not.
  if (info.width < 0 || info.width > kBmpLargestReadSide || info.height < -kBmpLargestReadSide ||
      info.height > kBmpLargestReadSide || info.height == 0) {
    return kCannotReadFile;
  }
  const bool paletted = info.bitCount <= 8;
  // The cap matches the 256 entries of the lookup tables. Above 8 bits the field is still read, to
  // keep the reader in step, and its value dropped.
  info.coloursUsed = paletted ? std::min<std::uint32_t>(in.U32(), 256) : (in.U32(), 0);
  info.coloursImportant = paletted ? in.U32() : (in.U32(), 0);
  const bool bitFields = info.compression == BmpCompression::BitFields;
  // Headers of 56 bytes or more hold four masks whatever the compression. A shorter one has three,
  // and only with bit fields; alpha then stays 0 from the cleared record.
  const int maskCount = infoBytes >= kBmpMaskedInfoBytes ? 4 : bitFields ? 3 : 0;
  for (int i = 0; i < maskCount; ++i) info.masks[i] = in.U32();
  if (!in.ok()) return kEndOfFile;
  // A count of 0 stands for the full palette: 8 bits become 256 colours, 24 bits stay at 0.
  if (info.coloursUsed == 0) {
    const std::uint32_t colours = ImpliedColours(info.bitCount, false);
    if (colours == kUnknownBitCount) return kCannotReadFile;
    info.coloursUsed = colours;
    if (info.coloursImportant == 0) info.coloursImportant = colours;
  }
  // Masks read from a large header count only with bit fields; otherwise the standard 5-5-5 or
  // 8-8-8-8 ones replace them.
  if (!bitFields) {
    if (info.bitCount == 32) std::copy_n(kMasks8888.masks, 4, info.masks);
    if (info.bitCount == 16) std::copy_n(kMasks555.masks, 4, info.masks);
  }
  return kNoError;
}

// Whether the reader decodes the compression at the bit count. Run-length codes belong to one bit count each, bit
// fields to 16 and 32 bits; any other code (run lengths of 24-bit pixels, bit fields with alpha, embedded pictures)
// is a kind of BMP that rows read as stored would get wrong.
bool CompressionFits(const BmpHeaderInfo& info) {
  const BmpCompression compression = info.compression;
  switch (info.bitCount) {
    case 4:
      return compression == BmpCompression::None || compression == BmpCompression::Rle4;
    case 8:
      return compression == BmpCompression::None || compression == BmpCompression::Rle8;
    case 16:
    case 32:
      return compression == BmpCompression::None || compression == BmpCompression::BitFields;
    // Reached for 1 and 24 bits, since ParseBmpHeader tests the bit count first.
    default:
      return compression == BmpCompression::None;
  }
}

}  // namespace

const BmpLayout* FindBmpLayout(BmpDepthCode code) {
  for (const auto& layout : kLayouts) {
    if (layout.code == code) return &layout;
  }
  return nullptr;
}

const BmpLayout* FindBmpLayoutByScriptValue(std::uint32_t value) {
  for (const auto& layout : kLayouts) {
    if (layout.scriptValue == value) return &layout;
  }
  return nullptr;
}

BmpChannels ChannelsFromMasks(const std::uint32_t (&masks)[4]) {
  BmpChannels channels{};
  for (int i = 0; i < 4; ++i) {
    channels.masks[i] = masks[i];
    // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined, so it is
    // handled apart.
    if (masks[i] == 0) {
      channels.maxima[i] = 1;
      continue;
    }
    // For 0x7E0 the shift is 5 and the maximum 63.
    channels.shifts[i] = static_cast<std::uint32_t>(std::countr_zero(masks[i]));
    channels.maxima[i] = masks[i] >> channels.shifts[i];
  }
  return channels;
}

bool IsBmpBitCount(std::uint16_t bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Expects a bit count that IsBmpBitCount accepts; 2, for instance, gives kUnknownBitCount rather
// than a palette size.
std::uint32_t FullBmpPalette(std::uint16_t bitCount) { return bitCount <= 8 ? ImpliedColours(bitCount, false) : 0; }

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) >> 5 is 3
// rounded up to 4 words, so 16 bytes.
std::uint64_t BmpRowBytes(std::uint64_t width, std::uint64_t bitCount) { return ((width * bitCount + 31) >> 5) * 4; }

FormatResult ParseBmpHeader(std::span<const std::uint8_t> prefix, std::int64_t fileLength, BmpHeaderInfo& info) {
  if (fileLength < kBmpShortestFile) return kCannotReadFile;
  // Clears what an earlier parse left, so fields that this header lacks read as 0.
  info = {};
  info.fileLength = fileLength;
  ByteReader in(prefix);
  const std::uint8_t b = in.U8();
  const std::uint8_t m = in.U8();
  if (!in.ok()) return kEndOfFile;
  if (b != 'B' || m != 'M') return kCannotReadFile;
  in.Skip(4 + 2 + 2);  // the file length and two reserved fields
  info.bitsOffset = in.U32();
  if (!in.ok()) return kEndOfFile;
  if (info.bitsOffset > fileLength) return kCannotReadFile;
  const std::uint32_t infoBytes = in.U32();
  if (!in.ok()) return kEndOfFile;

  const FormatResult parsed =
      infoBytes == kBmpOs2InfoBytes ? ParseOs2Fields(in, info) : ParseWindowsFields(in, infoBytes, info);
  if (parsed != kNoError) return parsed;
  // Summed in 64 bits, because a huge size field would wrap in 32 and slip past the length test.
  const std::uint64_t headerSize = std::uint64_t{kBmpFileHeaderBytes} + infoBytes;
  if (headerSize > static_cast<std::uint64_t>(fileLength)) return kEndOfFile;
  info.headerSize = static_cast<std::uint32_t>(headerSize);
  // An offset that points straight behind the headers leaves no room for the palette, so the
  // pixels are taken to follow it: 54 + 256 * 4 = 1078 for a full 8-bit Windows palette.
  if (info.coloursUsed != 0 && info.bitsOffset == info.headerSize) {
    info.bitsOffset =
        info.headerSize + info.coloursUsed * (info.os2 ? kBmpOs2PaletteEntryBytes : kBmpWindowsPaletteEntryBytes);
  }
  // A Windows header that names its own colour count skips the implied lookup, so 2 bits with 4
  // colours gets as far as this test.
  if (!IsBmpBitCount(info.bitCount)) return kNotSupported;
  if (!CompressionFits(info)) return kNotSupported;
  return kNoError;
}

std::uint64_t BmpPaletteBytes(const BmpHeaderInfo& info) {
  return std::uint64_t{info.coloursUsed} * (info.os2 ? kBmpOs2PaletteEntryBytes : kBmpWindowsPaletteEntryBytes);
}

void ReadBmpPalette(std::span<const std::uint8_t> bytes, const BmpHeaderInfo& info, ColourTables& tables) {
  ByteReader in(bytes);
  // Bounds the table writes even for a record whose count exceeds 256.
  const int entries = static_cast<int>(std::min<std::uint32_t>(info.coloursUsed, 256));
  for (int i = 0; i < entries; ++i) {
    tables.blue[i] = in.U8();
    tables.green[i] = in.U8();
    tables.red[i] = in.U8();
    if (!info.os2) in.Skip(1);
  }
  // With no entries the tables stay untouched and there is no last entry to look at; with 256
  // nothing is left to fill.
  if (entries == 0 || entries == 256) return;
  const std::uint8_t rest = tables.IsGrey(entries - 1, 0) ? 0 : 255;
  for (int i = entries; i < 256; ++i) tables.red[i] = tables.green[i] = tables.blue[i] = rest;
}

std::optional<std::int32_t> ResolutionFromPelsPerMeter(std::int64_t pelsPerMeter) {
  if (pelsPerMeter <= 0) return std::nullopt;
  const double exact = std::floor(static_cast<double>(pelsPerMeter) * kFixedDpiPerPelPerMetre + 0.5);
  // Tested while still a double, as converting an out-of-range value to an integer is undefined.
  if (exact > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  // 2835 pixels per metre scale to 4719182, which rounds to 4718592, exactly 72 dpi. Values of 1
  // or 2 round to 0 and give none.
  const std::int32_t rounded = RoundToEighthDpi(static_cast<std::int32_t>(exact));
  if (rounded <= 0) return std::nullopt;
  return rounded;
}

std::int32_t RoundToEighthDpi(std::int32_t resolution) {
  // An eighth of a dpi is 0x2000 in 16.16, so half of that is added and the low 13 bits cleared.
  // The sum is 64 bits wide; a result above the 32-bit range returns the input unrounded.
  const std::int64_t rounded = (std::int64_t{resolution} + 0x1000) & ~std::int64_t{0x1FFF};
  return rounded > std::numeric_limits<std::int32_t>::max() ? resolution : static_cast<std::int32_t>(rounded);
}

std::int32_t PelsPerMeterFromResolution(std::int32_t resolution) {
  // The cast drops the fraction: 72 dpi is about 2834.65 and gives 2834.
  return static_cast<std::int32_t>(static_cast<double>(resolution) * kPelsPerMetrePerFixedDpi);
}

}  // namespace Project
