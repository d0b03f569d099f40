#include "filters/extrude/polygon_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A long shallow edge crosses column 333 a thousandth of a pixel above row 1: that point is left to the row
// crossing, and the pixel it barely clips, with a sixth of a thousandth of its area covered, stays empty.
TEST(PolygonCells, ALongShallowEdgeLeavesAPixelItBarelyClipsEmpty) {
  const Poly triangle = {{0, 0}, {1000, 3}, {0, 3}};
  Box box(1001, 4);
  std::vector<CellPoint> points = Points(triangle);
  ASSERT_EQ(FillPolygonCells(points, box.cells, 0xFFFFFF), 0);
  ASSERT_LT(CoveredArea(triangle, 333, 0) * 255, 0.5);
  EXPECT_EQ(box.Alpha(333, 0), 0);
  for (const int x : {100, 500, 900}) {
    EXPECT_NEAR(box.Alpha(x, 2), CoveredArea(triangle, x, 2) * 255, 2) << x;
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

// Against the exact area clipped to each pixel, on random triangles, long edges included, and far into a box
// wider than half of what 16.16 positions can hold.
TEST(PolygonCells, CoverageIsWithinTwoLevelsOfTheExactArea) {
  std::mt19937 random(5);
  for (const auto& [side, offset] : std::vector<std::pair<int, int>>{{20, 0}, {120, 0}, {900, 0}, {60, 17000}}) {
    std::uniform_int_distribution<int> coordinate(0, side);
    for (int trial = 0; trial < (side > 500 ? 6 : 60); ++trial) {
      Poly triangle;
      for (int i = 0; i < 3; ++i) triangle.push_back({offset + coordinate(random), coordinate(random)});
      Box box(offset + side + 1, side + 1);
      auto points = Points(triangle);
      ASSERT_EQ(FillPolygonCells(points, box.cells, 0x808080), 0);
      int worst = 0, wx = 0, wy = 0;
      for (int y = 0; y <= side; ++y) {
        for (int x = offset; x <= offset + side; ++x) {
          const int exact = static_cast<int>(std::lround(CoveredArea(triangle, x, y) * 255));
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

}  // namespace
}  // namespace Project
