#include <gtest/gtest.h>

#include <stdexcept>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(PortState, WhatAnOperationAppliesEndsWithItWhileTheHandlesStay) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  const RGBAColor before = port.GetPaintState()->fill;
  port.FillRect(CRectL{0, 0, 2, 2}, CBrush(0x00FF00, 0));
  EXPECT_EQ(port.GetPaintState()->fill, before);
  EXPECT_EQ(port.GetBrush().GetColour(), 0x00FF00u);

  // The colour state sets both colours and the blend mode at once.
  {
    CDrawingScope drawing(port);
    ASSERT_TRUE(drawing);
    port.ApplyColorState(CColorState{RGBColor16{0xFFFF, 0, 0}, RGBColor16{0, 0, 0xFFFF}, BlendMode::kExclusiveOr});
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
  EXPECT_EQ(region.GetBounds(), (CRectL{7, 6, 17, 16}));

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

TEST(PortState, ButtonGraphicHooksCloseAlsoWhenTheGraphicThrows) {
  struct CountingPort : CSurfacePort {
    using CSurfacePort::CSurfacePort;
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
  CountingPort port(fixture.Surface());
  Throwing graphic;
  EXPECT_THROW(port.DrawButtonGraphic(graphic), std::runtime_error);
  EXPECT_EQ(port.ended, (std::vector<std::intptr_t>{1}));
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
    cairo_surface_flush(snapshot);
    for (int y = 0; y < fixture.DeviceHeight(); ++y) {
      for (int x = 0; x < fixture.DeviceWidth(); ++x) {
        const auto* row = cairo_image_surface_get_data(snapshot) + y * cairo_image_surface_get_stride(snapshot);
        ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(row)[x], fixture.Pixel(x, y)) << x << "," << y;
      }
    }
    cairo_surface_destroy(snapshot);
  }
}

}  // namespace
}  // namespace Tarvo::testing
