/*
 * Checks the IFF building blocks on plain byte vectors, without files or a host: the ByteRun1 and
 * Maya run-length coders, the sample and depth scaling, and the conversion between planes and
 * chunky pixels. Fixed examples pin the exact packed bytes, while round trips and a bit-by-bit
 * comparison cover many sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "formats/iff/byterun1.h"
#include "formats/iff/ilbm_planes.h"
#include "formats/iff/maya_rle.h"
#include "formats/iff/maya_tiles.h"

namespace Project {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pack(const Bytes& row) {
  // The packer gets only a pointer and cannot see the room behind it, so the buffer is made
  // generously large first and then cut to the returned size.
  Bytes out(row.size() * 2 + 4);
  out.resize(PackByteRun1(row, out.data()));
  return out;
}

Bytes Unpack(const Bytes& packed, std::size_t size, bool& complete) {
  Bytes out(size);
  complete = UnpackByteRun1(packed, out).complete;
  return out;
}

TEST(IffByteRun1, PackerExamples) {
  struct Case {
    Bytes row;
    Bytes packed;
  };
  const Bytes run130(130, 7);
  Bytes packed130 = {0x81, 7, 0x01, 7, 7};  // runs stop at 128
  // A header n from 0 up precedes n + 1 literal bytes; a negative -n repeats the next byte n + 1
  // times, so 0xFE (-2) gives three. The split itself is pinned: one literal of five would also
  // decode to 1 to 5, but would fail here.
  const std::vector<Case> cases = {
      {{9, 9, 9, 9}, {0xFE, 9, 0x00, 9}},
      {{9, 9, 9}, {0x02, 9, 9, 9}},
      {{1, 2, 3, 4, 5}, {0x01, 1, 2, 0x02, 3, 4, 5}},
      {run130, packed130},
      {{4}, {0x00, 4}},
      {{1, 2, 5, 5, 5, 5, 3, 8}, {0x01, 1, 2, 0xFD, 5, 0x01, 3, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pack(c.row), c.packed);
    bool complete = false;
    EXPECT_EQ(Unpack(c.packed, c.row.size(), complete), c.row);
    EXPECT_TRUE(complete);
  }
}

TEST(IffByteRun1, ReaderTakesLongRunsAndStopsShort) {
  bool complete = false;
  EXPECT_EQ(Unpack({0x80, 3}, 129, complete), Bytes(129, 3));  // -128 repeats 129 times
  EXPECT_TRUE(complete);
  Unpack({0x04, 1, 2}, 5, complete);  // a literal cut by the end of the data
  EXPECT_FALSE(complete);
  Unpack({0xFE}, 3, complete);
  EXPECT_FALSE(complete);
  // A packet longer than what is missing is cut to it.
  EXPECT_EQ(Unpack({0xF0, 6}, 4, complete), Bytes(4, 6));
  // Cutting still counts as complete: 0xF0 (-16) offers 17 bytes, of which 4 are taken.
  EXPECT_TRUE(complete);
}

TEST(IffByteRun1, RoundTripsNoisyAndFlatRows) {
  for (std::size_t n : {1u, 2u, 3u, 127u, 128u, 129u, 300u, 1200u}) {
    Bytes row(n);
    // Each stretch of 97 bytes starts with 40 equal ones and goes on with noise, so runs and
    // literals alternate.
    for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<std::uint8_t>(i % 97 < 40 ? 5 : (i * 131) ^ (i >> 2));
    bool complete = false;
    EXPECT_EQ(Unpack(Pack(row), n, complete), row) << n;
    const Bytes packed = Pack(row);
    for (std::size_t i = 0; i < packed.size();) {  // no run header of 0x80
      const auto h = static_cast<std::int8_t>(packed[i]);
      ASSERT_NE(packed[i], 0x80);
      // Steps from header to header: a literal takes its header and h + 1 bytes, a run always two
      // bytes.
      i += h >= 0 ? h + 2 : 2;
    }
  }
}

TEST(IffMayaRle, PacketsStayInsideBytePlanes) {
  Bytes out(512);
  Bytes flat(200, 0x33);
  out.resize(PackMayaPlane(flat, out.data()));
  // Here the high bit marks a run and the low seven bits hold the count less one: 0xC7 is 0x47 + 1
  // = 72 repeats.
  EXPECT_EQ(out, (Bytes{0xFF, 0x33, 0xC7, 0x33}));  // 128 and 72

  Bytes mixed = {1, 2, 3, 3, 3, 4};
  // The resize above left only four bytes, too few for the seven written next.
  out.assign(32, 0);
  out.resize(PackMayaPlane(mixed, out.data()));
  EXPECT_EQ(out, (Bytes{0x01, 1, 2, 0x82, 3, 0x00, 4}));

  // Two planes packed one after the other decode as one stream.
  Bytes a = {7, 7}, b = {8, 9};
  Bytes stream(16);
  std::size_t n = PackMayaPlane(a, stream.data());
  n += PackMayaPlane(b, stream.data() + n);
  stream.resize(n);
  Bytes tile(4);
  EXPECT_TRUE(UnpackMayaTile(stream, tile));
  EXPECT_EQ(tile, (Bytes{7, 7, 8, 9}));
  Bytes bigger(5);
  EXPECT_FALSE(UnpackMayaTile(stream, bigger));
}

TEST(IffMayaTiles, SamplesAndDepths) {
  EXPECT_EQ(HostToFileSample(32768), 65535);
  EXPECT_EQ(HostToFileSample(16384), 32768);
  EXPECT_EQ(HostToFileSample(0), 0);

  DepthRange range;
  // Infinity and NaN must not widen the range, which stays 2 to 6; so 4 lies at 127.5 and rounds
  // to 128.
  for (float z : {2.0f, 6.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    range.Take(z);
  }
  EXPECT_EQ(range.Byte(2.0f), 0);
  EXPECT_EQ(range.Byte(6.0f), 255);
  EXPECT_EQ(range.Byte(4.0f), 128);
  EXPECT_EQ(range.Byte(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(range.Byte(std::numeric_limits<float>::infinity()), 255);
  EXPECT_EQ(range.Byte(-std::numeric_limits<float>::infinity()), 0);
  // Equal depths give a range of zero width, which must yield 0 and not a division by zero.
  DepthRange flat;
  flat.Take(3.0f);
  flat.Take(3.0f);
  EXPECT_EQ(flat.Byte(3.0f), 0);
}

TEST(IffPlanes, ChunkyAndPlanesRoundTrip) {
  const int width = 13;
  const std::int64_t rowBytes = 2;
  Bytes chunky(width), back(width);
  for (int x = 0; x < width; ++x) chunky[x] = static_cast<std::uint8_t>(x * 19 % 32);
  // The filler sets bits in the padding, so the check for clear padding passes only if the
  // conversion writes those bits too.
  Bytes planes(5 * rowBytes, 0xEE);
  ChunkyToPlanes(chunky.data(), width, 5, rowBytes, planes.data());
  // Pixel 0 is 0, pixel 1 is 19 = 10011b: planes 0, 1 and 4 hold its bit at 0x40.
  EXPECT_EQ(planes[0] & 0xC0, 0x40);
  EXPECT_EQ(planes[4 * rowBytes] & 0x40, 0x40);
  EXPECT_EQ(planes[2 * rowBytes] & 0x40, 0);
  EXPECT_EQ(planes[1] & 0x07, 0);  // padding bits stay clear
  PlanesToChunky(planes.data(), rowBytes, 5, width, back.data());
  EXPECT_EQ(back, chunky);

  // Every plane count and width against the bit rule itself.
  std::uint32_t seed = 7;
  for (int count : {1, 3, 5, 8, 24}) {
    for (int w : {1, 7, 8, 9, 31, 64}) {
      // Rows are padded to an even number of bytes: width 9 gives 2, width 31 gives 4.
      const std::int64_t bytesPerRow = ((w + 15) >> 3) & ~1;
      const int q = (count + 7) / 8;
      Bytes pixels(static_cast<std::size_t>(w * q));
      for (auto& b : pixels) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
      if (count % 8 != 0) {
        // Bits above the plane count have no plane to go to and would be lost in the round trip.
        for (auto& b : pixels) b &= static_cast<std::uint8_t>((1 << (count % 8)) - 1);
      }
      Bytes rows(static_cast<std::size_t>(count * bytesPerRow));
      ChunkyToPlanes(pixels.data(), w, count, bytesPerRow, rows.data());
      for (int k = 0; k < count; ++k) {
        for (int x = 0; x < bytesPerRow * 8; ++x) {
          const bool set = (rows[k * bytesPerRow + x / 8] >> (7 - x % 8) & 1) != 0;
          // Plane k is bit k % 8 of byte k / 8 in a pixel: with q = 3, plane 10 of pixel 2 is bit
          // 2 of byte 7. The loop also visits padding, where x < w keeps the index inside pixels.
          const int chunky = x * q + k / 8;
          const bool want = x < w && (pixels[static_cast<std::size_t>(chunky)] >> (k % 8) & 1) != 0;
          ASSERT_EQ(set, want) << count << " " << w << " " << k << " " << x;
        }
      }
      Bytes again(pixels.size());
      PlanesToChunky(rows.data(), bytesPerRow, count, w, again.data());
      EXPECT_EQ(again, pixels) << count << " " << w;
    }
  }

  ColourTables tables;
  tables.red[1] = 10, tables.green[1] = 20, tables.blue[1] = 30;
  // The upper two of six bits choose the action: 0 takes a table entry, 1 sets blue, 2 red and 3
  // green to the low four bits times 17. The other channels carry over from the pixel before, so
  // 0x35 changes only green, to 85.
  const std::uint8_t ham[] = {0x01, 0x2F, 0x13, 0x35, 0x00};
  std::uint8_t rgb[15];
  DecodeHamRow(ham, 5, tables, rgb);
  EXPECT_EQ(Bytes(rgb, rgb + 15), (Bytes{10, 20, 30, 255, 20, 30, 255, 20, 51, 255, 85, 51, 0, 0, 0}));
}

}  // namespace
}  // namespace Project
