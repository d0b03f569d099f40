/*
 * Checks CRegion against worked shapes and against a bitmap that does the same operations cell by
 * cell. A region keeps its boxes in hundredths of a unit, sorted into horizontal bands, and
 * ExpectCanonical walks them to see that the bands are merged as far as they can be. The random
 * test changes a region and its Bitmap twin together, clips both to one square and compares them.
 * The last test covers the turn between rectangles measured from the top and screen rectangles
 * measured from the bottom.
 */
#include "framework/core/geometry/region.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "framework/core/geometry/band_region.h"

namespace Tarvo {
namespace {

// Copies the boxes out, so the list stays valid when the region changes. The expected lists below
// give x1, x2, y1, y2 in hundredths: a square of 10 units is {0, 1000, 0, 1000}.
std::vector<BandBox> Boxes(const CRegion& region) {
  const BandRegion* band = region.GetBandRegion();
  return std::vector<BandBox>(band->boxes, band->boxes + band->boxCount);
}

// The band invariants: sorted, banded, spans apart, adjacent bands differ, extents exact.
void ExpectCanonical(const CRegion& region) {
  const std::vector<BandBox> boxes = Boxes(region);
  const BandBox extents = region.GetBandRegion()->extents;
  if (boxes.empty()) {
    EXPECT_EQ(extents, BandBox{});
    return;
  }
  // The top needs no update in the loop, because the bands run downward from the first box.
  BandBox bounds = boxes[0];
  std::size_t bandStart = 0, previousStart = 0, previousEnd = 0;
  // Runs one step past the last box, so that the last band is closed and checked by the same code
  // as the others.
  for (std::size_t i = 0; i <= boxes.size(); ++i) {
    if (i < boxes.size()) {
      const BandBox& box = boxes[i];
      ASSERT_LT(box.x1, box.x2);
      ASSERT_LT(box.y1, box.y2);
      bounds.x1 = std::min(bounds.x1, box.x1);
      bounds.x2 = std::max(bounds.x2, box.x2);
      bounds.y2 = std::max(bounds.y2, box.y2);
      // The same top as the band's first box means that the band goes on, so the checks for a
      // finished band are skipped.
      if (i > bandStart && box.y1 == boxes[bandStart].y1) {
        ASSERT_EQ(box.y2, boxes[bandStart].y2);
        ASSERT_GT(box.x1, boxes[i - 1].x2);  // neither overlapping nor touching
        continue;
      }
    }
    if (i > 0) {
      // A band ended at i.
      if (bandStart > 0) {
        // Bands may leave a gap between them but may not overlap.
        ASSERT_GE(boxes[bandStart].y1, boxes[previousStart].y2);
        const bool sameSpans =
            i - bandStart == previousEnd - previousStart &&
            std::equal(boxes.begin() + bandStart, boxes.begin() + i, boxes.begin() + previousStart,
                       [](const BandBox& a, const BandBox& b) { return a.x1 == b.x1 && a.x2 == b.x2; });
        // Equal spans are wrong only where the two bands touch, as they should then be one band.
        // With a gap between them they have to stay apart.
        ASSERT_FALSE(sameSpans && boxes[bandStart].y1 == boxes[previousStart].y2) << "bands not coalesced";
      }
      previousStart = bandStart;
      previousEnd = i;
    }
    bandStart = i;
  }
  EXPECT_EQ(extents, bounds);
}

TEST(Region, WorkedExamples) {
  const CRegion square(0, 0, 10, 10);
  EXPECT_EQ(Boxes(square), (std::vector<BandBox>{{0, 1000, 0, 1000}}));
  EXPECT_EQ(square.GetBounds(), CRectL(0, 0, 10, 10));

  // Boxes that touch side by side merge within a band, and touching bands with equal spans merge
  // downward, so both unions end as a single box.
  CRegion joined;
  EXPECT_TRUE(CRegion::Union(square, CRegion(10, 0, 20, 10), joined));
  EXPECT_EQ(Boxes(joined), (std::vector<BandBox>{{0, 2000, 0, 1000}}));
  EXPECT_TRUE(CRegion::Union(square, CRegion(0, 10, 10, 20), joined));
  EXPECT_EQ(Boxes(joined), (std::vector<BandBox>{{0, 1000, 0, 2000}}));

  CRegion frame;
  EXPECT_TRUE(CRegion::Difference(square, CRegion(2, 2, 8, 8), frame));
  // Taking out the middle leaves three bands: a full one from 0 to 200, two side pieces from 200
  // to 800, and a full one from 800 to 1000.
  EXPECT_EQ(Boxes(frame),
            (std::vector<BandBox>{{0, 1000, 0, 200}, {0, 200, 200, 800}, {800, 1000, 200, 800}, {0, 1000, 800, 1000}}));
  CRegion framed;
  framed.SetFrame(CRectL(0, 0, 10, 10), CRectL(2, 2, 8, 8));
  EXPECT_TRUE(framed == frame);

  // Starts with an area of its own, so that an empty intersection has to clear the output as well
  // as return false.
  CRegion apart(5, 5, 6, 6);
  EXPECT_FALSE(CRegion::Intersect(square, CRegion(20, 20, 30, 30), apart));
  EXPECT_TRUE(apart.IsEmpty());
  EXPECT_EQ(apart.GetBounds(), CRectL());

  CRegion b(5, 0, 15, 10);
  // The output is also an input here, so its old boxes must be read before they are replaced.
  EXPECT_TRUE(CRegion::Union(square, b, b));
  EXPECT_EQ(b.GetBounds(), CRectL(0, 0, 15, 10));

  CRegion inset(square);
  // The amounts are taken from both sides of an axis: 0 to 10 becomes 2 to 8 across and 3 to 7
  // down. Negative amounts grow the region.
  inset.Inset(2, 3);
  EXPECT_EQ(inset.GetBounds(), CRectL(2, 3, 8, 7));
  CRegion outset(square);
  outset.Inset(-1, -1);
  EXPECT_EQ(outset.GetBounds(), CRectL(-1, -1, 11, 11));

  // Left and top edges belong to the region, right and bottom edges do not.
  EXPECT_FALSE(square.Contains(CPointL{10, 5}));
  EXPECT_TRUE(square.Contains(CPointL{0, 0}));
  // The rectangle is given as x, y, width, height in hundredths. Here it runs from 500 to 1500 and
  // leaves the square at 1000; the last of the three lies in the frame's hole.
  EXPECT_EQ(RgnContainsRect(square.GetBandRegion(), 500, 500, 1000, 100), RectCoverage::Partly);
  EXPECT_EQ(RgnContainsRect(square.GetBandRegion(), 100, 100, 100, 100), RectCoverage::Inside);
  EXPECT_EQ(RgnContainsRect(frame.GetBandRegion(), 300, 300, 100, 100), RectCoverage::Outside);
  EXPECT_TRUE(square.Intersects(CRectL(9, 9, 20, 20)));
  // Shares only the edge at x = 10, which is no area.
  EXPECT_FALSE(square.Intersects(CRectL(10, 0, 20, 10)));

  ScreenRect rects[8];
  // GetRects gives whole units as x, y, width, height, so the box {0, 200, 200, 800} becomes {0,
  // 2, 2, 6}. With room for two it returns 2, the number stored and not the total.
  ASSERT_EQ(frame.GetRects(rects, 8), 4);
  EXPECT_EQ(rects[1], (ScreenRect{0, 2, 2, 6}));
  EXPECT_EQ(frame.GetRects(rects, 2), 2);
}

// Growing a single point used to leave holes: every bit of the width must double the reach.
TEST(Region, GrowingAPointFillsTheSquare) {
  // 1 to 9 takes in the powers of two 1, 2, 4 and 8 as well as widths that combine them.
  for (int grow = 1; grow <= 9; ++grow) {
    CRegion dot(0, 0, 1, 1);
    dot.Inset(-grow, -grow);
    ASSERT_EQ(Boxes(dot), (std::vector<BandBox>{{-grow * 100, (1 + grow) * 100, -grow * 100, (1 + grow) * 100}}))
        << grow;
  }
}

// Random operations, aliased outputs included, against a bitmap of unit cells.
class Bitmap {
 public:
  static constexpr int kLow = -64, kHigh = 128, kSide = kHigh - kLow;
  bool At(int x, int y) const {
    // Cells outside the grid read as off, so Offset, Window and the run search in ToRegion may
    // look past the edge.
    if (x < kLow || x >= kHigh || y < kLow || y >= kHigh) return false;
    // Rows of 192 cells, counted from the low corner: (-64, -64) is cell 0 and (-64, -63) is cell
    // 192.
    const int cell = (y - kLow) * kSide + (x - kLow);
    return cells_[static_cast<std::size_t>(cell)];
  }
  // Unlike At this makes no range check, so callers must stay within -64 to 127 on both axes.
  void Set(int x, int y, bool on) {
    const int cell = (y - kLow) * kSide + (x - kLow);
    cells_[static_cast<std::size_t>(cell)] = on;
  }
  void Fill(int l, int t, int r, int b) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) Set(x, y, true);
  }
  template <typename F>
  static Bitmap Combine(const Bitmap& a, const Bitmap& b, F f) {
    // The result goes into a new bitmap, so the caller may assign it over one of the inputs.
    Bitmap out;
    for (int y = kLow; y < kHigh; ++y)
      for (int x = kLow; x < kHigh; ++x) out.Set(x, y, f(a.At(x, y), b.At(x, y)));
    return out;
  }
  // Pulls instead of pushing: the cell at x takes its value from x - dx, which moves the shape by
  // dx.
  Bitmap Offset(int dx, int dy) const {
    Bitmap out;
    for (int y = kLow; y < kHigh; ++y)
      for (int x = kLow; x < kHigh; ++x) out.Set(x, y, At(x - dx, y - dy));
    return out;
  }
  // Erodes (positive) or dilates (negative) by a rectangle, one axis after the other.
  Bitmap Inset(int dx, int dy) const {
    // Each axis picks shrinking or growing by its own sign. With mixed signs the two passes do not
    // commute, so the region must also take x first for the random test to agree.
    Bitmap horizontal;
    for (int y = kLow; y < kHigh; ++y)
      for (int x = kLow; x < kHigh; ++x) horizontal.Set(x, y, Window(x, y, std::abs(dx), 0, dx >= 0));
    Bitmap out;
    for (int y = kLow; y < kHigh; ++y)
      for (int x = kLow; x < kHigh; ++x) out.Set(x, y, horizontal.Window(x, y, 0, std::abs(dy), dy >= 0));
    return out;
  }
  // The region built one cell row run at a time, which has the canonical boxes of the same area.
  CRegion ToRegion() const {
    CRegion region;
    for (int y = kLow; y < kHigh; ++y) {
      for (int x = kLow; x < kHigh; ++x) {
        if (!At(x, y)) continue;
        int end = x;
        while (At(end, y)) ++end;
        CRegion::Union(region, CRegion(x, y, end, y + 1), region);
        // The loop's own step then skips the cell at end, which is already known to be off.
        x = end;
      }
    }
    return region;
  }

 private:
  // With all true, a single off cell in the window gives false, which erodes. With all false, a
  // single on cell gives true, which dilates.
  bool Window(int x, int y, int rx, int ry, bool all) const {
    for (int j = -ry; j <= ry; ++j)
      for (int i = -rx; i <= rx; ++i)
        if (At(x + i, y + j) != all) return !all;
    return all;
  }
  std::vector<bool> cells_ = std::vector<bool>(kSide * kSide);
};

TEST(Region, RandomOperationsAgreeWithABitmap) {
  // A fixed seed makes a failing step repeat. The remainder is used because
  // std::uniform_int_distribution may give other numbers with another library.
  std::mt19937 random(2026);
  auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  std::array<CRegion, 3> regions;
  std::array<Bitmap, 3> bitmaps;
  for (int step = 0; step < 600; ++step) {
    // The three indexes are drawn independently, so the output is often one of the inputs, or
    // both.
    const int out = between(0, 2), a = between(0, 2), b = between(0, 2);
    switch (between(0, 6)) {
      case 0: {
        const int l = between(0, 40), t = between(0, 40), r = l + between(1, 20), bottom = t + between(1, 20);
        CRegion::Union(regions[a], CRegion(l, t, r, bottom), regions[out]);
        bitmaps[out] = bitmaps[a];
        bitmaps[out].Fill(l, t, r, bottom);
        break;
      }
      case 1:
        CRegion::Union(regions[a], regions[b], regions[out]);
        bitmaps[out] = Bitmap::Combine(bitmaps[a], bitmaps[b], [](bool x, bool y) { return x || y; });
        break;
      case 2:
        CRegion::Intersect(regions[a], regions[b], regions[out]);
        bitmaps[out] = Bitmap::Combine(bitmaps[a], bitmaps[b], [](bool x, bool y) { return x && y; });
        break;
      case 3:
        CRegion::Difference(regions[a], regions[b], regions[out]);
        bitmaps[out] = Bitmap::Combine(bitmaps[a], bitmaps[b], [](bool x, bool y) { return x && !y; });
        break;
      case 4:
        CRegion::Xor(regions[a], regions[b], regions[out]);
        bitmaps[out] = Bitmap::Combine(bitmaps[a], bitmaps[b], [](bool x, bool y) { return x != y; });
        break;
      case 5: {
        const int dx = between(-3, 3), dy = between(-3, 3);
        regions[out].Inset(dx, dy);
        bitmaps[out] = bitmaps[out].Inset(dx, dy);
        break;
      }
      // Only a draw of 6 gets here.
      default: {
        // Keeps everything inside the bitmap: drift back toward the middle.
        const CRectL bounds = regions[out].GetBounds();
        const int dx = bounds.left > 30 ? -2 : 2, dy = bounds.top > 30 ? -2 : 1;
        regions[out].Offset(dx, dy);
        bitmaps[out] = bitmaps[out].Offset(dx, dy);
        break;
      }
    }
    // Clip to the bitmap's area so that growth never leaves it.
    CRegion::Intersect(regions[out], CRegion(-40, -40, 100, 100), regions[out]);
    // One step grows a shape by at most 3 cells, so after this clip it reaches no further than -43
    // to 103, well within the bitmap.
    Bitmap clip;
    clip.Fill(-40, -40, 100, 100);
    bitmaps[out] = Bitmap::Combine(bitmaps[out], clip, [](bool x, bool y) { return x && y; });

    ExpectCanonical(regions[out]);
    // Looks five cells past the clip on each side, so area left outside it is found too.
    for (int y = -45; y < 105; ++y) {
      for (int x = -45; x < 105; ++x) {
        ASSERT_EQ(regions[out].Contains(CPointL{x, y}), bitmaps[out].At(x, y))
            << "step " << step << " at " << x << "," << y;
      }
    }
    // Building a region run by run is slow, so it is done on 30 of the 600 steps. It shows that
    // two different histories of the same area compare equal.
    if (step % 20 == 0) {
      ASSERT_TRUE(regions[out] == bitmaps[out].ToRegion()) << step;
    }
  }
}

TEST(ScreenCoordinates, RoundTripWithAWholeScreenHeight) {
  for (const CRectL r : {CRectL(0, 0, 10, 10), CRectL(-5, 3, 7, 90), CRectL(100, 200, 300, 201)}) {
    EXPECT_EQ(ScreenRectToRectL(RectLToScreenRect(r, 900), 900), r);
    // Without a height both calls use their default, which must be the same for the way there and
    // back.
    EXPECT_EQ(ScreenRectToRectL(RectLToScreenRect(r)), r);
  }
  // The y value is counted from the bottom: 100 - 8 = 92. Width and height are 4 - 1 = 3 and 8 - 2
  // = 6.
  EXPECT_EQ(RectLToScreenRect(CRectL(1, 2, 4, 8), 100), (ScreenRect{1, 92, 3, 6}));
  // Fractions are cut toward zero; rounding down would give -2 and -1 for the two negative values.
  EXPECT_EQ(CRectL(CRectD(1.9, -1.9, 2.5, -0.5)), CRectL(1, -1, 2, 0));
}

}  // namespace
}  // namespace Tarvo
