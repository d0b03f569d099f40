/*
 * Tests the run-length codes row by row, each way on its own against fixed bytes and then both
 * together on random rows. Decode and Encode act as the caller that owns the state: they move
 * state.row on after each row, and Encode also appends the end of bitmap. One decoder state has to
 * pass through all rows of an image, since a delta or an end of bitmap can settle rows still to
 * come.
 */
#include "formats/bmp/bmp_rle.h"

#include <gtest/gtest.h>

#include <random>

namespace Project {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps a reference, so the codes must outlive it; at counts the bytes taken.
struct SpanSource {
  const Bytes& bytes;
  std::size_t at = 0;
  FormatResult Next(std::uint8_t& value) {
    if (at >= bytes.size()) return kEndOfFile;
    value = bytes[at++];
    return kNoError;
  }
};

std::vector<Bytes> Decode(BmpRleKind kind, const Bytes& codes, int rows, int rowBytes, std::size_t* used = nullptr) {
  SpanSource in{codes};
  BmpRleDecoderState state;
  std::vector<Bytes> image;
  for (int r = 0; r < rows; ++r) {
    // The 0xEE fill shows pixels the decoder fails to set, as the expected rows hold zeros there.
    Bytes row(rowBytes, 0xEE);
    EXPECT_EQ(DecodeBmpRleRow(in, kind, state, row), kNoError);
    image.push_back(row);
    state.row += 1;
    state.x = 0;
  }
  if (used) *used = in.at;
  return image;
}

Bytes Encode(BmpRleKind kind, const std::vector<Bytes>& rows) {
  BmpRleEncoderState state;
  Bytes out;
  for (const auto& row : rows) {
    EncodeBmpRleRow(kind, row, state, out);
    state.row += 1;
  }
  out.insert(out.end(), std::begin(kBmpRleEndOfBitmap), std::end(kBmpRleEndOfBitmap));
  return out;
}

TEST(BmpRle, DecodesTheCodesOfTheFormat) {
  struct Case {
    const char* name;
    BmpRleKind kind;
    Bytes codes;
    std::vector<Bytes> rows;  // width 8
  };
  const Bytes zero(8, 0);
  // In the first case 0 2 5 0 moves five pixels right and no row down, then 2 7 sets two sevens.
  // An absolute stretch is padded to an even number of bytes: five 4-bit pixels take three bytes
  // and a zero.
  const Case cases[] = {
      {"delta in the row", BmpRleKind::Rle8, {0, 2, 5, 0, 2, 7, 0, 1}, {{0, 0, 0, 0, 0, 7, 7, 0}, zero, zero}},
      {"delta over rows", BmpRleKind::Rle8, {0, 2, 3, 2, 1, 4, 0, 1}, {zero, zero, {0, 0, 0, 4, 0, 0, 0, 0}}},
      {"end of bitmap first", BmpRleKind::Rle8, {0, 1, 5, 5}, {zero, zero, zero}},
      {"end of line",
       BmpRleKind::Rle8,
       {2, 9, 0, 0, 1, 3, 0, 1},
       {{9, 9, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}, zero}},
      {"absolute with pad", BmpRleKind::Rle8, {0, 3, 1, 2, 3, 0, 1, 8, 0, 1}, {{1, 2, 3, 8, 0, 0, 0, 0}, zero, zero}},
      {"runs cut at the row end", BmpRleKind::Rle8, {10, 6, 0, 0, 0, 1}, {Bytes(8, 6), zero, zero}},
      {"data ends early", BmpRleKind::Rle8, {3, 5, 0}, {{5, 5, 5, 0, 0, 0, 0, 0}, zero, zero}},
      {"rle4 run", BmpRleKind::Rle4, {5, 0x12, 0, 1}, {{1, 2, 1, 2, 1, 0, 0, 0}, zero, zero}},
      {"rle4 absolute",
       BmpRleKind::Rle4,
       {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x90, 0, 1},
       {{1, 2, 3, 4, 5, 9, 0, 0}, zero, zero}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.kind, c.codes, 3, 8), c.rows) << c.name;
}

TEST(BmpRle, EncodesAsTheFormatExpects) {
  struct Case {
    const char* name;
    BmpRleKind kind;
    std::vector<Bytes> rows;
    Bytes codes;
  };
  // In the first case the five leading zeros become a delta, but the zeros after a row's last
  // pixel are not written. Further down, five equal pixels after a literal are coded as a run,
  // while four at the row end stay in the literal.
  const Case cases[] = {
      {"delta then a row start",
       BmpRleKind::Rle8,
       {{0, 0, 0, 0, 0, 9}, {9, 0, 0, 0, 0, 0}},
       {0, 2, 5, 0, 1, 9, 0, 0, 1, 9, 0, 1}},
      {"literal before a run", BmpRleKind::Rle8, {{1, 2, 3, 4, 5, 5, 5, 5, 5}}, {0, 4, 1, 2, 3, 4, 5, 5, 0, 1}},
      {"the search stops short of the end",
       BmpRleKind::Rle8,
       {{1, 2, 3, 4, 5, 5, 5, 5}},
       {0, 8, 1, 2, 3, 4, 5, 5, 5, 5, 0, 1}},
      {"a blank row between", BmpRleKind::Rle8, {{7}, {0}, {7}}, {1, 7, 0, 0, 0, 0, 1, 7, 0, 1}},
      // The last pixel of an odd stretch at the row end is kept: a zero nibble pads it and the count is one less.
      {"rle4 odd end", BmpRleKind::Rle4, {{0, 0, 0, 0, 0, 9}}, {0, 2, 5, 0, 1, 0x90, 0, 1}},
      {"rle4 odd row", BmpRleKind::Rle4, {{7, 7, 7}}, {2, 0x77, 1, 0x70, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Encode(c.kind, c.rows), c.codes) << c.name;
  Bytes runs = Encode(BmpRleKind::Rle8, {Bytes(300, 4)});
  // A count is one byte, so 300 equal pixels split into 255 and 45.
  EXPECT_EQ(runs, (Bytes{255, 4, 45, 4, 0, 1}));
}

// Whatever the encoder writes, the decoder reads back: sparse rows, long literals, runs across the code limits.
TEST(BmpRle, RoundTripsEveryKindOfRow) {
  // The fixed seed gives the same rows in each run, so a failure can be repeated.
  std::mt19937 random(6);
  for (const auto kind : {BmpRleKind::Rle8, BmpRleKind::Rle4}) {
    const std::uint8_t levels = kind == BmpRleKind::Rle8 ? 255 : 15;
    for (const int width : {1, 2, 3, 5, 6, 7, 64, 65, 300, 1200}) {
      std::vector<Bytes> rows;
      for (int r = 0; r < 12; ++r) {
        Bytes row(width, 0);
        const int style = r % 4;
        for (int x = 0; x < width; ++x) {
          const unsigned roll = random();
          if (style == 1) row[x] = static_cast<std::uint8_t>(roll % (levels + 1));  // noise
          if (style == 2) row[x] = static_cast<std::uint8_t>((x / (1 + roll % 9 == 0 ? 1 : 7)) % (levels + 1));
          // 1 + roll % levels never gives 0, the background of this style.
          if (style == 3 && roll % 11 == 0) row[x] = static_cast<std::uint8_t>(1 + roll % levels);  // sparse
        }
        rows.push_back(row);
      }
      const int rowBytes = (width + 3) / 4 * 4;
      std::size_t used = 0;
      const Bytes codes = Encode(kind, rows);
      auto decoded = Decode(kind, codes, 12, rowBytes, &used);
      // The last row must take the end of bitmap too, or bytes would be left over.
      EXPECT_EQ(used, codes.size());
      for (auto& row : decoded) row.resize(width);
      for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(decoded[r], rows[r]) << (kind == BmpRleKind::Rle8 ? "rle8 " : "rle4 ") << width << " row " << r;
      }
    }
  }
}

}  // namespace
}  // namespace Project
