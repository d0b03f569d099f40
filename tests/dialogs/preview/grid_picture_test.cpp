// The grid picture's anti-aliased lines: coverage from the distance to the line, clipping to the picture.
#include "dialogs/preview/grid_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Project {
namespace {

// Every plane holds the same value for a black line on white.
std::uint8_t At(const GridPicture& picture, std::int32_t x, std::int32_t y) {
  const std::uint8_t red = picture.Sample(0, x, y);
  EXPECT_EQ(picture.Sample(1, x, y), red);
  EXPECT_EQ(picture.Sample(2, x, y), red);
  return red;
}

int DarkPixels(const GridPicture& picture) {
  int dark = 0;
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    for (std::int32_t x = 0; x < picture.Width(); ++x) dark += At(picture, x, y) != 255;
  }
  return dark;
}

TEST(GridPicture, AHorizontalLineDarkensExactlyItsRow) {
  GridPicture picture(16, 12);
  picture.MoveTo(0, 5);
  picture.LineTo(10, 5);
  for (std::int32_t x = 0; x < 16; ++x) {
    EXPECT_EQ(At(picture, x, 5), x <= 10 ? 0 : 255) << x;
    EXPECT_EQ(At(picture, x, 4), 255) << x;
    EXPECT_EQ(At(picture, x, 6), 255) << x;
  }
  EXPECT_EQ(DarkPixels(picture), 11);
}

TEST(GridPicture, AShallowLineKeepsItsCoverageFromEndToEnd) {
  // Along (0, 0) to (20, 10) the walk takes one step across every second step. A pixel's coverage is one less its
  // distance |10 x - 20 y| / sqrt(500) from the line, the same at the far end as at the start.
  GridPicture picture(24, 16);
  picture.MoveTo(0, 0);
  picture.LineTo(20, 10);
  const double length = std::sqrt(500.0);
  for (std::int32_t x = 1; x < 20; ++x) {
    const std::int32_t walked = x / 2;
    for (std::int32_t y = std::max(walked - 1, 0); y <= walked + 1; ++y) {
      const double coverage = 1 - std::fabs(10.0 * x - 20.0 * y) / length;
      const int expected = coverage > 0 ? static_cast<int>(255 - coverage * 255) : 255;
      EXPECT_EQ(At(picture, x, y), expected) << x << ", " << y;
    }
    EXPECT_LT(At(picture, x, walked), 128) << x;  // the pixel on the walk stays more than half covered
  }
  EXPECT_EQ(At(picture, 0, 0), 0);
  EXPECT_EQ(At(picture, 20, 10), 0);
}

TEST(GridPicture, SegmentsAreClippedToThePicture) {
  struct Case {
    const char* name;
    std::int32_t x0, y0, x1, y1;
    int dark;  // pixels darkened
  };
  const Case cases[] = {
      {"left of the picture", -20, 3, -5, 8, 0},
      {"below the picture", 2, 30, 9, 40, 0},
      {"one pixel", 4, 4, 4, 4, 1},
      {"across the picture", -10, 6, 30, 6, 16},
  };
  for (const Case& c : cases) {
    GridPicture picture(16, 12);
    picture.MoveTo(c.x0, c.y0);
    picture.LineTo(c.x1, c.y1);
    EXPECT_EQ(DarkPixels(picture), c.dark) << c.name;
  }
}

TEST(GridPicture, TheLineMovesThePen) {
  GridPicture picture(16, 12);
  picture.MoveTo(2, 2);
  picture.LineTo(2, 9);
  picture.LineTo(12, 9);  // from where the last line ended
  EXPECT_EQ(At(picture, 2, 2), 0);
  EXPECT_EQ(At(picture, 2, 9), 0);
  EXPECT_EQ(At(picture, 7, 9), 0);
  EXPECT_EQ(At(picture, 12, 9), 0);
  EXPECT_EQ(At(picture, 7, 2), 255);
}

}  // namespace
}  // namespace Project
