/*
 * Checks window ports and the wrapper port, which draws on a context handed in by its caller. A
 * small window class supplies a frame, a screen place and an image surface, so geometry can be
 * tested with made-up numbers and drawing can be read back as pixels. Scroll exposure is tested as
 * a region, first on simple strips and then pixel by pixel against a direct definition, while the
 * scroll itself is judged by where a black block ends up.
 */
#include "framework/drawing/screen_port.h"

#include <gtest/gtest.h>

#include <random>

#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

// A window of the given content frame and global place whose content is an image surface.
class TestWindow final : public CWindowPort, public CNativeWindow {
 public:
  // The surface is 40 by 30 whatever the frame says. Tests that look at pixels use a frame of that
  // size; the others only ask for geometry.
  TestWindow(const CRectD& frame, const CRectD& screen)
      : frame_(frame),
        screen_(screen),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30)),
        context_(cairo_create(surface_)) {}
  ~TestWindow() override {
    // The context holds its own reference to the surface, so both references must be dropped for
    // the surface to be freed.
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
  }

  cairo_t* GetGraphicsContext() override { return context_; }
  // Clearing hasContent_ turns this into a port without a native window, the case in which the
  // bounds are expected to be empty.
  CNativeWindow* GetNativeWindow() override { return hasContent_ ? this : nullptr; }
  bool GetContentFrame(CRectD& out) const override {
    out = frame_;
    return true;
  }
  CRectD GetContentScreenRect() const override { return screen_; }
  void ScrollContent(const CRectL& rect, std::int32_t dx, std::int32_t dy) override {
    ScrollSurfacePixels(context_, rect, dx, dy);
  }

  std::uint32_t Pixel(int x, int y) {
    // Cairo needs a flush before its pixels are read directly. The stride counts bytes, so the row
    // is found on the byte pointer before the cast to 32-bit pixels.
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                  y * cairo_image_surface_get_stride(surface_))[x];
  }
  bool hasContent_ = true;

 private:
  CRectD frame_;
  CRectD screen_;
  cairo_surface_t* surface_;
  cairo_t* context_;
};

// A window port makes no image of its pixels (only image ports do), so nothing is copied from it.
TEST(WindowPort, MakesNoImageSoCopyingFromItDrawsNothing) {
  TestWindow window(CRectD{0, 0, 40, 30}, CRectD{0, 0, 40, 30});
  window.ClipToFrame();
  window.FillRect(CRectL{0, 0, 40, 30}, CBrush(0x00FF00, kCopyTransfer));
  // Proves that the window really has green pixels, so the unchanged target below cannot be put
  // down to an empty source.
  EXPECT_EQ(window.Pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(window.CreateImage(true), nullptr);
  EXPECT_EQ(window.CreateImage(false), nullptr);
  SurfaceFixture target(20, 20);
  target.Port().CopyBits(window, CRectL{5, 5, 7, 7}, CRectL{1, 1, 3, 3});
  EXPECT_TRUE(target.Changed().empty());
}

TEST(WindowPort, GeometryComesFromTheContentViewTruncated) {
  TestWindow window(CRectD{0, 0, 300.7, 200.2}, CRectD{200, 100, 500, 300});
  CRectL bounds;
  window.GetPortBounds(bounds);
  // The fractions are cut off: 300.7 becomes 300, where rounding would give 301.
  EXPECT_EQ(bounds, (CRectL{0, 0, 300, 200}));
  CRegion content;
  window.GetContentRegion(content);
  EXPECT_EQ(content.GetBounds(), (CRectL{0, 0, 300, 200}));
  window.GetGlobalBounds(bounds);
  EXPECT_EQ(bounds, (CRectL{200, 100, 500, 300}));

  CPointD point{250.5, 130};
  GlobalToLocal(window, point);
  // 250.5 - 200 = 50.5 and 130 - 100 = 30: points of doubles keep their fraction.
  EXPECT_EQ(point, (CPointD{50.5, 30}));
  window.SetOrigin(CPointL{10, 20});
  // The origin is taken off the screen place: 200 - 10 = 190 and 100 - 20 = 80.
  EXPECT_EQ(window.GetLocalToGlobalOffset(), (CPointL{190, 80}));

  window.hasContent_ = false;
  // The variable still holds the earlier screen rectangle, so the check shows that it is
  // overwritten with an empty one.
  window.GetPortBounds(bounds);
  EXPECT_EQ(bounds, CRectL{});
  window.GetPortFrame(bounds);
  EXPECT_EQ(bounds, CRectL{});
}

TEST(WindowPort, ScrollExposureIsTheStripTheContentLeft) {
  TestWindow window(CRectD{0, 0, 100, 50}, CRectD{});
  const auto exposure = [&](std::int32_t dx, std::int32_t dy) {
    CRegion out;
    window.GetScrollExposure(CRectL{0, 0, 100, 50}, dx, dy, out);
    return out;
  };
  EXPECT_EQ(exposure(10, 0), CRegion(CRectL{0, 0, 10, 50}));
  EXPECT_EQ(exposure(-10, 0), CRegion(CRectL{90, 0, 100, 50}));
  // Moving right by 10 bares a strip on the left and moving up by 5 one at the bottom. They
  // overlap in a corner, hence a union instead of two separate strips.
  CRegion both(CRectL{0, 0, 10, 50});
  CRegion::Union(both, CRegion(CRectL{0, 45, 100, 50}), both);
  EXPECT_EQ(exposure(10, -5), both);
  EXPECT_TRUE(exposure(0, 0).IsEmpty());
}

// A pixel of the rectangle is exposed when the pixel the scroll brings to it came from outside the rectangle.
TEST(WindowPort, ScrollExposureIsWhatNoPixelOfTheRectangleMovesInto) {
  TestWindow window(CRectD{0, 0, 40, 30}, CRectD{});
  std::mt19937 random(7115);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 2000; ++round) {
    // The right and bottom may fall at or before the left and top; such empty rectangles are
    // skipped.
    const CRectL rect{between(-10, 10), between(-10, 10), between(-10, 30), between(-10, 30)};
    if (rect.IsEmpty()) continue;
    // The comparison yields 0 in about a third of the draws, so scrolls along one axis, or none,
    // come up often. Distances up to 25 can also exceed the rectangle and expose all of it.
    const std::int32_t dx = between(-25, 25) * (between(0, 2) > 0);
    const std::int32_t dy = between(-25, 25) * (between(0, 2) > 0);
    CRegion out;
    window.GetScrollExposure(rect, dx, dy, out);
    const auto inside = [&](int x, int y) {
      return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    };
    // Starts one pixel outside and runs through the exclusive right and bottom edges, so a region
    // that spills over the rectangle is caught as well.
    for (int y = rect.top - 1; y <= rect.bottom; ++y)
      for (int x = rect.left - 1; x <= rect.right; ++x) {
        // (x - dx, y - dy) is where the pixel came from. With left = 0 and dx = 10, column 3 came
        // from -7 and is exposed, while column 12 came from 2 and is not.
        const bool exposed = inside(x, y) && !inside(x - dx, y - dy);
        ASSERT_EQ(out.Contains(CPointL{x, y}), exposed) << x << "," << y << " of round " << round;
      }
  }
}

TEST(WindowPort, ScrollRectMovesPixelsAndRestoresOriginAndClip) {
  TestWindow window(CRectD{0, 0, 40, 30}, CRectD{});
  window.ClipToFrame();
  window.FillRect(CRectL{0, 0, 40, 30}, CBrush(kWhiteColor, 0));
  window.FillRect(CRectL{5, 5, 8, 8}, CBrush(kBlackColor, 0));
  // Set after the fills, so the block lies at surface pixels 5 to 7 in both directions.
  window.SetOrigin(CPointL{2, 2});
  CRegion clipBefore;
  window.GetClip(clipBefore);
  // In port coordinates (origin 2, 2) the rectangle (2, 2, 32, 22) is the surface's (0, 0, 30, 20).
  window.ScrollRect(CRectL{2, 2, 32, 22}, 4, 3);
  // The block's corners move by (4, 3): (5, 5) to (9, 8) and (7, 7) to (11, 10). The pixel just
  // beyond, (12, 11), must still be white.
  EXPECT_EQ(window.Pixel(9, 8), 0xFF000000u);
  EXPECT_EQ(window.Pixel(11, 10), 0xFF000000u);
  EXPECT_EQ(window.Pixel(12, 11), 0xFFFFFFFFu);
  CPointL origin;
  CRegion clip;
  window.GetOriginAndClip(origin, clip);
  EXPECT_EQ(origin, (CPointL{2, 2}));
  EXPECT_EQ(clip, clipBefore);
}

TEST(WrapperPort, DrawsOnlyWhereTheCallerClips) {
  SurfaceFixture fixture;
  // A second context on the fixture's surface, apart from the one its port uses. The inner block
  // ends the wrapper's life before this context is destroyed.
  cairo_t* context = cairo_create(fixture.Surface());
  {
    CWrapperPort wrapper(context, nullptr);
    // Odd starting values, because the wrapper is expected to leave the rectangle as it was.
    CRectL untouched{1, 2, 3, 4};
    wrapper.GetPortBounds(untouched);
    EXPECT_EQ(untouched, (CRectL{1, 2, 3, 4}));
    wrapper.FillRect(CRectL{0, 0, 10, 10}, CBrush(kBlackColor, 0));
    EXPECT_TRUE(fixture.Changed().empty()) << "an empty clip clips everything";
    wrapper.SetClip(CRegion(CRectL{0, 0, 3, 3}));
    wrapper.FillRect(CRectL{0, 0, 10, 10}, CBrush(kBlackColor, 0));
  }
  EXPECT_EQ(fixture.Changed(), PixelsOf(0, 0, 3, 3));
  cairo_destroy(context);
}

}  // namespace
}  // namespace Tarvo::testing
