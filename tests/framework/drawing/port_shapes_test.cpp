/*
 * Draws one shape at a time on a small surface and checks which pixels changed and what colour
 * they took. Changed gives the pixels that differ from the background, which shows the extent of a
 * shape, while Pixel reads single points where two parts overlap and so reveals the painting
 * order. Clip and origin persist on a port between calls, so the tests that set them depend on the
 * order of those calls.
 */
#include <gtest/gtest.h>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// Takes the rectangle shrunk by one pixel on each side out of the full one: for 10 x 10 that
// leaves 100 - 64 = 36 pixels.
Pixels Border(int left, int top, int right, int bottom) {
  Pixels border = PixelsOf(left, top, right, bottom);
  for (const auto& inner : PixelsOf(left + 1, top + 1, right - 1, bottom - 1)) border.erase(inner);
  return border;
}

TEST(PortShapes, FrameRectPaintsExactlyTheBorderPixels) {
  SurfaceFixture fixture;
  fixture.Port().FrameRect(CRectL{0, 0, 10, 10});
  const Pixels changed = fixture.Changed();
  EXPECT_EQ(changed.size(), 36u);
  EXPECT_EQ(changed, Border(0, 0, 10, 10));
}

TEST(PortShapes, PaintRectFillsThenFramesInsideAndNothingGivenDrawsNothing) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.DrawRect(CRectL{2, 2, 12, 12}, nullptr, nullptr, nullptr);
  EXPECT_TRUE(fixture.Changed().empty());

  port.PaintRect(CRectL{2, 2, 12, 8}, CBrush(0xFF0000, 0), CPen(0x0000FF, 1, 1, 0));
  EXPECT_EQ(fixture.Changed(), PixelsOf(2, 2, 12, 8));
  // (2, 2) and (11, 7) are the first and last pixels of the rectangle. They are blue where the
  // inside is red, so the frame lies within the edges and over the fill.
  EXPECT_EQ(fixture.Pixel(2, 2), 0xFF0000FFu);
  EXPECT_EQ(fixture.Pixel(11, 7), 0xFF0000FFu);
  EXPECT_EQ(fixture.Pixel(5, 5), 0xFFFF0000u);
  // The given brush becomes the port's.
  EXPECT_EQ(port.GetBrush().GetColour(), 0xFF0000u);
}

TEST(PortShapes, EraseUsesTheBackBrush) {
  SurfaceFixture fixture;
  // The back brush paints white here, which would leave no trace on a white surface.
  fixture.Clear(kOpaqueBlack);
  fixture.Port().EraseRect(CRectL{1, 1, 4, 3});
  EXPECT_EQ(fixture.Changed(kOpaqueBlack), PixelsOf(1, 1, 4, 3));
  EXPECT_EQ(fixture.Pixel(1, 1), kOpaqueWhite);
}

TEST(PortShapes, TheThemeFillInvertsAndKeepsPixelsOpaque) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.FillRect(CRectL{0, 0, 4, 4}, CBrush(kBlackColor, 0));
  // Overlaps the black square in columns 2 and 3, which turn white, while 4 and 5 turn from white
  // to black. Alpha must stay 0xFF, so only the colour channels are inverted.
  port.FillRectWithTheme(CRectL{2, 0, 6, 4});
  EXPECT_EQ(fixture.Pixel(1, 1), kOpaqueBlack);
  EXPECT_EQ(fixture.Pixel(3, 1), kOpaqueWhite);
  EXPECT_EQ(fixture.Pixel(5, 1), kOpaqueBlack);
}

TEST(PortShapes, OriginMovesDrawingAndTheClipStaysOnTheSurface) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.SetClip(CRegion(CRectL{0, 0, 10, 10}));
  port.SetOrigin(CPointL{5, 5});
  CRegion clip;
  port.GetClip(clip);
  // The clip still covers surface pixels 0 to 9, but it is reported in port points, and surface
  // (0, 0) is now port point (5, 5).
  EXPECT_EQ(clip.GetBounds(), (CRectL{5, 5, 15, 15}));

  port.FillRect(CRectL{0, 0, 40, 40}, CBrush(kBlackColor, 0));
  EXPECT_EQ(fixture.Changed(), PixelsOf(0, 0, 10, 10));
}

TEST(PortShapes, RegionClipsKeepOnlyTheirRectangles) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  CRegion clip(CRectL{0, 0, 4, 4});
  // The clip is both an operand and the result, so it grows in place to two separate rectangles.
  CRegion::Union(clip, CRegion(CRectL{10, 10, 12, 14}), clip);
  port.SetClip(clip);
  port.FillRect(CRectL{0, 0, 40, 30}, CBrush(kBlackColor, 0));
  Pixels expected = PixelsOf(0, 0, 4, 4);
  expected.merge(PixelsOf(10, 10, 12, 14));
  EXPECT_EQ(fixture.Changed(), expected);

  // An empty region shuts everything out; it does not lift the clip. Otherwise the fill would
  // change pixels outside the two rectangles.
  port.SetClip(CRegion());
  port.FillRect(CRectL{0, 0, 40, 30}, CBrush(0x00FF00, 0));
  EXPECT_EQ(fixture.Changed(), expected);
}

TEST(PortShapes, RegionsFillAndFrameEachRectangle) {
  SurfaceFixture fixture;
  CRegion region(CRectL{0, 0, 3, 3});
  CRegion::Union(region, CRegion(CRectL{6, 0, 9, 3}), region);
  fixture.Port().FrameRegion(region, CPen(kBlackColor, 1, 1, 0));
  // Each rectangle gets its own frame, so columns 3 to 5 between them stay untouched.
  Pixels expected = Border(0, 0, 3, 3);
  expected.merge(Border(6, 0, 9, 3));
  EXPECT_EQ(fixture.Changed(), expected);
}

TEST(PortShapes, FillRingLeavesTheInside) {
  SurfaceFixture fixture;
  // The second rectangle holds insets for left, top, right and bottom, so the inside ends at 10 -
  // 3 = 7 across and 8 - 1 = 7 down.
  fixture.Port().FillRing(CRectL{0, 0, 10, 8}, CRectL{1, 2, 3, 1}, CBrush(kBlackColor, 0));
  Pixels expected = PixelsOf(0, 0, 10, 8);
  for (const auto& inside : PixelsOf(1, 2, 7, 7)) expected.erase(inside);
  EXPECT_EQ(fixture.Changed(), expected);
}

TEST(PortShapes, BevelOrderDecidesWhichBandCoversTheCorners) {
  const CBrush red(0xFF0000, 0);
  const CBrush green(0x00FF00, 0);
  const CBrush blue(0x0000FF, 0);
  const CBrush black(kBlackColor, 0);
  for (const bool raised : {false, true}) {
    SurfaceFixture fixture;
    fixture.Port().DrawBevel(CRectL{0, 0, 10, 10}, CRectL{2, 2, 2, 2}, &red, &green, &blue, &black, raised);
    // Each of these corners belongs to two bands, top and right here, left and bottom next, so its
    // colour tells which band was painted last.
    const std::uint32_t topRight = fixture.Pixel(9, 0);
    const std::uint32_t bottomLeft = fixture.Pixel(0, 9);
    if (raised) {
      EXPECT_EQ(topRight, 0xFF00FF00u);    // top over right
      EXPECT_EQ(bottomLeft, 0xFFFF0000u);  // left over bottom
    } else {
      EXPECT_EQ(topRight, 0xFF0000FFu);    // right over top
      EXPECT_EQ(bottomLeft, 0xFF000000u);  // bottom over left
    }
    EXPECT_EQ(fixture.Pixel(5, 5), kOpaqueWhite);
  }
}

TEST(PortShapes, NinePartFillsEdgesAndCornersButNotTheCentre) {
  SurfaceFixture fixture;
  std::vector<CBrush> brushes;
  // The red channel numbers the parts, from 0x10 for the first to 0x80 for the eighth, so one
  // pixel identifies its part.
  for (std::uint32_t i = 0; i < 8; ++i) brushes.emplace_back(0x100000 * (i + 1), 0);
  // The addresses are taken only after the vector has stopped growing, since growth could move the
  // brushes. The null entry leaves out the bottom-left corner.
  const CBrush* const parts[8] = {&brushes[0], &brushes[1], &brushes[2], &brushes[3],
                                  &brushes[4], &brushes[5], &brushes[6], nullptr};
  // The sizes 2, 3, 4 and 1 put the centre at columns 2 to 7 and rows 3 to 8.
  fixture.Port().DrawNinePart(CRectL{0, 0, 12, 10}, CRectL{2, 3, 4, 1}, parts);
  const auto red = [&](int x, int y) { return (fixture.Pixel(x, y) >> 16) & 0xFF; };
  EXPECT_EQ(red(0, 5), 0x10u);   // left edge
  EXPECT_EQ(red(0, 0), 0x20u);   // top-left
  EXPECT_EQ(red(5, 0), 0x30u);   // top edge
  EXPECT_EQ(red(11, 0), 0x40u);  // top-right
  EXPECT_EQ(red(11, 5), 0x50u);  // right edge
  EXPECT_EQ(red(11, 9), 0x60u);  // bottom-right
  EXPECT_EQ(red(5, 9), 0x70u);   // bottom edge
  EXPECT_EQ(fixture.Pixel(0, 9), kOpaqueWhite);
  EXPECT_EQ(fixture.Pixel(5, 5), kOpaqueWhite);
}

TEST(PortShapes, OvalsAndRoundRectsStayInsideTheirRectangles) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.PaintOval(CRectL{2, 2, 18, 12}, CBrush(0xFF0000, 0), CPen(kBlackColor, 1, 1, 0));
  port.FrameRoundRect(CRectL{20, 2, 38, 20}, CPen(kBlackColor, 1, 1, 0), 4, 4);
  for (const auto& [x, y] : fixture.Changed()) {
    const bool inOval = x >= 2 && x < 18 && y >= 2 && y < 12;
    const bool inRound = x >= 20 && x < 38 && y >= 2 && y < 20;
    EXPECT_TRUE(inOval || inRound) << x << "," << y;
  }
  EXPECT_EQ(fixture.Pixel(10, 7), 0xFFFF0000u);
  EXPECT_EQ(fixture.Pixel(20, 2), kOpaqueWhite);  // the corner is rounded off
  // The middle of the top edge lies away from the rounding. It only has to differ from white, so
  // no exact shade is required.
  EXPECT_NE(fixture.Pixel(29, 2), kOpaqueWhite);
}

TEST(PortShapes, APortWithoutAContextKeepsItsStateChanges) {
  // With no cairo context the fill has nothing to draw on and must still return normally.
  struct Detached : CSystemPort {
    cairo_t* GetGraphicsContext() override { return nullptr; }
    void GetPortBounds(CRectL& out) override { out = CRectL{0, 0, 10, 10}; }
    void GetPortFrame(CRectL& out) override { out = CRectL{0, 0, 10, 10}; }
  } port;
  port.FillRect(CRectL{0, 0, 5, 5}, CBrush(0x123456, 0));
  port.MoveTo(3, 4);
  port.SetOrigin(CPointL{1, 1});
  // The pen is kept in port points, so the new origin does not shift it.
  EXPECT_EQ(port.GetPenPosition(), (CPointL{3, 4}));
  EXPECT_EQ(port.GetPaintState(), nullptr);
  CPointL origin;
  port.GetOrigin(origin);
  EXPECT_EQ(origin, (CPointL{1, 1}));
}

}  // namespace
}  // namespace Tarvo::testing
