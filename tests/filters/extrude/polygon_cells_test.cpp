#include "filters/extrude/polygon_cells.h"

#include "filters/extrude/failing_allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <random>
#include <utility>
#include <vector>

namespace Project {
namespace {

struct Box {
  CellStore store;
  PolygonCells cells;

  Box(int width, int height, int top = 0, int left = 0) {
    store.Grow(static_cast<std::size_t>(width) * height);
    store.Attach(cells);
    cells.width = width;
    cells.height = height;
    cells.top = top;
    cells.left = left;
  }
  int Alpha(int x, int y) const { return store.alpha[static_cast<std::size_t>(y) * cells.width + x]; }
  int Colour(int x, int y, int p) const {
    return static_cast<int>((store.colours[static_cast<std::size_t>(y) * cells.width + x] >> (8 * p)) & 0xFF);
  }
};

using Poly = std::vector<std::pair<double, double>>;  // (x, y)

// The area of the polygon inside the unit square of pixel (c, r), by clipping against its four sides.
double CoveredArea(const Poly& polygon, int c, int r) {
  Poly p = polygon;
  auto clip = [&](auto inside, auto cross) {
    Poly out;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto a = p[i], b = p[(i + 1) % p.size()];
      if (inside(b)) {
        if (!inside(a)) out.push_back(cross(a, b));
        out.push_back(b);
      } else if (inside(a)) {
        out.push_back(cross(a, b));
      }
    }
    p = out;
  };
  auto atX = [](double x) {
    return [x](std::pair<double, double> a, std::pair<double, double> b) {
      return std::pair{x, a.second + (x - a.first) * (b.second - a.second) / (b.first - a.first)};
    };
  };
  auto atY = [](double y) {
    return [y](std::pair<double, double> a, std::pair<double, double> b) {
      return std::pair{a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second), y};
    };
  };
  clip([&](auto q) { return q.first >= c; }, atX(c));
  clip([&](auto q) { return q.first <= c + 1; }, atX(c + 1));
  clip([&](auto q) { return q.second >= r; }, atY(r));
  clip([&](auto q) { return q.second <= r + 1; }, atY(r + 1));
  double area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto a = p[i], b = p[(i + 1) % p.size()];
    area += a.first * b.second - b.first * a.second;
  }
  return std::abs(area) / 2;
}

// The exact coverage of pixel (c, r) by a triangle in levels; a pixel wholly inside or wholly outside one of its
// sides is answered without clipping.
int ExactLevel(const Poly& triangle, int c, int r) {
  auto side = [&](std::size_t i, double x, double y) {
    const auto [ax, ay] = triangle[i];
    const auto [bx, by] = triangle[(i + 1) % 3];
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
  };
  const double orientation = side(0, triangle[2].first, triangle[2].second);
  if (orientation == 0) return 0;
  const std::pair<int, int> corners[] = {{c, r}, {c + 1, r}, {c, r + 1}, {c + 1, r + 1}};
  bool inside = true;
  for (std::size_t i = 0; i < 3; ++i) {
    int outside = 0;
    for (const auto& [x, y] : corners) {
      const double s = side(i, x, y) * orientation;
      outside += s < 0;
      if (s <= 0) inside = false;
    }
    if (outside == 4) return 0;
  }
  if (inside) return 255;
  return static_cast<int>(std::lround(CoveredArea(triangle, c, r) * 255));
}

std::vector<CellPoint> Points(const Poly& polygon) {
  std::vector<CellPoint> points;
  for (const auto& [x, y] : polygon) points.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(x)});
  return points;
}

TEST(PolygonCells, AWholePixelSquareCoversExactlyItsPixels) {
  Box box(12, 10, 100, 200);
  std::vector<CellPoint> square = {{103, 202}, {103, 209}, {108, 209}, {108, 202}};
  ASSERT_EQ(FillPolygonCells(square, box.cells, 0x405060), 0);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 9 && y >= 3 && y < 8;
      ASSERT_EQ(box.Alpha(x, y), inside ? 255 : 0) << x << ", " << y;
      if (inside) {
        EXPECT_EQ(box.Colour(x, y, 0), 0x60);
        EXPECT_EQ(box.Colour(x, y, 2), 0x40);
      }
    }
  }
}

TEST(PolygonCells, ADiagonalHalvesItsPixels) {
  // The edge from (0, 0) to (4, 4): the triangle right of it and the one left of it.
  Box right(6, 6), left(6, 6);
  std::vector<CellPoint> upper = {{0, 0}, {0, 4}, {4, 4}};
  std::vector<CellPoint> lower = {{0, 0}, {4, 4}, {4, 0}};
  ASSERT_EQ(FillPolygonCells(upper, right.cells, 0xFFFFFF), 0);
  ASSERT_EQ(FillPolygonCells(lower, left.cells, 0xFFFFFF), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(right.Alpha(i, i), 127) << i;
    EXPECT_EQ(left.Alpha(i, i), 128) << i;
  }
}

// A shallow edge crosses column 199 a thousandth of a pixel above row 40, five thousandths of a pixel left of where
// it crosses the row, and its mirror image does the same at column 801 leftward. Both crossings are kept, so each
// pixel beside the column has only its own share; a pixel clipped by a sixth of a thousandth of its area stays
// within a level of empty.
TEST(PolygonCells, AColumnCrossingJustAboveARowKeepsEachPixelItsOwnShare) {
  for (const Poly& near : {Poly{{0, 0}, {1000, 201}, {0, 201}}, Poly{{1000, 0}, {1000, 201}, {0, 201}}}) {
    Box box(1001, 202);
    std::vector<CellPoint> points = Points(near);
    ASSERT_EQ(FillPolygonCells(points, box.cells, 0xFFFFFF), 0);
    for (const int x : {197, 198, 199, 200, 799, 800, 801, 802}) {
      for (const int y : {39, 40}) {
        EXPECT_NEAR(box.Alpha(x, y), CoveredArea(near, x, y) * 255, 2) << x << ", " << y;
      }
    }
  }

  const Poly barely = {{0, 0}, {1000, 3}, {0, 3}};
  Box wide(1001, 4);
  std::vector<CellPoint> points = Points(barely);
  ASSERT_EQ(FillPolygonCells(points, wide.cells, 0xFFFFFF), 0);
  ASSERT_LT(CoveredArea(barely, 333, 0) * 255, 0.5);
  EXPECT_LE(wide.Alpha(333, 0), 1);
  for (const int x : {100, 500, 900}) {
    EXPECT_NEAR(wide.Alpha(x, 2), CoveredArea(barely, x, 2) * 255, 2) << x;
  }
}

// An edge of 601 rows over 400 columns crosses some rows within the snap of a column, while its crossing of that
// column lies further from the row than a row snap reaches: the two must not meet as a segment of no width.
TEST(PolygonCells, ASteepEdgeSnappedOntoAColumnKeepsItsPixelsExact) {
  for (const Poly& steep : {Poly{{0, 0}, {400, 601}, {0, 601}}, Poly{{400, 0}, {400, 601}, {0, 601}}}) {
    Box box(401, 602);
    std::vector<CellPoint> points = Points(steep);
    ASSERT_EQ(FillPolygonCells(points, box.cells, 0xFFFFFF), 0);
    int worst = 0;
    for (int y = 0; y < 602; ++y) {
      for (int x = 0; x < 401; ++x) worst = std::max(worst, std::abs(box.Alpha(x, y) - ExactLevel(steep, x, y)));
    }
    EXPECT_LE(worst, 2) << steep[0].first;
  }
}

// Two edges cross every row, so each row is complemented twice and the cells of the right edge lie inside the run
// that the left edge opened: the inside is whole, a pixel halved with the diamond on its right has 127 and one with
// the diamond on its left 128.
TEST(PolygonCells, ADiamondIsWholeInsideAndHalvesThePixelsOfItsEdges) {
  Box box(10, 10);
  const Poly diamond = {{4, 0}, {8, 4}, {4, 8}, {0, 4}};
  auto points = Points(diamond);
  ASSERT_EQ(FillPolygonCells(points, box.cells, 0x102030), 0);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const double area = CoveredArea(diamond, x, y);
      const int expected = area > 0.99 ? 255 : area < 0.01 ? 0 : x < 4 ? 127 : 128;
      EXPECT_EQ(box.Alpha(x, y), expected) << x << ", " << y;
      if (expected == 255) {
        EXPECT_EQ(box.Colour(x, y, 1), 0x20) << x << ", " << y;
      }
    }
  }
}

// Fails the test unless every pixel of many random triangles, drawn from `random`, is within two levels of the
// exact area.
void ExpectCoverageNearTheExactArea(std::mt19937& random) {
  for (const auto& [side, offset] : std::vector<std::pair<int, int>>{{20, 0}, {120, 0}, {900, 0}, {60, 17000}}) {
    std::uniform_int_distribution<int> coordinate(0, side);
    Box box(offset + side + 1, side + 1);
    for (int trial = 0; trial < (side > 500 ? 6 : 60); ++trial) {
      Poly triangle;
      for (int i = 0; i < 3; ++i) triangle.push_back({offset + coordinate(random), coordinate(random)});
      std::fill(box.store.alpha.begin(), box.store.alpha.end(), 0);
      auto points = Points(triangle);
      ASSERT_EQ(FillPolygonCells(points, box.cells, 0x808080), 0);
      int worst = 0, wx = 0, wy = 0;
      for (int y = 0; y <= side; ++y) {
        for (int x = offset; x <= offset + side; ++x) {
          const int exact = ExactLevel(triangle, x, y);
          const int error = std::abs(box.Alpha(x, y) - exact);
          if (error > worst) worst = error, wx = x, wy = y;
        }
      }
      ASSERT_LE(worst, 2) << "side " << side << " trial " << trial << " at " << wx << ", " << wy << ": ("
                          << triangle[0].first << "," << triangle[0].second << ") (" << triangle[1].first << ","
                          << triangle[1].second << ") (" << triangle[2].first << "," << triangle[2].second << ")";
    }
  }
}

// Against the exact area clipped to each pixel, on random triangles, long edges included, and far into a box
// wider than half of what 16.16 positions can hold. Tall steep edges, whose row crossings fall within the snap of a
// column beside a column crossing, are the hard case, so every seed must pass.
TEST(PolygonCells, CoverageIsWithinTwoLevelsOfTheExactArea) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    ExpectCoverageNearTheExactArea(random);
  }
}

TEST(PolygonCells, ASecondPolygonBlendsByItsCoverage) {
  Box box(8, 8);
  std::vector<CellPoint> first = {{0, 0}, {0, 8}, {8, 8}, {8, 0}};
  ASSERT_EQ(FillPolygonCells(first, box.cells, 0x000064), 0);
  std::vector<CellPoint> second = {{0, 0}, {0, 4}, {4, 4}};  // half of each diagonal pixel
  ASSERT_EQ(FillPolygonCells(second, box.cells, 0x0000C8), 0);
  EXPECT_EQ(box.Alpha(1, 1), 255);
  EXPECT_EQ(box.Colour(1, 1, 0), (200 * 127 + 100 * 128) >> 8);
  EXPECT_EQ(box.Colour(3, 0, 0), 200);
  EXPECT_EQ(box.Colour(0, 3, 0), 100);
}

// An allocation that fails anywhere inside a call, not only the first, leaves every cell as it was and is reported
// as -108; a later call draws the polygon whole.
TEST(PolygonCells, MemoryRunningOutInsideACallDrawsNothing) {
  const Poly diamond = {{30, 0}, {60, 30}, {30, 60}, {0, 30}};
  Box expected(64, 64);
  auto points = Points(diamond);
  ASSERT_EQ(FillPolygonCells(points, expected.cells, 0x102030), 0);

  int failures = 0;
  for (int allowed = 0;; ++allowed) {
    Box box(64, 64);
    std::vector<CellPoint> first = {{0, 0}, {0, 8}, {8, 8}, {8, 0}};
    ASSERT_EQ(FillPolygonCells(first, box.cells, 0x0000FF), 0);
    const CellStore before = box.store;
    points = Points(diamond);
    std::int16_t result = 0;
    bool threw = false;
    {
      const FailingAllocations limit(allowed);
      try {
        result = FillPolygonCells(points, box.cells, 0x102030);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
    }
    ASSERT_FALSE(threw) << allowed;
    if (result == 0) break;
    ++failures;
    ASSERT_EQ(result, -108) << allowed;
    EXPECT_EQ(box.store.alpha, before.alpha) << allowed;
    EXPECT_EQ(box.store.colours, before.colours) << allowed;
    EXPECT_EQ(box.store.coverage, std::vector<std::uint8_t>(box.store.coverage.size(), 0)) << allowed;

    points = Points(diamond);
    ASSERT_EQ(FillPolygonCells(points, box.cells, 0x102030), 0);
    for (int y = 0; y < 64; ++y) {
      for (int x = 8; x < 64; ++x) ASSERT_EQ(box.Alpha(x, y), expected.Alpha(x, y)) << x << ", " << y;
    }
  }
  EXPECT_GT(failures, 1);  // more than the first reservation was made to fail
}

}  // namespace
}  // namespace Project
