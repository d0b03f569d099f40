/*
 * Opens an untitled window at scale 2, paints a red rectangle that starts on half a content pixel,
 * and reads single device pixels from screenshots to check where its edges fall.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "display_support.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::ScreenPixel;
using testing::Screenshot;
using testing::WaitFor;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;

// At scale 2 every content pixel is two by two device pixels, and global coordinates count content pixels.
TEST(DisplayScale, AtScaleTwoDrawingLandsOnTheDevicePixelsOfItsContentPixels) {
  ASSERT_EQ(Started(), nullptr) << "the toolkit must start in this test (CTest runs each test on its own)";
  // GDK takes the scale from the environment as it starts, so this must come before the first
  // Get().
  setenv("GDK_SCALE", "2", 1);
  Screen& screen = Get();
  ASSERT_TRUE(screen.HasDisplay());
  auto window = screen.MakeWindow(WindowOptions{.titled = false}, nullptr);
  window->SetContentRect(Rect{100, 100, 150, 100});
  window->Show();
  EXPECT_EQ(window->BackingScale(), 2);
  {
    Context cr = window->Draw();
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_source_rgb(cr.get(), 1, 0, 0);
    cairo_rectangle(cr.get(), 10.5, 10, 20, 20);  // a half pixel is a whole device pixel here
    cairo_fill(cr.get());
  }
  window->Damage(Rect{0, 0, 150, 100});
  const auto pixel = [](int x, int y) {
    cairo_surface_t* shot = Screenshot();
    const uint32_t value = ScreenPixel(shot, x, y);
    cairo_surface_destroy(shot);
    return value;
  };
  // Across, red runs from 110.5 to 130.5, which is device columns 221 to 260; down, from 110 to
  // 130, which is device rows 220 to 259. The checks below probe both sides of these edges.
  ASSERT_TRUE(WaitFor([&] { return pixel(2 * 110 + 1, 2 * 110) == kRed; }));
  EXPECT_EQ(pixel(2 * 110, 2 * 110), kWhite) << "the half pixel before the rectangle";
  EXPECT_EQ(pixel(2 * 130, 2 * 129 + 1), kRed);
  EXPECT_EQ(pixel(2 * 130 + 1, 2 * 110), kWhite);
  EXPECT_EQ(pixel(2 * 110 + 1, 2 * 130), kWhite);
}

}  // namespace
}  // namespace Tarvo::os::screen
