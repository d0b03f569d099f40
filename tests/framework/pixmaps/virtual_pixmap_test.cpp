/*
 * Checks the tile geometry of pixmaps and the walkers that cut a rectangle into pieces lying
 * within single tiles. The shape table is tested on its own; the other tests build pixmaps on the
 * fixture's heap. For two pixmaps with different tilings, a callback counts the visits to each
 * pixel, and the rectangle is covered properly only if the counts all come out as 1.
 */
#include "framework/pixmaps/virtual_pixmap.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/tile_walker.h"
#include "framework/pixmaps/tile_walker_set.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(TileShapes, EveryClassHoldsItsBytesAsSquareAsPowersOfTwoAllow) {
  struct Case {
    int sizeClass, depthLog2, width, height;
  };
  // A tile holds 256 << sizeClass bytes at 1 << depthLog2 bits per pixel. Class 0 at 1 bit is 2048
  // pixels, which is no square of a power of two, so it becomes 64 x 32 with the longer side
  // across.
  const Case cases[] = {{0, 0, 64, 32},      {0, 3, 16, 16},      {0, 4, 16, 8},      {0, 5, 8, 8},
                        {4, 3, 64, 64},      {8, 4, 256, 128},    {12, 5, 512, 512},  {15, 0, 8192, 8192},
                        {15, 3, 4096, 2048}, {15, 4, 2048, 2048}, {15, 5, 2048, 1024}};
  for (const Case& c : cases) {
    EXPECT_EQ(kTileShapes[c.sizeClass][c.depthLog2].width, c.width) << c.sizeClass << "/" << c.depthLog2;
    EXPECT_EQ(kTileShapes[c.sizeClass][c.depthLog2].height, c.height) << c.sizeClass << "/" << c.depthLog2;
  }
  for (int preset = 0; preset <= 4; ++preset) {
    for (int depthLog2 = 0; depthLog2 < kDepthLog2Count; ++depthLog2) {
      // A preset fixes the shape and lets the size class follow from the depth: preset 0 is 64 x
      // 64, which at 8 bits is 4096 bytes and so class 4.
      const TileShape shape = kTileShapes[SizeClassOf(kPresetMark + preset, depthLog2)][depthLog2];
      EXPECT_EQ(shape.width, 64 << preset);
      EXPECT_EQ(shape.height, 64 << preset);
    }
  }
}

using VirtualPixmap = ScratchHeapTest;

TEST_F(VirtualPixmap, TilesAndWalkerCellsFollowTheTileGrid) {
  CVirtualPixmap pixmap(3, 300, 300, 1, kPresetMark + 1, true, false);
  EXPECT_EQ(pixmap.GetTileWidth(), 128);
  EXPECT_EQ(pixmap.GetTileColumns(), 3);
  EXPECT_EQ(pixmap.GetTileRows(), 3);

  CTileWalker walker(pixmap, CRectL{100, 100, 300, 300}, 0, -1);
  EXPECT_TRUE(walker.SpansTiles());
  std::vector<int> widths;
  while (walker.Next(false)) {
    // Only cells that start at the top of the rectangle count, which gives one row of widths: 100
    // to 128, 128 to 256 and 256 to 300.
    if (walker.CellY() == 100) widths.push_back(walker.CellWidth());
  }
  EXPECT_EQ(widths, (std::vector<int>{28, 128, 44}));
  // A finished walker stays finished when asked again.
  EXPECT_FALSE(walker.Next(false));

  // Both spans, 130 to 200 and 130 to 250, lie between the tile edges at 128 and 256, so a single
  // cell covers the rectangle.
  CTileWalker inside(pixmap, CRectL{130, 130, 200, 250}, 0, -1);
  EXPECT_FALSE(inside.SpansTiles());
  EXPECT_TRUE(inside.Next(false));
  EXPECT_EQ(inside.CellWidth(), 70);
  EXPECT_FALSE(inside.Next(false));
}

TEST_F(VirtualPixmap, ResizeGivesEveryNewTileARecordAndKeepsASameSize) {
  CVirtualPixmap pixmap(3, 100, 100, 2, kPresetMark + 0, false, true);
  CVirtualTile* const first = pixmap.GetTile(0, 0, 0);
  // The same size must leave the records alone, since new ones would lose the pixels held by the
  // old.
  pixmap.Resize(100, 100);
  EXPECT_EQ(pixmap.GetTile(0, 0, 0), first);
  // With tiles of 64, 200 needs 4 columns and 130 needs 3 rows, the last holding just 2 lines.
  // Over two planes that makes 24 records, and the set shows that no two tiles share one.
  pixmap.Resize(200, 130);
  ASSERT_EQ(pixmap.GetTileColumns(), 4);
  ASSERT_EQ(pixmap.GetTileRows(), 3);
  std::set<CVirtualTile*> records;
  for (int plane = 0; plane < 2; ++plane) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column) {
        ASSERT_NE(pixmap.GetTile(column, row, plane), nullptr);
        records.insert(pixmap.GetTile(column, row, plane));
      }
    }
  }
  EXPECT_EQ(records.size(), 24u);
}

// Counts how often the walk hands out each pixel of the first pixmap, and checks that every operand's piece is
// the same part of its own rectangle.
struct Coverage {
  CRectL firstRect, secondRect;
  // One counter per pixel of firstRect, row by row from its top left corner.
  std::vector<int> hits;
};

bool CountPiece(CTileWalkerSet& set, void* user) {
  auto& coverage = *static_cast<Coverage*>(user);
  const CPlaneRows& a = set.Rows(0);
  const CPlaneRows& b = set.Rows(1);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.left - coverage.firstRect.left, b.left - coverage.secondRect.left);
  EXPECT_EQ(a.top - coverage.firstRect.top, b.top - coverage.secondRect.top);
  for (int y = a.top; y < a.top + a.height; ++y) {
    for (int x = a.left; x < a.left + a.width; ++x) {
      // Rows.left and Rows.top are pixmap coordinates, so the rectangle's origin is taken off
      // first. In {5, 7, 290, 290}, which is 285 wide, pixel (6, 8) has the index 1 * 285 + 1 =
      // 286.
      ++coverage.hits[(y - coverage.firstRect.top) * coverage.firstRect.Width() + (x - coverage.firstRect.left)];
    }
  }
  return true;
}

TEST_F(VirtualPixmap, WalkerPiecesCoverTheRectangleOnceUnderTwoTilings) {
  CVirtualPixmap coarse(3, 400, 300, 1, kPresetMark + 1, true, false);  // 128 x 128 tiles
  CVirtualPixmap fine(4, 300, 300, 2, 4, true, false);                  // 64 x 32 tiles
  struct Case {
    CRectL first, second;
  };
  // Both rectangles of a case have the same size. The cases cover offsets that cut the two tilings
  // differently, edges that fall on tile borders in both, the full area, and a strip one pixel
  // wide.
  for (const Case& c : {Case{{5, 7, 290, 290}, {3, 1, 288, 284}}, Case{{128, 0, 256, 128}, {64, 32, 192, 160}},
                        Case{{0, 0, 300, 300}, {0, 0, 300, 300}}, Case{{100, 10, 101, 300}, {7, 3, 8, 293}}}) {
    Coverage coverage{c.first, c.second, {}};
    CTileWalkerSet set(coarse, fine, c.first, c.second, 0, -1, 0, -1);
    ASSERT_EQ(set.OperandCount(), 2u);
    coverage.hits.assign(static_cast<std::size_t>(c.first.Width()) * c.first.Height(), 0);
    set.Walk(&CountPiece, &coverage);
    // A 0 is a gap and a 2 an overlap; the check is fatal so that one mistake does not report
    // thousands of pixels.
    for (int count : coverage.hits) ASSERT_EQ(count, 1);
  }
}

}  // namespace
}  // namespace Tarvo::testing
