// The Shear curve view as drawn into a port: the grid's lines each darken one row or column of pixels, the curve is
// one dot per row through its control points, and each control point is a 5 x 5 square.
#include <gtest/gtest.h>

#include "dialogs/shear/shear_curve_view.h"
#include "filters/shear/shear.h"
#include "framework/drawing/surface_fixture.h"

namespace Project {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

bool Dark(Tarvo::testing::SurfaceFixture& surface, int x, int y) {
  return (surface.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Rows 1 and 128 on the centre line and a point 20 units right at row 64.
void Bend(ShearEngine& engine) {
  engine.count = 3;
  engine.first = 0;
  engine.last = 2;
  engine.vertical[0] = 1;
  engine.vertical[1] = 64;
  engine.vertical[2] = 128;
  engine.horizontal[1] = 20 * Tarvo::os::kFixedOne;
  ShearSmoothCurve(&engine);
}

TEST(ShearPicture, AHorizontalGridLineDarkensExactlyOneRow) {
  Tarvo::testing::SurfaceFixture surface(140, 140);
  ShearEngine engine;
  Bend(engine);
  ShearDrawCurve(surface.Port(), Tarvo::CRectL{0, 0, 128, 128}, engine);
  for (const int line : {32, 96}) {
    int dark = 0;
    for (int x = 1; x < 127; ++x) {
      dark += Dark(surface, x, line);
      // Beside the line only the vertical lines, the frame and the curve's dots may be dark.
      for (const int beside : {line - 1, line + 1}) {
        if (x == 32 || x == 64 || x == 96) continue;
        EXPECT_FALSE(Dark(surface, x, beside) && x != 64 + (engine.boxCurve[beside + 1] >> 16))
            << "column " << x << " row " << beside;
      }
    }
    EXPECT_GT(dark, 40) << "the dotted line at row " << line;
    EXPECT_LT(dark, 100) << "a dotted line leaves gaps";
  }
  // The grid reaches past the box: the lines end at 130.
  EXPECT_TRUE(Dark(surface, 129, 32) || Dark(surface, 128, 32));
  EXPECT_EQ(surface.Pixel(131, 32), kWhite);
}

TEST(ShearPicture, TheCurveIsOneDotPerRowAndEachPointASquare) {
  Tarvo::testing::SurfaceFixture surface(140, 140);
  ShearEngine engine;
  Bend(engine);
  ShearDrawCurve(surface.Port(), Tarvo::CRectL{0, 0, 128, 128}, engine);
  // The curve passes through the point: at row 64 the dot is 20 right of the centre, inside its square.
  for (int y = 62; y <= 66; ++y) {
    for (int x = 82; x <= 86; ++x) EXPECT_EQ(surface.Pixel(x, y), 0xFF000000u) << x << "," << y;
  }
  EXPECT_EQ(surface.Pixel(81, 64), kWhite);
  EXPECT_EQ(surface.Pixel(87, 64), kWhite);
  // Away from the grid rows, each row has its dot where the table says and nothing else inside the box.
  for (const int row : {10, 20, 45, 80, 110}) {
    const int x = 64 + (engine.boxCurve[row + 1] >> 16);
    EXPECT_TRUE(Dark(surface, x, row)) << "row " << row;
    for (int other = 1; other < 127; ++other) {
      if (other == x || other == 32 || other == 64 || other == 96) continue;
      EXPECT_FALSE(Dark(surface, other, row)) << "column " << other << " row " << row;
    }
  }
}

}  // namespace
}  // namespace Project
