/*
 * Checks what a port remembers between drawing calls and what it gives back when a call or a scope
 * ends. Brushes, pens, fonts, origin and clip stay until they are replaced or reset, while the
 * paint state returns to its earlier values. Most tests set something, draw, and then read both
 * the port's getters and the surface's pixels. The last ones cover copying between ports, hooks
 * around a graphic that throws, and images taken of a surface.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(PortState, WhatAnOperationAppliesEndsWithItWhileTheHandlesStay) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  // A copy, so it still holds the old fill after the port has drawn.
  const RGBAColor before = port.GetPaintState()->fill;
  port.FillRect(CRectL{0, 0, 2, 2}, CBrush(0x00FF00, 0));
  // The fill's green reached the paint state only during the call, yet GetBrush below still
  // returns it.
  EXPECT_EQ(port.GetPaintState()->fill, before);
  EXPECT_EQ(port.GetBrush().GetColour(), 0x00FF00u);

  // The colour state sets both colours and the blend mode at once.
  {
    // Keeps the applied colours in force until the block closes. The check after the block relies
    // on that end to see the earlier fill again.
    CDrawingScope drawing(port);
    ASSERT_TRUE(drawing);
    port.ApplyColorState(CColorState{RGBColor16{0xFFFF, 0, 0}, RGBColor16{0, 0, 0xFFFF}, BlendMode::kExclusiveOr});
    // Full 16-bit channels become 1 in the paint state: 0xFFFF red is {1, 0, 0, 1}.
    EXPECT_EQ(port.GetPaintState()->stroke, (RGBAColor{1, 0, 0, 1}));
    EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 0, 1, 1}));
    EXPECT_EQ(port.GetPaintState()->blendMode, BlendMode::kExclusiveOr);
  }
  EXPECT_EQ(port.GetPaintState()->fill, before);
}

TEST(PortState, ResetClipAndOffsetRegionByOrigin) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  port.SetOrigin(CPointL{3, 4});
  CRegion region(CRectL{10, 10, 20, 20});
  OffsetRegionByOrigin(port, region);
  // The origin is subtracted: 10 - 3 = 7 across and 10 - 4 = 6 down, which turns port points into
  // surface pixels.
  EXPECT_EQ(region.GetBounds(), (CRectL{7, 6, 17, 16}));

  // Leaves an empty clip, not an open one, so the next fill paints nothing until Reset lets
  // drawing through again.
  ResetClip(port);
  CPointL origin;
  CRegion clip;
  port.GetOriginAndClip(origin, clip);
  EXPECT_EQ(origin, CPointL{});
  EXPECT_TRUE(clip.IsEmpty());
  port.FillRect(CRectL{0, 0, 40, 30}, CBrush(kBlackColor, 0));
  EXPECT_TRUE(fixture.Changed().empty());

  port.Reset();
  port.FillRect(CRectL{0, 0, 40, 30}, CBrush(kBlackColor, 0));
  EXPECT_EQ(fixture.Changed().size(), 40u * 30u);
}

TEST(PortState, ResetStateForgetsTheSettingsAndTakesTheNewOriginAndClip) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  // Everything set from here on differs from the defaults checked below, so a setting that
  // survived ResetState would show.
  port.SetBrush(CBrush(0x00FF00, kCopyTransfer), false);
  port.SetPen(CPen(0x0000FF, 3, 3, kCopyTransfer), false);
  port.SetBackBrush(CBrush(0xFF0000, kCopyTransfer), false);
  port.MoveTo(7, 9);
  CFont large(1);
  large.SetSize(30);
  large.SetColour(0xFF0000);
  port.SetFont(large, false);
  port.SetOriginAndClip(CPointL{3, 4}, CRegion(CRectL{20, 20, 30, 30}));

  // The clip is taken as given, not moved by the change of origin.
  port.ResetState(CPointL{5, 6}, CRegion(CRectL{0, 0, 10, 10}));
  EXPECT_EQ(port.GetBrush().GetColour(), kBlackColor);
  EXPECT_EQ(port.GetPen().GetColour(), kBlackColor);
  EXPECT_EQ(port.GetPen().GetWidth(), 1);
  EXPECT_EQ(port.GetBackBrush().GetColour(), kWhiteColor);
  EXPECT_EQ(port.GetPenPosition(), CPointL{});
  // The default font: the system size (12 in its size field), black.
  EXPECT_EQ(port.GetFont().GetSize(), 12);
  EXPECT_EQ(port.GetFont().GetColour(), kBlackColor);
  EXPECT_EQ(port.GetFont().GetData().colorMode, 0);
  CPointL origin;
  CRegion clip;
  port.GetOriginAndClip(origin, clip);
  EXPECT_EQ(origin, (CPointL{5, 6}));
  EXPECT_EQ(clip.GetBounds(), (CRectL{0, 0, 10, 10}));

  // Port point (5, 6) is the surface's top-left, so only the part of the clip from there on shows, in black.
  port.FillRect(CRectL{0, 0, 40, 30});
  // Less the origin, the clip covers surface columns -5 to 4 and rows -6 to 3, of which columns 0
  // to 4 and rows 0 to 3 exist.
  EXPECT_EQ(fixture.Changed(), PixelsOf(0, 0, 5, 4));
  EXPECT_EQ(fixture.Pixel(4, 3), 0xFF000000u);
}

TEST(PortState, CopyBitsTakesThePixelsOfASurfacePort) {
  // The source is drawn at twice its unit size: a unit rectangle of it is still one unit of the copy.
  SurfaceFixture source(10, 10, 2);
  source.Port().FillRect(CRectL{2, 2, 4, 4}, CBrush(0xFF0000, kCopyTransfer));
  SurfaceFixture target(20, 20);
  // Two units of the source, 4 device pixels at its scale, are stretched over 4 units of the
  // target.
  target.Port().CopyBits(source.Port(), CRectL{2, 2, 4, 4}, CRectL{10, 10, 14, 14});
  EXPECT_EQ(target.Changed(), PixelsOf(10, 10, 14, 14));
  EXPECT_EQ(target.Pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(target.Pixel(13, 13), 0xFFFF0000u);

  // The source's origin places the rectangle: port point (2, 2) of an origin (2, 2) is its top-left pixel.
  SurfaceFixture shifted(10, 10);
  // Drawn before the origin moves, so the blue pixel sits at the surface's top-left.
  shifted.Port().FillRect(CRectL{0, 0, 1, 1}, CBrush(0x0000FF, kCopyTransfer));
  shifted.Port().SetOrigin(CPointL{2, 2});
  SurfaceFixture second(20, 20);
  second.Port().CopyBits(shifted.Port(), CRectL{2, 2, 3, 3}, CRectL{0, 0, 2, 2});
  EXPECT_EQ(second.Changed(), PixelsOf(0, 0, 2, 2));
  EXPECT_EQ(second.Pixel(1, 1), 0xFF0000FFu);
}

TEST(PortState, ButtonGraphicHooksCloseAlsoWhenTheGraphicThrows) {
  struct CountingPort : CSurfacePort {
    using CSurfacePort::CSurfacePort;
    // The tokens count from 1, and EndHook records what it gets back, so the list shows both how
    // often hooks closed and with which token.
    std::intptr_t BeginHook(const void*) override { return ++begun; }
    void EndHook(std::intptr_t token) override { ended.push_back(token); }
    int begun = 0;
    std::vector<std::intptr_t> ended;
  };
  struct Throwing : CPortGraphic {
    void DrawInto(CSystemPort& port) override {
      port.FillRect(CRectL{0, 0, 1, 1});
      throw std::runtime_error("face");
    }
  };
  SurfaceFixture fixture;
  // A second port on the fixture's surface, so fixture.Pixel can read what it paints.
  CountingPort port(fixture.Surface());
  Throwing graphic;
  EXPECT_THROW(port.DrawButtonGraphic(graphic), std::runtime_error);
  EXPECT_EQ(port.ended, (std::vector<std::intptr_t>{1}));
  // What the graphic drew before it threw stays on the surface.
  EXPECT_EQ(fixture.Pixel(0, 0), 0xFF000000u);
}

TEST(PortState, ASnapshotCopiesEveryDevicePixel) {
  for (const double scale : {1.0, 2.0}) {
    SurfaceFixture fixture(10, 8, scale);
    fixture.Port().FillRect(CRectL{1, 1, 3, 2}, CBrush(0xFF0000, 0));
    cairo_surface_t* snapshot = fixture.Port().CreateImage(true);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(snapshot), fixture.DeviceWidth());
    EXPECT_EQ(cairo_image_surface_get_height(snapshot), fixture.DeviceHeight());
    // Cairo needs a flush before the pixel memory is read directly, so that pending drawing has
    // reached it.
    cairo_surface_flush(snapshot);
    for (int y = 0; y < fixture.DeviceHeight(); ++y) {
      for (int x = 0; x < fixture.DeviceWidth(); ++x) {
        // The stride counts bytes and may exceed the row's pixels, so the row is found on the byte
        // pointer before the cast to 32-bit pixels.
        const auto* row = cairo_image_surface_get_data(snapshot) + y * cairo_image_surface_get_stride(snapshot);
        ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(row)[x], fixture.Pixel(x, y)) << x << "," << y;
      }
    }
    // The caller owns the returned image and has to release it.
    cairo_surface_destroy(snapshot);
  }
}

}  // namespace
}  // namespace Tarvo::testing
