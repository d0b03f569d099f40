/*
 * Tests CPixRegionCache, which presents a rectangle of a pixmap as contiguous rows. Where the
 * rectangle lies in one piece of memory the rows point straight at the pixels; otherwise they
 * point at a buffer, which is written back only if it was marked. Parts of the rectangle outside
 * the pixmap are filled according to the outside mode. The helpers read the rows the cache hands
 * out, and GetSample looks at the pixmap itself, so the two views can be compared.
 */
#include "framework/pixmaps/region_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/virtual_pixmap.h"
#include "sample_access.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

// Coordinates count from the corner of the cached rectangle, not from the pixmap's origin. A depth
// other than 1 or 2 bytes is read as 4 bytes.
std::uint32_t BufferSample(const CPlaneRows& rows, int x, int y, int plane) {
  const std::uint8_t* at = rows.Row(plane, y) + static_cast<std::ptrdiff_t>(x) * rows.depthBytes;
  if (rows.depthBytes == 1) return *at;
  if (rows.depthBytes == 2) return *reinterpret_cast<const std::uint16_t*>(at);
  return *reinterpret_cast<const std::uint32_t*>(at);
}

// The result is indexed by row and then column, so an expected buffer can be written down as it
// would look.
std::vector<std::vector<std::uint32_t>> BufferRows(const CPlaneRows& rows, int plane) {
  std::vector<std::vector<std::uint32_t>> out(rows.height, std::vector<std::uint32_t>(rows.width));
  for (int y = 0; y < rows.height; ++y) {
    for (int x = 0; x < rows.width; ++x) out[y][x] = BufferSample(rows, x, y, plane);
  }
  return out;
}

CMemoryPixmap TwoByTwo() {
  CMemoryPixmap pixmap(8, 2, 2, 1, 1, 0);
  SetSample(pixmap, 0, 0, 0, 1);
  SetSample(pixmap, 1, 0, 0, 2);
  SetSample(pixmap, 0, 1, 0, 3);
  SetSample(pixmap, 1, 1, 0, 4);
  return pixmap;
}

using Rows = std::vector<std::vector<std::uint32_t>>;

TEST(RegionCache, TheFrameOutsideThePixmapFollowsTheOutsideMode) {
  CMemoryPixmap pixmap = TwoByTwo();
  // One sample wider than the 2 by 2 pixmap on each side, so the 4 by 4 buffer shows every edge
  // and corner of the frame.
  const CRectL grown{-1, -1, 3, 3};
  const Rows edge{{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
  {
    CPixRegionCache cache(pixmap, grown, 0, -1, OutsideMode::RepeatEdge, false);
    EXPECT_TRUE(cache.IsBuffered());
    EXPECT_EQ(BufferRows(cache.GetRows(), 0), edge);
  }
  {
    CPixRegionCache cache(pixmap, grown, 0, -1, OutsideMode::RepeatEdgeToo, false);
    EXPECT_EQ(BufferRows(cache.GetRows(), 0), edge);
  }
  {
    CPixRegionCache cache(pixmap, grown, 0, -1, OutsideMode::FillValues, false);
    EXPECT_EQ(BufferRows(cache.GetRows(), 0), (Rows{{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 3, 4, 0}, {0, 0, 0, 0}}));
  }
  for (OutsideMode mode : {OutsideMode::FillValues, OutsideMode::RepeatEdge, OutsideMode::RepeatEdgeToo}) {
    // This rectangle misses the pixmap, so there is no edge to repeat, and the three modes alike
    // give zeros for its two columns and one row.
    CPixRegionCache cache(pixmap, CRectL{5, 5, 7, 6}, 0, -1, mode, false);
    EXPECT_EQ(BufferRows(cache.GetRows(), 0), (Rows{{0, 0}}));
  }
}

TEST(RegionCache, RepeatingTheEdgeEqualsClampingTheCoordinates) {
  std::mt19937 random(5);
  for (int depth : {8, 16, 32}) {
    CMemoryPixmap pixmap(depth, 7, 5, 2, 4, 0);
    pixmap.SetOrigin(3, -2);
    for (int plane = 0; plane < 2; ++plane) {
      for (int y = 0; y < 5; ++y) {
        // The 64-bit constant keeps the shift defined at a depth of 32, where the mask becomes
        // 0xFFFFFFFF.
        for (int x = 0; x < 7; ++x) SetSample(pixmap, x + 3, y - 2, plane, random() & ((1ull << depth) - 1));
      }
    }
    std::uniform_int_distribution<int> coordinate(-8, 14);
    for (int round = 0; round < 20; ++round) {
      int left = coordinate(random), right = coordinate(random), top = coordinate(random), bottom = coordinate(random);
      if (left > right) std::swap(left, right);
      if (top > bottom) std::swap(top, bottom);
      const CRectL rect{left, top, right + 1, bottom + 1};
      // Without any overlap the buffer holds zeros, as the test above shows, and clamped
      // coordinates would not describe it.
      if (Intersect(rect, pixmap.GetBounds()).IsEmpty()) continue;
      CPixRegionCache cache(pixmap, rect, 0, -1, OutsideMode::RepeatEdge, false);
      for (int plane = 0; plane < 2; ++plane) {
        for (int y = rect.top; y < rect.bottom; ++y) {
          for (int x = rect.left; x < rect.right; ++x) {
            // With the origin at 3, -2 the 7 by 5 samples occupy columns 3 to 9 and rows -2 to 2.
            // The cache counts from the rectangle's corner, hence the subtraction below.
            const std::uint32_t expected = GetSample(pixmap, std::clamp(x, 3, 9), std::clamp(y, -2, 2), plane);
            ASSERT_EQ(BufferSample(cache.GetRows(), x - rect.left, y - rect.top, plane), expected);
          }
        }
      }
    }
  }
}

TEST(RegionCache, AContiguousRectangleIsReachedDirectly) {
  CMemoryPixmap pixmap = TwoByTwo();
  CPixRegionCache cache(pixmap, CRectL{1, 0, 2, 2}, 0, -1, OutsideMode::FillValues, false);
  EXPECT_FALSE(cache.IsBuffered());
  // No release is needed before the check: the rows lead directly into the pixmap, so the write is
  // visible at once.
  cache.GetRows().planes[0][0] = 42;
  EXPECT_EQ(GetSample(pixmap, 1, 0, 0), 42u);

  // Locking an empty rectangle, here of zero width, gives up the earlier region and leaves the
  // cache unlocked with no rows.
  cache.Lock(CRectL{3, 3, 3, 9}, false);
  EXPECT_FALSE(cache.IsLocked());
  EXPECT_EQ(cache.GetRows().planeCount, 0);
  EXPECT_EQ(cache.GetRows().width, 0);
}

using TiledRegionCache = ScratchHeapTest;

TEST_F(TiledRegionCache, ABufferGoesBackOnlyWhenItWasWritten) {
  CVirtualPixmap pixmap(3, 128, 64, 1, kPresetMark, true, true);
  const std::uint8_t seven[1] = {7};
  FillPlanes(pixmap, pixmap.GetBounds(), seven, 0, -1);
  const CRectL across{60, 10, 70, 20};  // over the boundary at 64
  {
    CPixRegionCache cache(pixmap, across, 0, -1, OutsideMode::FillValues, false);
    EXPECT_TRUE(cache.IsBuffered());
    // Changes the buffer without marking it, so Release drops the 1 and the pixmap keeps its 7.
    cache.GetRows().planes[0][0] = 1;
    cache.Release();
  }
  EXPECT_EQ(GetSample(pixmap, 60, 10, 0), 7u);
  {
    CPixRegionCache cache(pixmap, across, 0, -1, OutsideMode::FillValues, false);
    cache.GetRows().planes[0][0] = 1;
    // Offset 9 in row 9 is the last sample of the 10 by 10 rectangle, pixel 69, 19. It lies in a
    // different tile from the first one, so the write-back has to reach both.
    cache.GetRows().planes[0][9 + 9 * cache.GetRows().rowBytes] = 2;
    // The buffer returns to the tiles when the cache is destroyed at the closing brace, which is
    // why the pixels are read after it.
    cache.MarkWritten();
  }
  EXPECT_EQ(GetSample(pixmap, 60, 10, 0), 1u);
  EXPECT_EQ(GetSample(pixmap, 69, 19, 0), 2u);

  CPixRegionCache inOneTile(pixmap, CRectL{0, 0, 8, 8}, 0, -1, OutsideMode::FillValues, false);
  EXPECT_FALSE(inOneTile.IsBuffered());
  // The last argument asks for a buffer even though the rectangle fits in one tile and could be
  // reached directly.
  CPixRegionCache forced(pixmap, CRectL{0, 0, 8, 8}, 0, -1, OutsideMode::FillValues, true);
  EXPECT_TRUE(forced.IsBuffered());
}

}  // namespace
}  // namespace Tarvo::testing
