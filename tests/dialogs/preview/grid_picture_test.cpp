// The grid picture's anti-aliased lines: coverage from the distance to the line, clipping to the picture.
#include "dialogs/preview/grid_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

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

// The line rule written out on its own, in image axes, and run over random polylines that cross, touch and miss
// the picture; the distance is the perpendicular one, which keeps a horizontal line's neighbours at coverage 0.
TEST(GridPicture, RandomPolylinesFollowTheLineRule) {
  constexpr std::int32_t kWidth = 37, kHeight = 23;
  std::mt19937 random(13105);
  auto between = [&](int low, int high) { return low + static_cast<std::int32_t>(random() % (high - low + 1)); };
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    GridPicture picture(kWidth, kHeight);
    std::vector<double> model(kWidth * kHeight, 255);
    auto darken = [&](std::int32_t x, std::int32_t y, double coverage) {
      if (coverage <= 0 || x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
      double& v = model[y * kWidth + x];
      v = std::trunc(v - coverage * v);
    };
    std::int32_t penX = between(-20, kWidth + 20), penY = between(-20, kHeight + 20);
    picture.MoveTo(penX, penY);
    for (int segment = 0; segment < 8; ++segment) {
      const std::int32_t x1 = between(-20, kWidth + 20), y1 = between(-20, kHeight + 20);
      picture.LineTo(x1, y1);
      const std::int32_t x0 = penX, y0 = penY;
      penX = x1;
      penY = y1;
      auto missesOn = [](std::int32_t start, std::int32_t end, std::int32_t size) {
        const std::int32_t clamped = std::clamp(end, 0, size - 1);
        return end != clamped && start != std::clamp(start, 0, size - 1) && std::clamp(start, 0, size - 1) == clamped;
      };
      if (missesOn(x0, x1, kWidth) || missesOn(y0, y1, kHeight)) continue;
      darken(x0, y0, 1);
      darken(x1, y1, 1);
      const std::int32_t dx = x1 - x0, dy = y1 - y0;
      const bool steep = std::abs(dx) < std::abs(dy);
      const std::int32_t major = steep ? std::abs(dy) : std::abs(dx);
      const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
      double fraction = 0;
      std::int32_t x = x0, y = y0;
      for (std::int32_t step = 0; step < major; ++step) {
        (steep ? y : x) += (steep ? dy : dx) > 0 ? 1 : -1;
        fraction += static_cast<double>(steep ? std::abs(dx) : std::abs(dy)) / major;
        if (fraction >= 1) {
          (steep ? x : y) += (steep ? dx : dy) > 0 ? 1 : -1;
          fraction -= 1;
        }
        for (int across = -1; across <= 1; ++across) {
          const std::int32_t px = steep ? x + across : x, py = steep ? y : y + across;
          darken(px, py, 1 - std::fabs((px - x0) * double(dy) - (py - y0) * double(dx)) / length);
        }
      }
    }
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x, ++compared) {
        // Rounding of the distance may move a truncated sample by one.
        ASSERT_NEAR(At(picture, x, y), model[y * kWidth + x], 1) << "round " << round << " at " << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(compared, 300 * kWidth * kHeight);
}

}  // namespace
}  // namespace Project
