/*
 * Feeds byte arrays to ParseLvd and compares the resulting Document, or expects an LvdError.
 * Reading is tested on small files built by TinyGreyFile, whose bytes some cases then patch in
 * place. Writing is tested by sending a MakeDocument result through SerialiseLvd and back, so a
 * mistake made alike in both directions is caught by the few checks on raw bytes. The tests share
 * no state, and their order does not matter.
 */
#include "editor/lvd_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace standin {
namespace {

// A hand-made file: 3 x 2, grey, 8 bits, the header's integers written out byte by byte.
std::vector<uint8_t> TinyGreyFile(uint16_t compression, const std::vector<uint8_t>& data) {
  // The tests patch this header by index, so its layout must not shift: version in bytes 4 to 5,
  // rows in 14 to 17, columns in 18 to 21, compression in 38 to 39. The pixel data starts at byte
  // 40.
  std::vector<uint8_t> file = {'8',
                               'B',
                               'L',
                               'V',
                               0,
                               1,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,  // signature, version, reserved
                               0,
                               1,  // channels
                               0,
                               0,
                               0,
                               2,  // rows
                               0,
                               0,
                               0,
                               3,  // columns
                               0,
                               8,  // bits
                               0,
                               1,  // grey
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,
                               0,  // three empty sections
                               uint8_t(compression >> 8),
                               uint8_t(compression)};
  for (uint8_t byte : data) file.push_back(byte);
  return file;
}

TEST(LvdFile, ReadsRawAndRunLengthRowsToTheSameDocument) {
  // Run-length data opens with one 16-bit byte count per row, here 4 and 2. Code 2 announces 2 + 1
  // = 3 literals; code 0xFE is -2 and repeats the next byte 1 + 2 = 3 times.
  const Document raw = ParseLvd(TinyGreyFile(0, {1, 2, 3, 9, 9, 9}));
  // Row 0: three literals; row 1: one run of three.
  const Document packed = ParseLvd(TinyGreyFile(1, {0, 4, 0, 2, 2, 1, 2, 3, 0xFE, 9}));
  for (const Document* doc : {&raw, &packed}) {
    ASSERT_EQ(doc->width, 3);
    ASSERT_EQ(doc->height, 2);
    EXPECT_EQ(doc->mode, ImageMode::Grey);
    EXPECT_EQ(doc->planes.at(0), (std::vector<uint8_t>{1, 2, 3, 9, 9, 9}));
  }
}

TEST(LvdFile, RefusesDamagedFilesWithoutClaimingTheirMemory) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  auto bigClaim = TinyGreyFile(0, {});
  // The header now promises 30000 x 3 = 90000 samples while nothing follows it.
  bigClaim[14] = 0, bigClaim[15] = 0, bigClaim[16] = 0x75, bigClaim[17] = 0x30;  // 30000 rows, no data
  auto tooTall = TinyGreyFile(0, {1, 2, 3, 9, 9, 9});
  tooTall[16] = 0x75, tooTall[17] = 0x31;  // 30001 rows
  auto badVersion = TinyGreyFile(0, {1, 2, 3, 9, 9, 9});
  badVersion[5] = 2;
  // In "run overshoots" code 3 announces four literals for a row three wide. In "counts beyond the
  // file" row 0 claims 200 packed bytes where two follow the counts.
  const Case cases[] = {
      {"short data", TinyGreyFile(0, {1, 2, 3})},
      {"huge claim", bigClaim},
      {"side above 30000", tooTall},
      {"version", badVersion},
      {"compression 2", TinyGreyFile(2, {1, 2, 3, 9, 9, 9})},
      {"run overshoots", TinyGreyFile(1, {0, 2, 0, 2, 3, 1, 2, 3, 4, 0xFE, 9})},
      {"code -128", TinyGreyFile(1, {0, 2, 0, 2, 0x80, 0, 0xFE, 9})},
      {"counts beyond the file", TinyGreyFile(1, {0, 200, 0, 2, 0xFE, 9})},
      {"truncated header", std::vector<uint8_t>{'8', 'B', 'L', 'V', 0, 1}},
  };
  for (const auto& c : cases) EXPECT_THROW(ParseLvd(c.file), LvdError) << c.what;
}

TEST(LvdFile, RoundTripsEveryDepthWithBigEndianSamples) {
  for (int depth : {1, 8, 16, 32}) {
    Document doc = MakeDocument(depth == 1 ? ImageMode::Bitmap : ImageMode::RGB, depth, 11, 3, depth == 1 ? 0 : 1);
    // The values survive the trip exactly, so planes can be compared with ==. At 8 and 16 bits the
    // largest is 10 * 7 + 2 * 3 + 3 = 79; at 32 bits they are multiples of 0.125 from -0.25 to
    // 1.25, some outside 0 to 1.
    for (int p = 0; p < doc.PlaneCount(); ++p)
      for (int y = 0; y < doc.height; ++y)
        for (int x = 0; x < doc.width; ++x)
          doc.Set(p, x, y, depth == 1 ? (x + y) % 2 : depth == 32 ? (x - y) * 0.125 : (x * 7 + y * 3 + p) % 200);
    const auto bytes = SerialiseLvd(doc);
    const Document back = ParseLvd(bytes);
    EXPECT_EQ(back.depth, depth);
    EXPECT_EQ(back.planes, doc.planes) << depth;
    EXPECT_EQ(back.PlaneCount(), depth == 1 ? 1 : 4);
    if (depth == 16) {
      // The first sample of plane 0 is 0, the second 7: big-endian after a 40-byte header.
      EXPECT_EQ(bytes[40 + 2], 0);
      EXPECT_EQ(bytes[40 + 3], 7);
    }
    // Row 0 holds 0, 1, 0, 1 and so on, which packs to 01010101 = 0x55. Eleven columns also leave
    // the second byte of a row partly filled.
    if (depth == 1) {
      EXPECT_EQ(bytes[40], 0x55) << "rows pack top bit first, 1 = black";
    }
  }
}

TEST(LvdFile, KeepsThePaletteOfIndexedDocuments) {
  Document doc = MakeDocument(ImageMode::Indexed, 8, 2, 1);
  // Byte 5 is the red of entry 5, so index 5 expands to red 200 while its green stays at the 5
  // that MakeDocument gave it.
  doc.palette[5] = 200;
  doc.planes[0] = {5, 0};
  const Document back = ParseLvd(SerialiseLvd(doc));
  EXPECT_EQ(back.palette[5], 200);
  Document expanded = back;
  ExpandToGreyOrRGB(expanded);
  EXPECT_EQ(expanded.mode, ImageMode::RGB);
  EXPECT_EQ(expanded.planes[0], (std::vector<uint8_t>{200, 0}));
  EXPECT_EQ(expanded.planes[1], (std::vector<uint8_t>{5, 0}));
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

TEST(LvdFile, EveryTruncationFailsCleanly) {
  Document doc = MakeDocument(ImageMode::Indexed, 8, 5, 3);
  doc.planes[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const auto whole = SerialiseLvd(doc);
  // The longest cut lacks a single byte, so even the last sample must be missed.
  for (size_t length = 0; length < whole.size(); ++length) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
    EXPECT_THROW(ParseLvd(cut), LvdError) << "cut at " << length;
  }
  // Without this check a parser that refused everything would pass.
  EXPECT_EQ(ParseLvd(whole).planes, doc.planes);
}

}  // namespace
}  // namespace standin
