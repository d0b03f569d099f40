/*
 * Checks the reusable images that the draw tools lend out for off-screen drawing, and a buffered
 * copy between two ports. Each request moves the shared image to the asked rectangle and enlarges
 * it if needed, so the size checks depend on the order of the requests before them.
 */
#include <gtest/gtest.h>

#include "framework/drawing/pictures/image.h"
#include "framework/drawing/surface_port.h"
#include "look_fixture.h"

namespace Tarvo::testing {
namespace {

CRectL PixmapBounds(const CImage& image) {
  CRectL bounds;
  image.GetPixmapBounds(bounds);
  return bounds;
}

TEST(ScratchImages, GrowOnlyAndComePlacedAtTheRectangle) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  CImage* image = tools->GetViewScratchImage(CRectL{0, 0, 10, 10});
  // A 10 by 10 request still gets 128 by 128; further down, a side of 300 becomes 304.
  EXPECT_EQ(PixmapBounds(*image).Width(), 128);
  EXPECT_EQ(PixmapBounds(*image).Height(), 128);

  image = tools->GetViewScratchImage(CRectL{40, 30, 340, 80});
  EXPECT_EQ(PixmapBounds(*image), (CRectL{40, 30, 344, 158}));
  CPointL origin;
  CRegion clip;
  image->GetOriginAndClip(origin, clip);
  EXPECT_EQ(origin, (CPointL{40, 30}));
  // The clip is the exact rectangle asked for, not the larger pixmap, so drawing stays inside the
  // request.
  EXPECT_EQ(clip, CRegion(CRectL{40, 30, 340, 80}));

  CImage* again = tools->GetViewScratchImage(CRectL{5, 6, 25, 26});
  EXPECT_EQ(again, image);
  // The smaller request reuses the image at its former 304 by 128 and moves only its origin and
  // clip.
  EXPECT_EQ(PixmapBounds(*again).Width(), 304);
  EXPECT_EQ(PixmapBounds(*again).Height(), 128);
  again->GetOriginAndClip(origin, clip);
  EXPECT_EQ(origin, (CPointL{5, 6}));
  EXPECT_EQ(clip, CRegion(CRectL{5, 6, 25, 26}));
  // Growing down only keeps the wider width.
  EXPECT_EQ(PixmapBounds(*tools->GetViewScratchImage(CRectL{1, 2, 11, 302})), (CRectL{1, 2, 305, 306}));

  EXPECT_EQ(tools->GetGrayScratchImage(CRectL{0, 0, 1, 1})->GetDisplayPixmap().GetDepth(), 8);
  EXPECT_EQ(tools->GetPortScratchImage(CRectL{0, 0, 1, 1})->GetDisplayPixmap().GetDepth(), 32);
  EXPECT_NE(tools->GetPortScratchImage(CRectL{0, 0, 1, 1}), tools->GetViewScratchImage(CRectL{0, 0, 1, 1}));
}

TEST(ScratchImages, ABufferedCopyGoesThroughThePortScratchImage) {
  LookProcess process;
  ASSERT_NE(GetDrawTools(true), nullptr);
  cairo_surface_t* from = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
  cairo_surface_t* to = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
  {
    CSurfacePort source(from);
    CSurfacePort target(to);
    source.FillRect(CRectL{0, 0, 20, 20}, CBrush(kWhiteColor, 0));
    source.FillRect(CRectL{2, 3, 6, 8}, CBrush(0xFF0000, 0));
    target.FillRect(CRectL{0, 0, 20, 20}, CBrush(kBlackColor, 0));
    target.CopyBitsBuffered(source, CRectL{0, 0, 10, 10}, CRectL{10, 10, 20, 20});
  }
  // Cairo requires a flush before the pixel memory is read directly. The ports are already gone,
  // as their block has ended.
  cairo_surface_flush(to);
  const auto pixel = [&](int x, int y) {
    // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(to) +
                                                  y * cairo_image_surface_get_stride(to))[x];
  };
  // The copy shifts by 10, so the red area lands at 12 to 16 across and 13 to 18 down. The first
  // two points are its opposite corners; x = 16 is just past its right edge.
  EXPECT_EQ(pixel(12, 13), 0xFFFF0000u);
  EXPECT_EQ(pixel(15, 17), 0xFFFF0000u);
  EXPECT_EQ(pixel(11, 11), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(16, 13), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(5, 5), 0xFF000000u);
  cairo_surface_destroy(from);
  cairo_surface_destroy(to);
}

}  // namespace
}  // namespace Tarvo::testing
