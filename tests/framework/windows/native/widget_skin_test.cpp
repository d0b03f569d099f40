/*
 * Draws control faces into an image in memory and compares single pixels with the theme's colours.
 * The fixture owns the image and a port wraps it, and each call to Skin() makes a fresh skin over
 * that same port, so the faces of one test add up in one picture. A test therefore sets its faces
 * side by side, or draws over an earlier one on purpose.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/drawing/surface_port.h"
#include "framework/look/draw_tools.h"
#include "framework/look/widget_skin.h"

namespace Tarvo {
namespace {

// The top byte is dropped here and in Pixel(), since an RGB24 image leaves it undefined.
std::uint32_t ThemeRGB(int index) { return *GetDrawTools()->GetColor(index) & 0xFFFFFF; }

// Faces drawn without a pane onto a white image, in the port's own coordinates.
class WidgetSkinTest : public ::testing::Test {
 protected:
  WidgetSkinTest() {
    // A new image surface starts as zeros, so without this fill an untouched pixel would read as
    // black, not 0xFFFFFF.
    cairo_t* context = cairo_create(surface_);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_destroy(context);
  }
  ~WidgetSkinTest() override { cairo_surface_destroy(surface_); }

  std::uint32_t Pixel(int x, int y) {
    // Cairo must finish pending drawing before the memory is read directly. The stride counts
    // bytes, so the row is found before the cast to 32-bit pixels.
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  CWidgetSkin Skin(const CRectL& clip = {0, 0, 100, 60}) { return CWidgetSkin(nullptr, clip, &port_); }

  cairo_surface_t* surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 60);
  CSurfacePort port_{surface_};
};

// Each channel within one step of the expected blend.
void ExpectBlend(std::uint32_t actual, std::uint32_t over, std::uint32_t under, double alpha) {
  for (int shift : {16, 8, 0}) {
    // For example, 200 over 101 at alpha 0.5 is 150.5, which rounds to 151, so 150 to 152 pass.
    const double expected = alpha * ((over >> shift) & 0xFF) + (1 - alpha) * ((under >> shift) & 0xFF);
    EXPECT_LE(std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>(expected + 0.5)), 1) << shift;
  }
}

TEST_F(WidgetSkinTest, AToggleBoxIsCentredInARectangleTallerThanItself) {
  Skin().DrawCheckBox({0, 0, 20, 40}, SkinCheckValue::kOff, false, true, false);
  Skin().DrawCheckBox({30, 0, 50, 16}, SkinCheckValue::kOff, false, true, false);
  // The box is 12 high: (40 - 12) / 2 puts its top at 14, while in the rectangle 16 high it starts
  // at 2.
  EXPECT_EQ(CWidgetSkin::ToggleBox({0, 0, 20, 40}), (CRectL{2, 14, 14, 26}));
  EXPECT_EQ(Pixel(38, 6), ThemeRGB(31)) << "inside the box of the short rectangle";
  EXPECT_EQ(Pixel(8, 6), ThemeRGB(0)) << "the tall one has only background there";
  EXPECT_EQ(Pixel(8, 18), ThemeRGB(31)) << "its box lies twelve lower";
  EXPECT_EQ(Pixel(38, 2), ThemeRGB(32)) << "the frame";
}

TEST_F(WidgetSkinTest, ADisabledCheckBoxThatIsOnDrawsItsMarkAtHalfAlpha) {
  Skin().DrawCheckBox({0, 0, 20, 16}, SkinCheckValue::kOn, false, false, false);
  ExpectBlend(Pixel(5, 8), ThemeRGB(40), ThemeRGB(39), 0.5);
  Skin().DrawCheckBox({30, 0, 50, 16}, SkinCheckValue::kOn, false, true, false);
  EXPECT_EQ(Pixel(35, 8), ThemeRGB(40));
}

TEST_F(WidgetSkinTest, TheDefaultFrameShowsOnlyWhileEnabledAndNotPressed) {
  struct Case {
    bool pressed;
    bool enabled;
    int frame;
  };
  // All three faces are drawn at the same place, so each must cover the frame left by the one
  // before.
  for (const Case& c : {Case{false, true, 49}, Case{true, true, 45}, Case{false, false, 47}}) {
    Skin().DrawPushButton({0, 0, 60, 22}, 0, c.pressed, c.enabled, true);
    EXPECT_EQ(Pixel(30, 1), ThemeRGB(c.frame)) << c.pressed << c.enabled;
  }
  Skin().DrawPushButton({0, 30, 60, 52}, 0, false, true, false);
  EXPECT_EQ(Pixel(30, 31), ThemeRGB(43));
  EXPECT_EQ(Pixel(30, 40), ThemeRGB(42));
}

TEST_F(WidgetSkinTest, AFaceOutsideTheClipDrawsNothing) {
  Skin({60, 0, 100, 60}).DrawPushButton({0, 0, 40, 22}, 0, false, true, false);
  Skin({60, 0, 100, 60}).DrawSliderTrack({0, 30, 40, 40});
  for (int x = 0; x < 40; x += 3) {
    EXPECT_EQ(Pixel(x, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(x, 35), 0xFFFFFFu);
  }
}

TEST_F(WidgetSkinTest, ASquareSliderTrackIsTheUprightCapsule) {
  // Equal sides are the tie between the two directions; the 40 x 10 track below is plainly a lying
  // one.
  Skin().DrawSliderTrack({0, 0, 20, 20});
  Skin().DrawSliderTrack({40, 0, 80, 10});
  EXPECT_EQ(Pixel(10, 10), ThemeRGB(51));
  EXPECT_EQ(Pixel(1, 10), ThemeRGB(51)) << "an upright capsule reaches its sides halfway down";
  EXPECT_EQ(Pixel(10, 1), 0xFFFFFFu) << "and rounds its top";
  EXPECT_EQ(Pixel(60, 5), ThemeRGB(51));
  EXPECT_EQ(Pixel(40, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace Tarvo
