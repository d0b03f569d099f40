/*
 * Tests the steps beneath the entry point: reading a header and palette, planning the ones to
 * write, and scaling channels to and from packed pixels. WindowsFile builds a small file that
 * parses as it stands; a test alters some fields or patches the built bytes, and Parse hands the
 * result to ParseBmpHeader. The planning tests need no file and work from image facts and colour
 * tables. Expected offsets follow from 14 bytes of file header, the info header, the masks and the
 * palette.
 */
#include "formats/bmp/bmp_header.h"

#include <gtest/gtest.h>

#include "abi/image_mode.h"
#include "formats/bmp/bmp_rows.h"
#include "formats/bmp/bmp_write_plan.h"

namespace Project {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of value, lowest first: 0x0102 in two bytes becomes 02 01.
void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The fields are written as given, with no check that they agree, so a test can make a
// contradictory file. The defaults describe 3 by 2 pixels at 8 bits with 256 palette entries.
struct WindowsFile {
  std::int32_t width = 3, height = 2;
  std::uint16_t bitCount = 8;
  // A bitsOffset of 0 means that Build works it out.
  std::uint32_t compression = 0, coloursUsed = 0, infoBytes = 40, bitsOffset = 0, pelsPerMeter = 2835;
  std::vector<std::uint32_t> masks;
  int paletteEntries = -1;  // -1: as the bit count implies

  Bytes Build() const {
    Bytes out = {'B', 'M'};
    Put(out, 0, 4);
    Put(out, 0, 4);
    const int entries = paletteEntries >= 0 ? paletteEntries : bitCount <= 8 ? 1 << bitCount : 0;
    // Masks after a 40-byte header lie outside it and masks in a longer one lie inside, hence the
    // larger of the two sizes. The defaults give 14 + 40 + 4 * 256 = 1078.
    const std::uint32_t offset =
        bitsOffset ? bitsOffset : 14 + std::max<std::uint32_t>(infoBytes, 40 + 4 * masks.size()) + 4 * entries;
    Put(out, offset, 4);
    Put(out, infoBytes, 4);
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, bitCount, 2);
    Put(out, compression, 4);
    Put(out, 0, 4);
    Put(out, pelsPerMeter, 4);
    Put(out, pelsPerMeter, 4);
    Put(out, coloursUsed, 4);
    Put(out, 0, 4);
    for (const auto mask : masks) Put(out, mask, 4);
    out.resize(std::max<std::size_t>(out.size(), 14 + infoBytes), 0);
    for (int i = 0; i < entries; ++i) Put(out, 0x00010203u * static_cast<std::uint32_t>(i), 4);
    // The length follows from the offset, also when that is given: with 54, two rows of 4 bytes
    // end the file at 62, inside the palette.
    out.resize(offset + BmpRowBytes(width, bitCount) * std::abs(height), 0x44);
    return out;
  }
};

// The parser gets only the first bytes but the full size, as it must judge the pixel offset
// against the whole file.
FormatResult Parse(const Bytes& file, BmpHeaderInfo& info) {
  const std::size_t prefix = std::min(file.size(), kBmpLongestHeaderPrefix);
  return ParseBmpHeader(std::span(file).first(prefix), static_cast<std::int64_t>(file.size()), info);
}

TEST(BmpHeader, ParsesWindowsAndOs2Headers) {
  BmpHeaderInfo info{};
  WindowsFile plain;
  plain.coloursUsed = 16;
  plain.paletteEntries = 16;
  plain.bitsOffset = 54;  // forgets the palette
  ASSERT_EQ(Parse(plain.Build(), info), kNoError);
  // The offset of 54 is raised to the end of the palette: 14 + 40 + 16 * 4.
  EXPECT_EQ(info.bitsOffset, 118u);
  EXPECT_EQ(info.coloursUsed, 16u);
  EXPECT_EQ(info.headerSize, 54u);

  WindowsFile fields;  // a 52-byte header: its masks follow the 40 bytes of fields
  fields.bitCount = 16;
  fields.compression = 3;
  fields.infoBytes = 52;
  fields.masks = {0xF800, 0x7E0, 0x1F};
  ASSERT_EQ(Parse(fields.Build(), info), kNoError);
  EXPECT_EQ(info.masks[0], 0xF800u);
  EXPECT_EQ(info.masks[2], 0x1Fu);
  EXPECT_EQ(info.masks[3], 0u);

  WindowsFile flipped;
  flipped.height = -10;
  ASSERT_EQ(Parse(flipped.Build(), info), kNoError);
  EXPECT_EQ(info.height, -10);

  // A 12-byte header with 16-bit width 5 and height 1, one plane and one bit. The pixels start at
  // 32, after 26 bytes of headers and two palette entries of three bytes.
  Bytes os2 = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 12, 0, 0, 0, 5, 0, 1, 0, 1, 0, 1, 0};
  Bytes palette = {0, 0, 0, 255, 255, 255};
  os2.insert(os2.end(), palette.begin(), palette.end());
  os2.resize(32 + 4, 0);
  ASSERT_EQ(Parse(os2, info), kNoError);
  EXPECT_TRUE(info.os2);
  EXPECT_EQ(info.width, 5);
  EXPECT_EQ(info.coloursUsed, 2u);
  ColourTables tables;
  ReadBmpPalette(std::span(os2).subspan(26, BmpPaletteBytes(info)), info, tables);
  EXPECT_EQ(tables.red[1], 255);
  EXPECT_EQ(tables.red[2], 255) << "the rest follows a light last entry";
}

TEST(BmpHeader, RefusesWhatItCannotRead) {
  struct Case {
    const char* name;
    Bytes file;
    FormatResult result;
  };
  auto with = [](auto change) {
    WindowsFile file;
    change(file);
    return file.Build();
  };
  Bytes noSignature = with([](WindowsFile&) {});
  noSignature[1] = 'A';
  Bytes offsetBeyond = with([](WindowsFile&) {});
  // The offset 1078 is 0x436, and its low byte changed makes it 0x4FF, or 1279, past the 1086
  // bytes of the file.
  offsetBeyond[10] = 0xFF;
  const Case cases[] = {
      {"17 bytes", Bytes(17, 'B'), kCannotReadFile},
      {"no signature", noSignature, kCannotReadFile},
      {"offset beyond the end", offsetBeyond, kCannotReadFile},
      {"too wide", with([](WindowsFile& f) { f.width = 30001; }), kCannotReadFile},
      {"too tall upwards", with([](WindowsFile& f) { f.height = -30001; }), kCannotReadFile},
      {"height 0", with([](WindowsFile& f) { f.height = 0; }), kCannotReadFile},
      {"bit count 2", with([](WindowsFile& f) { f.bitCount = 2; }), kCannotReadFile},
      {"bit count 0 with colours", with([](WindowsFile& f) { f.bitCount = 0, f.coloursUsed = 4; }), kNotSupported},
      {"rle4 at 8 bits", with([](WindowsFile& f) { f.compression = 2; }), kNotSupported},
      {"bit fields at 4 bits", with([](WindowsFile& f) { f.bitCount = 4, f.compression = 3; }), kNotSupported},
      {"run lengths at 24 bits", with([](WindowsFile& f) { f.bitCount = 24, f.compression = 4; }), kNotSupported},
      {"bit fields at 24 bits", with([](WindowsFile& f) { f.bitCount = 24, f.compression = 3; }), kNotSupported},
      {"alpha bit fields at 32 bits", with([](WindowsFile& f) { f.bitCount = 32, f.compression = 6; }), kNotSupported},
      {"alpha bit fields at 16 bits", with([](WindowsFile& f) { f.bitCount = 16, f.compression = 6; }), kNotSupported},
      {"rle8 at 32 bits", with([](WindowsFile& f) { f.bitCount = 32, f.compression = 1; }), kNotSupported},
      {"rle8 at 1 bit", with([](WindowsFile& f) { f.bitCount = 1, f.compression = 1; }), kNotSupported},
  };
  for (const auto& c : cases) {
    BmpHeaderInfo info{};
    EXPECT_EQ(Parse(c.file, info), c.result) << c.name;
  }
}

TEST(BmpHeader, AHeaderCutAtAnyLengthIsRefused) {
  WindowsFile fields;
  fields.bitCount = 32;
  fields.compression = 3;
  fields.infoBytes = 56;
  fields.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  const Bytes whole = fields.Build();
  for (std::size_t length = 0; length < kBmpLongestHeaderPrefix; ++length) {
    Bytes cut(whole.begin(), whole.begin() + length);
    // The built offset is 70. Left alone it would point past the cut and be refused as
    // kCannotReadFile, hiding the kEndOfFile that a short header must give.
    if (cut.size() > 10) cut[10] = std::min(cut[10], static_cast<std::uint8_t>(length));  // the pixels lie inside
    BmpHeaderInfo info{};
    const FormatResult result = Parse(cut, info);
    // 18 bytes are the 14 of the file header and the size field of the info header; with fewer the
    // kind of header is not known.
    EXPECT_EQ(result, length < 18 ? kCannotReadFile : kEndOfFile) << length;
  }
}

TEST(BmpHeader, ResolutionIsRoundedToAnEighthDotPerInch) {
  EXPECT_EQ(ResolutionFromPelsPerMeter(2835), 4'718'592);  // 72.0
  EXPECT_EQ(ResolutionFromPelsPerMeter(0), std::nullopt);
  EXPECT_EQ(ResolutionFromPelsPerMeter(-5), std::nullopt);
  EXPECT_EQ(ResolutionFromPelsPerMeter(2'000'000), std::nullopt) << "beyond a positive 16.16 value";
  // 72 dots per inch are 2834.6 per metre and the fraction is cut, so a resolution read from 2835
  // is written back as 2834.
  EXPECT_EQ(PelsPerMeterFromResolution(72 << 16), 2834);
}

TEST(BmpHeader, PaletteKeepsTheEntriesInUse) {
  ColourTables tables;
  // The | 1 keeps each entry from being black, so the only black ones are those set below.
  for (int i = 0; i < 256; ++i) tables.red[i] = tables.green[i] = tables.blue[i] = static_cast<std::uint8_t>(i | 1);
  for (int i = 206; i < 256; ++i) tables.red[i] = tables.green[i] = tables.blue[i] = 0;
  tables.red[3] = tables.green[3] = tables.blue[3] = 0;
  // image points to tables, so the changes made further down reach the later plans through it.
  BmpImageFacts image{abi::ImageMode::Indexed, 1, 1, 72 << 16, 72 << 16, &tables};
  BmpPaletteUse use = PlanBmpPalette(image);
  EXPECT_EQ(use.paletteCount, 206);
  EXPECT_EQ(use.blackIndex, 3);
  Bytes row = {2, 205, 206, 255};
  ReplaceDroppedIndexes(row, use);
  EXPECT_EQ(row, (Bytes{2, 205, 3, 3})) << "dropped black entries become the kept black one";

  // One coloured entry at the end keeps all before it, black or not.
  tables.red[255] = 10, tables.green[255] = 20, tables.blue[255] = 30;
  EXPECT_EQ(PlanBmpPalette(image).paletteCount, 256);

  tables = {};
  use = PlanBmpPalette(image);
  EXPECT_EQ(use.paletteCount, 1) << "all black";
  row = {0, 9, 255};
  ReplaceDroppedIndexes(row, use);
  EXPECT_EQ(row, (Bytes{0, 0, 0}));
}

TEST(BmpHeader, PlanChecksTheOptionsAgainstTheImage) {
  ColourTables tables;
  // The ramp leaves entry 255 coloured, so indexed images use 256 entries, too many for 4 bits.
  for (int i = 0; i < 256; ++i) tables.red[i] = static_cast<std::uint8_t>(i);
  struct Case {
    const char* name;
    abi::ImageMode mode;
    std::uint16_t bitCount;
    BmpCompression compression;
    bool os2, flip;
    BmpPlanResult result;
    std::uint32_t bitsOffset;
  };
  // Among the offsets, 70 is 54 plus four masks, 118 is 54 plus 16 entries of 4 bytes, 62 is 54
  // plus 2 entries, and OS/2 has 26 plus 16 entries of 3, or 74. Cases that do not fit carry a 0
  // that is not compared.
  const Case cases[] = {
      {"rgb at 24", abi::ImageMode::RGB, 24, BmpCompression::None, false, false, BmpPlanResult::Fits, 54},
      {"rgb at 8", abi::ImageMode::RGB, 8, BmpCompression::None, false, false, BmpPlanResult::DoesNotFit, 0},
      {"rgb bit fields", abi::ImageMode::RGB, 16, BmpCompression::BitFields, false, false, BmpPlanResult::Fits, 70},
      {"grey rle4", abi::ImageMode::Grey, 4, BmpCompression::Rle4, false, false, BmpPlanResult::Fits, 118},
      {"grey rle8 at 4", abi::ImageMode::Grey, 4, BmpCompression::Rle8, false, false, BmpPlanResult::DoesNotFit, 0},
      {"256 colours at 4", abi::ImageMode::Indexed, 4, BmpCompression::None, false, false, BmpPlanResult::DoesNotFit,
       0},
      {"indexed at 8", abi::ImageMode::Indexed, 8, BmpCompression::None, false, false, BmpPlanResult::Fits, 1078},
      {"bitmap", abi::ImageMode::Bitmap, 1, BmpCompression::None, false, false, BmpPlanResult::Fits, 62},
      {"os2 grey at 4", abi::ImageMode::Grey, 4, BmpCompression::None, true, false, BmpPlanResult::Fits, 74},
      {"os2 flipped", abi::ImageMode::RGB, 24, BmpCompression::None, true, true, BmpPlanResult::DoesNotFit, 0},
      {"os2 at 32", abi::ImageMode::RGB, 32, BmpCompression::None, true, false, BmpPlanResult::CannotHold, 0},
      {"lab", abi::ImageMode::Lab, 24, BmpCompression::None, false, false, BmpPlanResult::CannotHold, 0},
      {"rgb of 16-bit channels", abi::ImageMode::RGB16, 24, BmpCompression::None, false, false,
       BmpPlanResult::CannotHold, 0},
  };
  for (const auto& c : cases) {
    BmpHeaderInfo info{};
    info.bitCount = c.bitCount;
    info.compression = c.compression;
    info.os2 = c.os2;
    info.flip = c.flip;
    BmpPaletteUse palette;
    std::uint32_t rowBytes = 0;
    const BmpImageFacts image{c.mode, 2, 3, 72 << 16, 72 << 16, &tables};
    EXPECT_EQ(PlanBmpHeader(image, {false, c.flip}, false, info, palette, rowBytes), c.result) << c.name;
    if (c.result == BmpPlanResult::Fits) {
      EXPECT_EQ(info.bitsOffset, c.bitsOffset) << c.name;
    }
  }
}

TEST(BmpRows, ChannelsScaleBothWays) {
  const BmpLayout* x565 = FindBmpLayoutByScriptValue(abi::MakeFourCC("x565"));
  ASSERT_NE(x565, nullptr);
  const BmpChannelEncoder encoder(x565->channels);
  const Bytes host = {255, 255, 255, 128, 128, 128};  // blue, green, red
  Bytes file(4);
  encoder.EncodeRow(host, 3, 2, 2, file);
  // 128 becomes 16 of 31 in blue and red and 32 of 63 in green, which pack to 0x8410, stored low
  // byte first.
  EXPECT_EQ(file, (Bytes{0xFF, 0xFF, 0x10, 0x84}));

  // Masks wider than 24 bits scale without overflow; a missing alpha mask gives 0.
  const std::uint32_t wide[4] = {0xFFFFFFFF, 0, 0, 0};
  // Only red has a mask, spanning all 32 bits; the output order is blue, green, red, alpha.
  const BmpChannelDecoder decoder(ChannelsFromMasks(wide));
  Bytes out(4);
  decoder.DecodeRow(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, 4, 1, out);
  EXPECT_EQ(out, (Bytes{0, 0, 255, 0}));
  decoder.DecodeRow(Bytes{0, 0, 0, 0x80}, 4, 1, out);
  // 0x80000000 is just over half of the mask, 127.5 of 255, and rounds up.
  EXPECT_EQ(out[2], 128);
}

}  // namespace
}  // namespace Project
