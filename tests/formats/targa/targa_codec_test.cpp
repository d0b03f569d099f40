/*
 * Tests the parts of the Targa codec on byte vectors, without a file or a host: run-length packing
 * and decoding, pixel conversion both ways, and the header, colour map and footer. SpanSource
 * plays the file for the decoder, and its position shows how much was consumed. Packing works on
 * one row at a time, whereas the decoder keeps state between rows, so a decoder and its source
 * have to be used together from the first row to the last.
 */
#include <gtest/gtest.h>

#include "formats/targa/targa_header.h"
#include "formats/targa/targa_pixels.h"
#include "formats/targa/targa_rle.h"

namespace Project {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds a reference, so the bytes must outlive the source.
struct SpanSource {
  const Bytes& bytes;
  std::size_t at = 0;
  FormatResult Next(std::uint8_t& value) {
    if (at >= bytes.size()) return kCannotReadFile;
    value = bytes[at++];
    return kNoError;
  }
  FormatResult Take(std::span<std::uint8_t> into) {
    // at never passes the size, so the subtraction cannot wrap. A request that is too long takes
    // nothing and leaves the position where it was.
    if (bytes.size() - at < into.size()) return kCannotReadFile;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), into.size(), into.begin());
    at += into.size();
    return kNoError;
  }
};

TEST(TargaRle, PacksAsTheFormatExpects) {
  struct Case {
    Bytes row;
    int bytesPerPixel;
    Bytes packed;
  };
  // The low seven bits of a packet's first byte are its pixel count less one, and the high bit
  // marks a run. 200 equal pixels become 0xFF (a run of 128) and 0xC7 (a run of 72). A raw stretch
  // at the end of a row leaves its last pixel to a packet of its own, and pixels are compared
  // whole: 1 2 3 and 1 2 4 make no run.
  const Case cases[] = {
      {{1, 2, 3}, 1, {0x01, 1, 2, 0x00, 3}},
      {{1, 2, 3, 4}, 1, {0x02, 1, 2, 3, 0x00, 4}},
      {{5, 5}, 1, {0x81, 5}},
      {{1, 2, 2, 2, 3}, 1, {0x00, 1, 0x82, 2, 0x00, 3}},
      {Bytes(200, 7), 1, {0xFF, 7, 0xC7, 7}},
      {{9}, 1, {0x00, 9}},
      {{1, 2, 3, 1, 2, 3}, 3, {0x81, 1, 2, 3}},
      {{1, 2, 3, 1, 2, 4}, 3, {0x00, 1, 2, 3, 0x00, 1, 2, 4}},
  };
  Bytes out;
  for (const auto& c : cases) {
    // out still holds the previous case's bytes, so the packer has to replace its contents, not
    // append to them.
    PackTargaRow(c.row, c.bytesPerPixel, out);
    EXPECT_EQ(out, c.packed) << c.row.size() << " pixels";
  }
}

TEST(TargaRle, DecodesPacketsAcrossRowsAndRoundTrips) {
  // A run of 5 starting 2 pixels before the end of a 4-pixel row puts 3 pixels into the next row.
  const Bytes codes = {0x01, 1, 2, 0x84, 7, 0x00, 9};
  SpanSource in{codes};
  // The arguments are bytes per row and bytes per pixel. The rest of a packet that crosses a row
  // end lives in the decoder, so a new one for the second row would lose three pixels.
  TargaRleDecoder decoder(4, 1);
  Bytes row(4);
  ASSERT_EQ(decoder.DecodeRow(in, row), kNoError);
  EXPECT_EQ(row, (Bytes{1, 2, 7, 7}));
  ASSERT_EQ(decoder.DecodeRow(in, row), kNoError);
  EXPECT_EQ(row, (Bytes{7, 7, 7, 9}));
  EXPECT_EQ(decoder.DecodeRow(in, row), kCannotReadFile) << "the data ran out";

  for (const int bytesPerPixel : {1, 2, 3, 4}) {
    for (const int width : {1, 2, 3, 64, 65, 300}) {
      Bytes packedAll;
      std::vector<Bytes> rows;
      for (int r = 0; r < 6; ++r) {
        Bytes pixels(static_cast<std::size_t>(width * bytesPerPixel));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
          // Odd rows hold runs of three equal pixels. In even rows the bytes step by 2 modulo 7,
          // so neighbouring pixels differ at all four pixel sizes, and 300 of them need more than
          // one raw packet of at most 128.
          pixels[i] = static_cast<std::uint8_t>(r % 2 ? (i / (bytesPerPixel * 3)) : (i * 37 + r) % 7);
        }
        Bytes packed;
        PackTargaRow(pixels, bytesPerPixel, packed);
        packedAll.insert(packedAll.end(), packed.begin(), packed.end());
        rows.push_back(pixels);
      }
      SpanSource source{packedAll};
      TargaRleDecoder back(static_cast<std::size_t>(width * bytesPerPixel), bytesPerPixel);
      for (const auto& expected : rows) {
        Bytes got(expected.size());
        ASSERT_EQ(back.DecodeRow(source, got), kNoError);
        EXPECT_EQ(got, expected) << bytesPerPixel << " x " << width;
      }
      // Nothing may be left over: the decoder has to use up every packed byte.
      EXPECT_EQ(source.at, packedAll.size());
    }
  }
}

TEST(TargaPixels, SixteenBitPixelsWidenAndNarrow) {
  struct Case {
    std::uint16_t pixel;
    Bytes rgb;
  };
  // Five bits widen to the full range: 1 becomes 8 and 31 becomes 255. 0x8000 has just the top bit
  // set, which belongs to no colour, so it reads as black.
  const Case cases[] = {{0x7FFF, {255, 255, 255}}, {0x0421, {8, 8, 8}}, {0x8000, {0, 0, 0}}, {0x7C00, {255, 0, 0}}};
  for (const auto& c : cases) {
    Bytes host(3);
    ConvertTargaRowForHost(Bytes{static_cast<std::uint8_t>(c.pixel), static_cast<std::uint8_t>(c.pixel >> 8)}, 16,
                           false, false, host);
    EXPECT_EQ(host, c.rgb) << std::hex << c.pixel;
  }
  Bytes file(2);
  // Narrowing drops the low three bits: 255, 128 and 7 become 31, 16 and 0. Packed, that is 0x7C00
  // + 0x0200 = 0x7E00, stored low byte first.
  PlanarTo555(Bytes{255, 128, 7}, 1, file);
  EXPECT_EQ(file, (Bytes{0x00, 0x7E}));
}

TEST(TargaPixels, RowsMirrorAndIndexesComplement) {
  Bytes host(6);
  // The pixels change places, but the three bytes within each keep their order.
  ConvertTargaRowForHost(Bytes{1, 2, 3, 4, 5, 6}, 24, false, true, host);
  EXPECT_EQ(host, (Bytes{4, 5, 6, 1, 2, 3}));
  Bytes indexes(2);
  ConvertTargaRowForHost(Bytes{0, 200}, 8, true, false, indexes);
  EXPECT_EQ(indexes, (Bytes{255, 55}));
  Bytes bgra(8);
  // Three planes of two pixels are interleaved, and the missing fourth plane is filled with 255.
  PlanarToBgra(Bytes{10, 11, 20, 21, 30, 31}, 2, bgra);
  EXPECT_EQ(bgra, (Bytes{30, 20, 10, 255, 31, 21, 11, 255}));
}

TEST(TargaHeader, ColourMapIsStoredReversed) {
  TargaHeader header{};
  header.colourMapType = 1;
  header.colourMapFirst = 2;
  header.colourMapLength = 3;
  header.colourMapEntrySize = 24;
  ColourTables tables;
  // Entries are stored blue, green, red, and entry i lands at 255 - i. The map starts at 2, so its
  // first entry, red, goes to 253.
  ASSERT_EQ(ReadTargaColourMap(Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0}, header, tables), kNoError);
  EXPECT_EQ(tables.red[253], 255);
  EXPECT_EQ(tables.green[252], 255);
  EXPECT_EQ(tables.blue[251], 255);
  EXPECT_EQ(ReadTargaColourMap(Bytes{0, 0, 255}, header, tables), kCannotReadFile) << "cut short";
  header.colourMapFirst = 256;
  EXPECT_EQ(ReadTargaColourMap(Bytes(9, 0), header, tables), kCannotReadFile);
  header.colourMapFirst = 0;
  header.colourMapEntrySize = 8;
  EXPECT_EQ(ReadTargaColourMap(Bytes(9, 0), header, tables), kCannotReadFile);
}

TEST(TargaHeader, HeaderAndFooterAreChecked) {
  TargaHeader header{};
  Bytes bytes = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 2, 0, 24, 0};
  EXPECT_EQ(ParseTargaHeader(bytes, header), kCannotReadFile) << "width beyond 32767";
  bytes[13] = 0x01;
  EXPECT_EQ(ParseTargaHeader(bytes, header), kNoError);
  EXPECT_EQ(header.width, 256);
  EXPECT_EQ(EncodeTargaHeader(header), bytes);
  for (const std::uint8_t type : {0, 4, 8, 12}) {
    bytes[2] = type;
    EXPECT_EQ(ParseTargaHeader(bytes, header), kCannotReadFile) << int{type};
  }
  // The loop left a bad type behind. It is mended so that the next refusal can come from the map
  // type alone.
  bytes[2] = 2;
  bytes[1] = 2;
  EXPECT_EQ(ParseTargaHeader(bytes, header), kCannotReadFile) << "map type 2";
  bytes[1] = 1;
  bytes[6] = 0x80;  // a map length of -32768
  EXPECT_EQ(ParseTargaHeader(bytes, header), kCannotReadFile) << "negative map length";
  bytes[1] = 0;
  EXPECT_EQ(ParseTargaHeader(bytes, header), kNoError) << "the length of an absent map is not looked at";
  bytes[6] = 0;
  EXPECT_EQ(ParseTargaHeader(std::span(bytes).first(17), header), kCannotReadFile);

  TargaFooter footer;
  const Bytes written = EncodeTargaFooter(0, 1234);
  ASSERT_EQ(ParseTargaFooter(written, footer), kNoError);
  EXPECT_TRUE(footer.present);
  EXPECT_EQ(footer.developerOffset, 1234u);
  // The same footer is passed again while present is still true, so the parser has to clear it.
  ASSERT_EQ(ParseTargaFooter(std::span(written).first(22), footer), kNoError);
  EXPECT_FALSE(footer.present) << "a file under 26 bytes has no footer";
  Bytes noDot = written;
  noDot[24] = '!';
  // The signature matches but the dot after it does not: this counts as damage, not as a file
  // without a footer.
  EXPECT_EQ(ParseTargaFooter(noDot, footer), kCannotReadFile);
}

}  // namespace
}  // namespace Project
