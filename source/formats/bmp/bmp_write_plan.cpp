/*
 * Decides how an image is laid out as a BMP file and turns that decision into header bytes.
 * PlanBmpHeader reduces the palette first, then checks the requested bit count and compression
 * against the mode and fills in sizes and offsets. EncodeBmpHeaders writes from the planned info;
 * both must count palette entries alike, or bitsOffset would no longer point just past the
 * palette.
 */
#include "formats/bmp/bmp_write_plan.h"

#include <algorithm>

#include "abi/image_mode.h"
#include "framework/core/files/byte_reader.h"

namespace Project {
namespace {

void PutEntry(ByteWriter& out, std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool os2) {
  out.U8(blue);
  out.U8(green);
  out.U8(red);
  if (!os2) out.U8(0);
}

void PutGreyRamp(ByteWriter& out, std::uint16_t bitCount, bool os2) {
  // White comes first, so a set bit means black, as in the host rows that the reader produces.
  if (bitCount == 1) {
    PutEntry(out, 255, 255, 255, os2);
    PutEntry(out, 0, 0, 0, os2);
    return;
  }
  const int entries = bitCount == 4 ? 16 : 256;
  const int step = 255 / (entries - 1);
  for (int i = 0; i < entries; ++i) {
    const auto level = static_cast<std::uint8_t>(i * step);
    PutEntry(out, level, level, level, os2);
  }
}

void PutTableEntries(ByteWriter& out, const ColourTables& tables, int entries, bool os2) {
  for (int i = 0; i < entries; ++i) PutEntry(out, tables.red[i], tables.green[i], tables.blue[i], os2);
}

}  // namespace

// Drops the filler at the end of an indexed table. If entry 0 is black, 1 to 9 are colours and the
// rest are white, the last entry that is not white is 9 and the first white one is 10:
// paletteCount becomes 11, and replacementIndex 10 stands in for indexes 11 to 255. Other modes
// answer the default plan.
BmpPaletteUse PlanBmpPalette(const BmpImageFacts& image) {
  BmpPaletteUse use;
  if (image.mode != abi::ImageMode::Indexed || image.tables == nullptr) return use;
  const ColourTables& tables = *image.tables;
  const std::uint8_t last = tables.red[255];
  int highest = 255;
  // Only a tail of pure black or white counts as filler. This looks at the red byte alone, but the
  // scan compares whole entries and stops at once, keeping all 256, if entry 255 is not that grey.
  if (last == 0 || last == 255) {
    highest = -1;
    for (int i = 255; i >= 0 && highest < 0; --i) {
      if (!tables.IsGrey(i, last)) highest = i;
    }
    if (highest < 0) {  // one colour throughout: one entry, and every pixel is index 0
      use.paletteCount = 1;
      return use;
    }
  }
  for (int i = 0; i < 256; ++i) {
    if (tables.IsGrey(i, 0)) {
      use.blackIndex = static_cast<std::int16_t>(i);
      break;
    }
  }
  for (int i = 0; i < 256; ++i) {
    if (tables.IsGrey(i, 255)) {
      use.whiteIndex = static_cast<std::int16_t>(i);
      break;
    }
  }
  // The first black and the first white entry stay inside the palette even when they begin the
  // tail, since replacementIndex may name them.
  highest = std::max({highest, int{use.blackIndex}, int{use.whiteIndex}});
  use.paletteCount = static_cast<std::int16_t>(highest + 1);
  use.replacementIndex = static_cast<std::uint8_t>(last == 255 ? use.whiteIndex : use.blackIndex);
  return use;
}

BmpPlanResult PlanBmpHeader(const BmpImageFacts& image, const BmpChoice& choice, bool forWrite, BmpHeaderInfo& info,
                            BmpPaletteUse& palette, std::uint32_t& fileRowBytes) {
  // Needed before the switch: an indexed image fits 4 bits only with at most 16 entries left.
  palette = PlanBmpPalette(image);
  const BmpCompression compression = info.compression;
  bool fits = true;
  switch (image.mode) {
    case abi::ImageMode::Grey:
    case abi::ImageMode::Indexed:
      fits = (info.bitCount == 4 || info.bitCount == 8) && compression != BmpCompression::BitFields &&
             (compression != BmpCompression::Rle4 || info.bitCount == 4) &&
             (compression != BmpCompression::Rle8 || info.bitCount == 8) &&
             !(image.mode == abi::ImageMode::Indexed && info.bitCount == 4 && palette.paletteCount > 16);
      break;
    case abi::ImageMode::RGB:
      fits = info.bitCount >= 16 && (compression == BmpCompression::None || compression == BmpCompression::BitFields);
      break;
    case abi::ImageMode::Bitmap:
      fits = info.bitCount == 1 && compression == BmpCompression::None;
      break;
    default:
      return BmpPlanResult::CannotHold;
  }

  info.width = image.columns;
  info.height = image.rows;
  info.planes = 1;
  info.imageSize = 0;
  info.xPelsPerMeter = PelsPerMeterFromResolution(image.horizontalResolution);
  info.yPelsPerMeter = PelsPerMeterFromResolution(image.verticalResolution);
  info.coloursUsed = info.coloursImportant = static_cast<std::uint32_t>(palette.paletteCount);
  if (!fits) {
    info.fileLength = 0;
    return BmpPlanResult::DoesNotFit;
  }

  if (info.os2) {
    // The OS/2 header has no compression field, and its height is written without the sign that
    // marks top-down rows.
    if (choice.compress || compression != BmpCompression::None || info.flip || choice.topDown) {
      info.fileLength = 0;
      return BmpPlanResult::DoesNotFit;
    }
    info.headerSize = kBmpFileHeaderBytes + kBmpOs2InfoBytes;
    if (info.bitCount != 1 && info.bitCount != 4 && info.bitCount != 8 && info.bitCount != 24) {
      return BmpPlanResult::CannotHold;
    }
    // The headers, then a full palette of three-byte entries.
    info.bitsOffset = info.headerSize + kBmpOs2PaletteEntryBytes * FullBmpPalette(info.bitCount);
  } else {
    const bool bitFields = compression == BmpCompression::BitFields;
    info.headerSize = kBmpFileHeaderBytes + (bitFields ? kBmpMaskedInfoBytes : kBmpWindowsInfoBytes);
    if (!IsBmpBitCount(info.bitCount)) return BmpPlanResult::CannotHold;
    // Only indexed images have a count; the others take the full size for the bit count. Eleven
    // entries after a 54-byte header put the bits at 54 + 4 * 11 = 98.
    const std::uint32_t entries =
        palette.paletteCount != 0 ? static_cast<std::uint32_t>(palette.paletteCount) : FullBmpPalette(info.bitCount);
    info.bitsOffset = info.headerSize + kBmpWindowsPaletteEntryBytes * entries;
  }
  const bool runLength = IsRunLength(compression);
  // The length of run-length data follows from the encoded rows, not from the image size, so when
  // writing it the fileLength already in info is left alone. Otherwise it covers headers and
  // palette only.
  if (!(forWrite && runLength)) info.fileLength = info.bitsOffset;
  fileRowBytes = static_cast<std::uint32_t>(BmpRowBytes(static_cast<std::uint32_t>(info.width), info.bitCount));
  return BmpPlanResult::Fits;
}

std::vector<std::uint8_t> EncodeBmpHeaders(const BmpHeaderInfo& info, bool topDown, abi::ImageMode mode,
                                           const ColourTables& tables, std::int16_t paletteCount) {
  const bool os2 = info.os2;
  const bool bitFields = info.compression == BmpCompression::BitFields;
  ByteWriter out;
  out.U8('B');
  out.U8('M');
  out.U32(static_cast<std::uint32_t>(info.fileLength));
  out.U16(0);
  out.U16(0);
  out.U32(info.bitsOffset);
  out.U32(os2 ? kBmpOs2InfoBytes : bitFields ? kBmpMaskedInfoBytes : kBmpWindowsInfoBytes);
  if (os2) {
    out.U16(static_cast<std::uint16_t>(info.width));
    out.U16(static_cast<std::uint16_t>(info.height));
    out.U16(1);
    out.U16(info.bitCount);
    if (info.bitCount <= 8) {
      if (mode == abi::ImageMode::Indexed) {
        PutTableEntries(out, tables, info.bitCount == 4 ? 16 : 256, true);
      } else {
        PutGreyRamp(out, info.bitCount, true);
      }
    }
    return {out.bytes().begin(), out.bytes().end()};
  }

  const bool fullPalette = static_cast<std::uint32_t>(paletteCount) == FullBmpPalette(info.bitCount);
  // 0 stands for the full palette of the bit count: at 4 bits, 16 entries are written as 0 and 11
  // as 11.
  const std::uint32_t coloursField = fullPalette || mode == abi::ImageMode::Grey ? 0 : info.coloursUsed;
  out.U32(static_cast<std::uint32_t>(info.width));
  out.U32(static_cast<std::uint32_t>(topDown ? -info.height : info.height));
  out.U16(1);
  out.U16(info.bitCount);
  out.U32(static_cast<std::uint32_t>(info.compression));
  out.U32(static_cast<std::uint32_t>(info.fileLength - info.bitsOffset));
  out.U32(static_cast<std::uint32_t>(info.xPelsPerMeter));
  out.U32(static_cast<std::uint32_t>(info.yPelsPerMeter));
  out.U32(coloursField);
  out.U32(coloursField);
  if (bitFields) {
    for (const std::uint32_t mask : info.masks) out.U32(mask);
  }
  // coloursUsed, not the header field, picks the branch: the field is also 0 for a full indexed
  // palette, whose own entries must still be written.
  if (info.coloursUsed == 0) {
    if (info.bitCount <= 8) PutGreyRamp(out, info.bitCount, false);
  } else {
    PutTableEntries(out, tables, static_cast<int>(std::min<std::uint32_t>(info.coloursUsed, 256)), false);
  }
  return {out.bytes().begin(), out.bytes().end()};
}

}  // namespace Project
