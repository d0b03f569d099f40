/*
 * Pins down the memory layout of plain pixmaps and the CPlaneRows description through which their
 * samples are reached. A pixmap fixes its row length and block size from depth, width, alignment
 * and granule, and its Describe methods turn a rectangle into plane pointers, a size and a
 * position. The tests compute the expected addresses by hand, so a change in layout fails here
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/plane_rows.h"

namespace Tarvo::testing {
namespace {

TEST(BasicPixmap, RowBytesAreTheAlignedRowOfSamples) {
  struct Case {
    std::int32_t depth, width, alignment, rowBytes;
  };
  // Five 32-bit samples take 20 bytes and round up to 32 under an alignment of 16; nine 1-bit
  // samples need 2 bytes.
  for (const Case& c : {Case{8, 3, 4, 4}, Case{8, 0, 4, 0}, Case{1, 9, 1, 2}, Case{32, 5, 16, 32}, Case{16, 3, 1, 6}}) {
    CMemoryPixmap pixmap(c.depth, c.width, 2, 1, c.alignment, 0);
    EXPECT_EQ(pixmap.GetRowBytes(), c.rowBytes) << c.depth << " bits x " << c.width;
  }
}

TEST(BasicPixmap, DescribingClampsThePlaneRangeAndFindsTheSamples) {
  CMemoryPixmap pixmap(8, 10, 6, 3, 4, 0);
  pixmap.SetOrigin(100, 200);
  CPlaneRows rows;
  // The rectangle is given relative to the pixmap's corner, while rows.left and rows.top include
  // the origin: 100 + 2 and 200 + 1. Plane 7 does not exist and is clamped to the last one, 2.
  pixmap.DescribeRect(rows, 2, 1, 3, 4, 7, 1);
  EXPECT_EQ(rows.firstPlane, 2);
  EXPECT_EQ(rows.planeCount, 1);
  // Ten samples aligned to 4 make rows of 12 bytes, and a plane has 6 rows, so the offset is 144 +
  // 12 + 2 = 158.
  EXPECT_EQ(rows.planes[0], pixmap.GetBaseAddress() + 2 * 6 * 12 + 1 * 12 + 2);
  EXPECT_EQ(rows.left, 102);
  EXPECT_EQ(rows.top, 201);

  // A width and height of 0 stand for the whole pixmap, and a count of -1 for the planes from 1 to
  // the end.
  pixmap.DescribeRect(rows, 0, 0, 0, 0, 1, -1);
  EXPECT_EQ(rows.planeCount, 2);
  EXPECT_EQ(rows.width, 10);
  EXPECT_EQ(rows.height, 6);
  EXPECT_EQ(rows.planes[1], pixmap.GetBaseAddress() + 2 * 6 * 12);

  pixmap.DescribeIntersection(rows, CRectL{0, 0, 50, 50}, 0, -1);
  EXPECT_EQ(rows.planeCount, 0);
  EXPECT_EQ(rows.planes, nullptr);
  EXPECT_EQ(rows.width, 0);

  // Here the rectangle includes the origin. Of columns 108 to 120 just 108 and 109 exist, and of
  // rows 195 to 202 just 200 and 201.
  pixmap.DescribeIntersection(rows, CRectL{108, 195, 120, 202}, 0, 1);
  EXPECT_EQ(rows.left, 108);
  EXPECT_EQ(rows.width, 2);
  EXPECT_EQ(rows.height, 2);
  EXPECT_EQ(rows.planes[0], pixmap.GetBaseAddress() + 8);

  CMemoryPixmap bits(1, 20, 2, 1, 1, 0);
  bits.DescribeRect(rows, 3, 0, 1, 1, 0, 1);
  // Column 3 lies inside the first byte, so the pointer stays at that byte and the bit offset
  // carries the rest.
  EXPECT_EQ(rows.bitOffset, 3);
  EXPECT_EQ(rows.planes[0], bits.GetBaseAddress());
}

TEST(BasicPixmap, BoundsResizeAndGranulesKeepTheirPromises) {
  CMemoryPixmap pixmap(8, 4, 4, 1, 1, 4096);
  pixmap.SetBounds(CRectL{10, 20, 30, 25});
  EXPECT_EQ(pixmap.GetWidth(), 20);
  EXPECT_EQ(pixmap.GetHeight(), 5);
  EXPECT_EQ(pixmap.GetOrigin(), (CPointL{10, 20}));
  // The 20 by 5 samples need 100 bytes, which the granule rounds up to 4096. With a granule of 0,
  // as below, the block is exactly the size needed.
  EXPECT_EQ(pixmap.GetBlockLength(), 4096u);
  pixmap.Resize(2, 2);
  EXPECT_EQ(pixmap.GetBlockLength(), 4096u);
  pixmap.Reset();
  EXPECT_EQ(pixmap.GetBlockLength(), 0u);

  CMemoryPixmap exact(8, 100, 10, 1, 1, 0);
  exact.Resize(10, 10);
  EXPECT_EQ(exact.GetBlockLength(), 100u);
}

TEST(BasicPixmap, ClearZeroesEveryPlaneOfTheFilledDepthsOnly) {
  CMemoryPixmap words(16, 3, 2, 2, 4, 0);
  const std::uint16_t values[] = {0xBEEF, 0x1234};
  FillPlanes(words, words.GetBounds(), values, 0, -1);
  words.Clear();
  CPlaneRows rows;
  words.DescribeAll(rows);
  for (int plane = 0; plane < 2; ++plane) {
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(reinterpret_cast<std::uint16_t*>(rows.Row(plane, y))[x], 0);
    }
  }
  // One-bit pixmaps are not among the depths that Clear fills, so the byte must survive.
  CMemoryPixmap bits(1, 8, 1, 1, 1, 0);
  bits.GetBaseAddress()[0] = 0xA5;
  bits.Clear();
  EXPECT_EQ(bits.GetBaseAddress()[0], 0xA5);
}

TEST(PlaneRows, CopiesOwnTheirPointersAndReuseTheirGroup) {
  CPlaneRows rows;
  rows.SetPlanes(0, 3);
  std::uint8_t byte = 0;
  rows.planes[2] = &byte;
  CPlaneRows copy(rows);
  // A copy has its own pointer array, though the pointers still lead to the same samples.
  EXPECT_NE(copy.planes, rows.planes);
  EXPECT_EQ(copy.planes[2], &byte);
  std::uint8_t** const array = copy.planes;
  // Growing from three planes to four keeps the array but resets its entries, so pointers set
  // earlier are gone.
  copy.SetPlanes(1, 4);
  EXPECT_EQ(copy.planes, array);
  EXPECT_EQ(copy.planes[2], nullptr);
  const auto& itself = copy;
  copy = itself;
  EXPECT_EQ(copy.planeCount, 4);
}

}  // namespace
}  // namespace Tarvo::testing
