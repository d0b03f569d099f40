/*
 * Tests fill, invert, copy, scale, colour conversion and table lookup on pixmaps. The central test
 * applies one random sequence of operations to a tiled pixmap short of memory and to a plain one
 * in memory, which must stay equal sample for sample. The fixture draws rectangles and samples
 * from a single seeded generator, so both pixmaps receive identical arguments. The remaining tests
 * use small memory pixmaps with hand-computed results, and end with operands that do not fit
 * together.
 */
#include "framework/pixmaps/pixel_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/virtual_pixmap.h"
#include "sample_access.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 110;
constexpr int kPlanes = 3;

// The parameter is the base-two logarithm of the depth: 3, 4 and 5 stand for 8, 16 and 32 bits.
class RandomOperations : public ScratchHeapTest, public ::testing::WithParamInterface<int> {
 protected:
  // Edges are drawn up to 10 outside the given area, so a rectangle may stick out or miss the area
  // altogether. It is never empty, because the exclusive right and bottom edges are one past the
  // larger draw.
  CRectL RandomRect(int width, int height) {
    std::uniform_int_distribution<int> x(-10, width + 10), y(-10, height + 10);
    int left = x(random_), right = x(random_), top = y(random_), bottom = y(random_);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return CRectL{left, top, right + 1, bottom + 1};
  }

  void FillRandomly(CPixmap& pixmap) {
    for (int plane = 0; plane < pixmap.GetPlaneCount(); ++plane) {
      for (int y = 0; y < pixmap.GetHeight(); ++y) {
        for (int x = 0; x < pixmap.GetWidth(); ++x) SetSample(pixmap, x, y, plane, Sample());
      }
    }
  }

  std::uint32_t Sample() {
    // The early return for 32 bits also keeps the shift below valid, since shifting a 32-bit 1 by
    // 32 is undefined.
    const int depth = 1 << GetParam();
    // Float samples stay finite so that averages of them are ordinary numbers.
    if (depth == 32) return std::bit_cast<std::uint32_t>(std::uniform_real_distribution<float>(-4, 4)(random_));
    return std::uniform_int_distribution<std::uint32_t>(0, (1u << depth) - 1)(random_);
  }

  // A failed ASSERT leaves only this helper, so one mismatch is reported per call and the calling
  // test carries on.
  void ExpectSame(CPixmap& tiled, CPixmap& plain) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          ASSERT_EQ(GetSample(tiled, x, y, plane), GetSample(plain, x, y, plane))
              << "at " << x << "," << y << " plane " << plane;
        }
      }
    }
  }

  // Shared by the helpers and the test bodies, so adding or moving a draw changes every later
  // rectangle and value of the sequence.
  std::mt19937 random_{20261228};
};

TEST_P(RandomOperations, OnATiledPixmapUnderATightBudgetEqualTheSameOnAMemoryPixmap) {
  const int depthLog2 = GetParam();
  const int depth = 1 << depthLog2;
  // Room for six tiles is less than the pixmaps need, so tiles have to move to scratch files and
  // back while the operations run.
  Heap().SetLimit(6 * TileBytes(SizeClassOf(kPresetMark, depthLog2)));
  CVirtualPixmap tiled(depthLog2, kWidth, kHeight, kPlanes, kPresetMark, false, false);
  CMemoryPixmap plain(depth, kWidth, kHeight, kPlanes, 4, 0);
  CMemoryPixmap source(depth, 90, 70, kPlanes, 1, 0);
  CVirtualPixmap tiledSource(depthLog2, 90, 70, kPlanes, 5, true, true);
  FillRandomly(source);
  // Both sources must hold the same pixels, or the copies and scalings below would differ for
  // reasons unrelated to tiling. Copying from the plain one also exercises the path from memory to
  // tiles.
  CopyPixels(tiledSource, source, source.GetBounds(), source.GetBounds(), 0, -1, 0, -1);

  // Zero looks the same at any sample width, so this one array serves the three depths. Both
  // targets need a known start because the random operations may leave areas untouched.
  const std::array<std::uint32_t, kPlanes> zeros{};
  FillPlanes(tiled, tiled.GetBounds(), zeros.data(), 0, -1);
  FillPlanes(plain, plain.GetBounds(), zeros.data(), 0, -1);
  std::uniform_int_distribution<int> pick(0, 4), plane(0, kPlanes - 1);
  for (int round = 0; round < 60; ++round) {
    const CRectL rect = RandomRect(kWidth, kHeight);
    const int first = plane(random_);
    // One round in five runs from the first plane through to the last; the others touch a single
    // plane.
    const int count = pick(random_) == 0 ? -1 : 1;
    switch (pick(random_)) {
      case 0: {
        // The same values are kept at three widths because FillPlanes reads its samples at the
        // depth of the pixmap. A fill from the wrong array would take parts of neighbouring
        // values.
        std::array<std::uint32_t, kPlanes> values{};
        std::array<std::uint16_t, kPlanes> words{};
        std::array<std::uint8_t, kPlanes> bytes{};
        for (int k = 0; k < kPlanes; ++k) {
          values[k] = Sample();
          words[k] = static_cast<std::uint16_t>(values[k]);
          bytes[k] = static_cast<std::uint8_t>(values[k]);
        }
        const void* samples = depth == 8    ? static_cast<const void*>(bytes.data())
                              : depth == 16 ? static_cast<const void*>(words.data())
                                            : static_cast<const void*>(values.data());
        FillPlanes(tiled, rect, samples, first, count);
        FillPlanes(plain, rect, samples, first, count);
        break;
      }
      case 1:
        InvertPixels(tiled, rect, first, count);
        InvertPixels(plain, rect, first, count);
        break;
      case 2: {
        // A copy does not scale, so the rectangle is cut to what both the target and the 90 by 70
        // source contain, and the same coordinates serve on both sides.
        const CRectL inside = Intersect(Intersect(rect, plain.GetBounds()), CRectL{0, 0, 90, 70});
        if (inside.IsEmpty()) break;
        const CRectL from{inside.left, inside.top, inside.right, inside.bottom};
        CopyPixels(tiled, tiledSource, inside, from, first, count, 0, -1);
        CopyPixels(plain, source, inside, from, first, count, 0, -1);
        break;
      }
      // Picks 3 and 4 both land here, so scaling is drawn twice as often as any other operation.
      // Source and target rectangles are independent, which mixes growing, shrinking and copying
      // axes.
      default: {
        const CRectL to = Intersect(rect, plain.GetBounds());
        const CRectL from = Intersect(RandomRect(90, 70), source.GetBounds());
        // This leaves the switch, not the loop, so the periodic comparison below still happens for
        // a skipped operation.
        if (to.IsEmpty() || from.IsEmpty()) break;
        const int kind = depth == 8 ? 0 : depth == 16 ? 1 : 2;
        ScalePixmap(tiled, tiledSource, to, from, kind, first, 1, 0, 1);
        ScalePixmap(plain, source, to, from, kind, first, 1, 0, 1);
        break;
      }
    }
    // Comparing reads each sample through a tile lock, so it is done after rounds 19, 39 and 59
    // instead of after each one.
    if (round % 20 == 19) ExpectSame(tiled, plain);
  }
  // The heap may run over its limit, but by no more than two tiles of the source's size class.
  EXPECT_LE(Heap().GetBytesHeld(), Heap().GetLimit() + 2 * TileBytes(tiledSource.GetSizeClass()));
  // Proves that the budget really pushed tiles out to disk; without that, the equality above would
  // say little about swapping.
  EXPECT_GT(ScratchFilesOnDisk(), 0u);
}

TEST_P(RandomOperations, LeaveNoScratchFileBehind) {
  {
    // The inner scope destroys the pixmap before the services shut down. The limit of a single
    // tile makes filling and inverting swap constantly, so there are files to clean up.
    CVirtualPixmap tiled(GetParam(), kWidth, kHeight, kPlanes, kPresetMark, false, true);
    Heap().SetLimit(TileBytes(tiled.GetSizeClass()));
    FillRandomly(tiled);
    InvertPixels(tiled, tiled.GetBounds(), 0, -1);
  }
  ShutdownServices();
  EXPECT_EQ(ScratchFilesOnDisk(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, RandomOperations, ::testing::Values(3, 4, 5));

TEST(PixelOperations, FillWritesOneValuePerPlaneOfTheRange) {
  CMemoryPixmap pixmap(8, 4, 3, 3, 4, 0);
  const std::uint8_t zero[3] = {9, 9, 9};
  FillPlanes(pixmap, pixmap.GetBounds(), zero, 0, -1);
  const std::uint8_t values[3] = {1, 2, 3};
  // The values are taken from the start of the array, not by plane number: plane 1 gets 1, plane 2
  // gets 2, the 3 is unused and plane 0 keeps its 9.
  FillPlanes(pixmap, pixmap.GetBounds(), values, 1, -1);
  EXPECT_EQ(GetSample(pixmap, 3, 2, 0), 9u);
  EXPECT_EQ(GetSample(pixmap, 3, 2, 1), 1u);
  EXPECT_EQ(GetSample(pixmap, 0, 0, 2), 2u);
}

TEST(PixelOperations, InvertingTwiceRestoresThePixels) {
  CMemoryPixmap pixmap(16, 5, 5, 1, 1, 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) SetSample(pixmap, x, y, 0, static_cast<std::uint32_t>(x * 1000 + y));
  }
  InvertPixels(pixmap, CRectL{1, 1, 4, 4}, 0, -1);
  // The operator ~ works on an int, so the result has to be cut to 16 bits before comparing: 65535
  // - 2003 = 63532. Column 0 lies outside the rectangle and keeps its 3.
  EXPECT_EQ(GetSample(pixmap, 2, 3, 0), static_cast<std::uint16_t>(~2003));
  EXPECT_EQ(GetSample(pixmap, 0, 3, 0), 3u);
  InvertPixels(pixmap, CRectL{1, 1, 4, 4}, 0, -1);
  EXPECT_EQ(GetSample(pixmap, 2, 3, 0), 2003u);
}

TEST(PixelOperations, HueSaturationBrightnessBecomeRedGreenBlue) {
  struct Case {
    std::uint8_t h, s, v, red, green, blue;
  };
  // The conversion works in place on bytes, and the expected values include its integer rounding:
  // full red comes out as 255, 1, 0. With zero saturation the hue is irrelevant and the three
  // channels equal the brightness, 77.
  for (const Case& c : {Case{0, 255, 255, 255, 1, 0}, Case{85, 255, 255, 4, 255, 0}, Case{43, 128, 200, 199, 200, 99},
                        Case{170, 0, 77, 77, 77, 77}}) {
    std::uint8_t h = c.h, s = c.s, v = c.v;
    HSBToRGB(h, s, v);
    EXPECT_EQ(h, c.red) << int{c.h} << "," << int{c.s} << "," << int{c.v};
    EXPECT_EQ(s, c.green);
    EXPECT_EQ(v, c.blue);
  }
}

TEST(PixelOperations, DisplayPixelsAreAlphaRedGreenBlueInMemory) {
  CMemoryPixmap planes(8, 2, 1, 5, 1, 0);
  for (int plane = 0; plane < 5; ++plane) {
    // The tens digit follows the plane and the units digit the column, so pixel 0 reads 1, 11, 21,
    // 31, 41 and pixel 1 one more in each plane. A swapped plane or pixel shows up at once.
    for (int x = 0; x < 2; ++x) SetSample(planes, x, 0, plane, static_cast<std::uint32_t>(10 * plane + x + 1));
  }
  CDisplayPixmap display(32, 2, 1);
  // The marker shows which bytes a conversion writes: without an alpha source, the first byte of
  // the pixel must still be 0xEE afterwards.
  std::memset(display.GetBaseAddress(), 0xEE, 8);
  ConvertRGBToDisplay(planes, display, planes.GetBounds(), display.GetBounds());
  const std::uint8_t* pixel = display.GetBaseAddress();
  EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::array<int, 4>{0xEE, 1, 11, 21}));

  ConvertRGBAToDisplay(planes, display, planes.GetBounds(), display.GetBounds());
  EXPECT_EQ((std::array<int, 4>{pixel[4], pixel[5], pixel[6], pixel[7]}), (std::array<int, 4>{32, 2, 12, 22}));
  // Plane 0 supplies the gray for the three colours and plane 1 the alpha, 11 for pixel 0. The
  // plain gray conversion after it writes an opaque 255 instead.
  ConvertGrayAlphaToDisplay(planes, display, planes.GetBounds(), display.GetBounds());
  EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::array<int, 4>{11, 1, 1, 1}));
  ConvertGrayToDisplay(planes, display, planes.GetBounds(), display.GetBounds());
  EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::array<int, 4>{255, 1, 1, 1}));

  // Interleaving a five-plane source takes its first four planes.
  InterleaveToARGB(display, planes);
  EXPECT_EQ((std::array<int, 4>{pixel[4], pixel[5], pixel[6], pixel[7]}), (std::array<int, 4>{32, 2, 12, 22}));
  CMemoryPixmap gray(8, 2, 1, 1, 1, 0);
  SetSample(gray, 1, 0, 0, 77);
  InterleaveToARGB(display, gray);
  EXPECT_EQ((std::array<int, 4>{pixel[4], pixel[5], pixel[6], pixel[7]}), (std::array<int, 4>{255, 77, 77, 77}));
}

TEST(PixelOperations, LookupTablesMapEverySampleOfTheRows) {
  // Two tables of 256 entries lie back to back: the first maps a sample to itself, the second to
  // 255 minus the sample.
  std::array<std::uint8_t, 512> tables{};
  for (int s = 0; s < 256; ++s) {
    tables[s] = static_cast<std::uint8_t>(s);
    tables[256 + s] = static_cast<std::uint8_t>(255 - s);
  }
  CMemoryPixmap pixmap(8, 3, 2, 2, 4, 0);
  for (int plane = 0; plane < 2; ++plane) {
    for (int x = 0; x < 3; ++x) SetSample(pixmap, x, 1, plane, static_cast<std::uint32_t>(x + 10 * plane));
  }
  CPlaneRows rows;
  pixmap.DescribeAll(rows);
  // With 1 as the last argument both planes go through the inverting table, so 2 becomes 253 and,
  // in the other plane, 10 becomes 245.
  ApplyLUT(rows, tables.data(), 1);
  EXPECT_EQ(GetSample(pixmap, 2, 1, 0), 253u);
  EXPECT_EQ(GetSample(pixmap, 0, 1, 1), 245u);
}

TEST(PixelOperations, MismatchedOperandsAreLeftAlone) {
  CMemoryPixmap bytes(8, 4, 4, 1, 1, 0);
  CMemoryPixmap words(16, 4, 4, 3, 1, 0);
  const std::uint8_t five[1] = {5};
  FillPlanes(bytes, bytes.GetBounds(), five, 0, -1);
  const std::uint16_t nine[3] = {9, 9, 9};
  FillPlanes(words, words.GetBounds(), nine, 0, -1);
  CopyPixels(words, bytes, words.GetBounds(), bytes.GetBounds(), 0, -1, 0, -1);  // depths differ
  EXPECT_EQ(GetSample(words, 3, 3, 0), 9u);
  CMemoryPixmap threeBytes(8, 4, 4, 3, 1, 0);
  // Read as bytes, the 16-bit nines give 9, 0, 9 on a little-endian machine, so plane 2, the one
  // checked below, holds 9.
  FillPlanes(threeBytes, threeBytes.GetBounds(), nine, 0, -1);
  CopyPixels(threeBytes, bytes, threeBytes.GetBounds(), bytes.GetBounds(), 0, -1, 0, -1);  // too few planes
  EXPECT_EQ(GetSample(threeBytes, 3, 3, 2), 9u);
  InterleaveToARGB(bytes, threeBytes);  // not a 32-bit destination
  EXPECT_EQ(GetSample(bytes, 3, 3, 0), 5u);
  ScalePixmap(words, bytes, words.GetBounds(), bytes.GetBounds(), 1, 0, 1, 0, 1);  // 16-bit kind on 8-bit samples
  EXPECT_EQ(GetSample(words, 0, 0, 0), 9u);
}

}  // namespace
}  // namespace Tarvo::testing
