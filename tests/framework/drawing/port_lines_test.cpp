/*
 * Draws lines on a fresh surface and compares the whole set of changed pixels with the expected
 * set, so a missing end and a stray pixel both fail. PixelsOf leaves out its right and bottom
 * edges, so a line from x 10 to 20 with both ends painted is written as 10 to 21. Where several
 * lines are drawn, their sets are merged.
 */
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct LineCase {
  const char* name;
  std::int32_t x1, y1, x2, y2;
  Pixels expected;
};

TEST(PortLines, EachLinePaintsBothEndsAndNothingElse) {
  const LineCase cases[] = {
      {"left to right", 10, 5, 20, 5, PixelsOf(10, 5, 21, 6)},
      {"right to left", 20, 5, 10, 5, PixelsOf(10, 5, 21, 6)},
      {"top to bottom", 7, 3, 7, 9, PixelsOf(7, 3, 8, 10)},
      {"bottom to top", 7, 9, 7, 3, PixelsOf(7, 3, 8, 10)},
      {"zero length", 4, 4, 4, 4, PixelsOf(4, 4, 5, 5)},
      // Coordinates are 16-bit: 65546 is 10.
      {"wrapped coordinates", 65546, 5, 65556, 5, PixelsOf(10, 5, 21, 6)},
  };
  for (const LineCase& line : cases) {
    SurfaceFixture fixture;
    fixture.Port().DrawLine(line.x1, line.y1, line.x2, line.y2, CPen(kBlackColor, 1, 1, 0));
    EXPECT_EQ(fixture.Changed(), line.expected) << line.name;
    // The mask maps a wrapped start back onto the surface: 65546 & 0xFFFF is 10.
    EXPECT_EQ(fixture.Pixel(line.x1 & 0xFFFF, line.y1), 0xFF000000u) << line.name;
  }
}

TEST(PortLines, LineToAndLineMoveThePenWhileDrawLineWithAPenDoesNot) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.MoveTo(2, 2);
  port.LineTo(6, 2);
  EXPECT_EQ(port.GetPenPosition(), (CPointL{6, 2}));
  // Line takes a distance from the pen, not a point: (0, 3) from (6, 2) ends at (6, 5).
  port.Line(0, 3);
  EXPECT_EQ(port.GetPenPosition(), (CPointL{6, 5}));
  port.DrawLine(20, 20, 25, 20, CPen(kBlackColor, 1, 1, 0));
  EXPECT_EQ(port.GetPenPosition(), (CPointL{6, 5}));
  port.DrawLineMoving(20, 22, 25, 22, CPen(kBlackColor, 1, 1, 0));
  EXPECT_EQ(port.GetPenPosition(), (CPointL{25, 22}));

  Pixels expected = PixelsOf(2, 2, 7, 3);
  expected.merge(PixelsOf(6, 2, 7, 6));
  expected.merge(PixelsOf(20, 20, 26, 21));
  expected.merge(PixelsOf(20, 22, 26, 23));
  EXPECT_EQ(fixture.Changed(), expected);
}

TEST(PortLines, AUnitPenPaintsOneDevicePixelAtScaleTwo) {
  SurfaceFixture fixture(20, 20, 2);
  fixture.Port().DrawLine(2, 3, 5, 3, CPen(kBlackColor, 1, 1, 0));
  EXPECT_EQ(GetDeviceScale(fixture.Port()), 2.0f);
  // Length scales but thickness does not: units 2 to 5 become device columns 4 to 11, and only row
  // 6 is painted.
  EXPECT_EQ(fixture.Changed(), PixelsOf(4, 6, 12, 7));
}

}  // namespace
}  // namespace Tarvo::testing
