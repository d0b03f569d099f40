#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "display_support.h"
#include "os/event_loop.h"
#include "os/screen/editor.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::ScreenPixel;
using testing::Screenshot;
using testing::Shell;
using testing::WaitFor;

constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

// Absolute upper-left corner and size of a window as xwininfo reports it.
Rect XWinInfo(const std::string& title) {
  std::istringstream lines(Shell("xwininfo -name '" + title + "'"));
  Rect found{-1, -1, -1, -1};
  std::string line;
  while (std::getline(lines, line)) {
    const auto value = [&line](const char* key, int32_t& into) {
      const auto at = line.find(key);
      if (at != std::string::npos) into = std::stoi(line.substr(at + std::strlen(key)));
    };
    value("Absolute upper-left X:", found.x);
    value("Absolute upper-left Y:", found.y);
    value("Width:", found.width);
    value("Height:", found.height);
  }
  return found;
}

void Fill(Window& window, const Rect& area, double r, double g, double b) {
  Context cr = window.Draw();
  cairo_set_source_rgb(cr.get(), r, g, b);
  cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
  cairo_fill(cr.get());
  window.Damage(area);
}

struct DisplayWindow : ::testing::Test {
  Screen& screen = Get();
  std::unique_ptr<Window> window;

  void Open(const std::string& title, const Rect& content) {
    ASSERT_TRUE(screen.HasDisplay()) << "these tests run under tools/with-display";
    window = screen.MakeWindow(WindowOptions{.style = WindowStyle::kDocument, .titled = true}, nullptr);
    window->SetTitle(title);
    window->SetContentRect(content);
    window->Show();
    ASSERT_TRUE(WaitFor([&] { return XWinInfo(title).width == content.width; }));
  }
};

TEST_F(DisplayWindow, ContentRectangleIsWhereXwininfoSeesIt) {
  const Rect asked{200, 150, 300, 200};
  Open("placement", asked);
  EXPECT_EQ(window->ContentRect(), asked);
  ASSERT_TRUE(WaitFor([&] { return XWinInfo("placement") == asked; })) << "xwininfo saw " << XWinInfo("placement").x;
  EXPECT_EQ(window->ContentRect(), asked);
  EXPECT_GT(window->FrameInsets().top, 0) << "openbox gives the window a title bar";
}

TEST_F(DisplayWindow, DrawingReachesTheRightScreenPixelsAndAFlushNeedsNoLoopTurn) {
  Open("drawing", Rect{200, 150, 300, 200});
  Fill(*window, Rect{0, 0, 300, 200}, 0, 0, 1);
  Fill(*window, Rect{20, 30, 50, 40}, 1, 0, 0);
  ASSERT_TRUE(WaitFor([&] {
    cairo_surface_t* shot = Screenshot();
    const bool shown = ScreenPixel(shot, 200 + 20, 150 + 30) == kRed && ScreenPixel(shot, 200 + 69, 150 + 69) == kRed;
    cairo_surface_destroy(shot);
    return shown;
  }));
  cairo_surface_t* shot = Screenshot();
  EXPECT_EQ(ScreenPixel(shot, 200 + 19, 150 + 30), kBlue);
  EXPECT_EQ(ScreenPixel(shot, 200 + 70, 150 + 69), kBlue);
  EXPECT_EQ(ScreenPixel(shot, 200 + 299, 150 + 199), kBlue);
  cairo_surface_destroy(shot);

  // A line drawn now, as a tracker would, shows after the flush while the loop does not turn.
  Fill(*window, Rect{100, 120, 150, 1}, 0, 1, 0);
  window->Flush();
  shot = Screenshot();
  EXPECT_EQ(ScreenPixel(shot, 200 + 100, 150 + 120), kGreen);
  EXPECT_EQ(ScreenPixel(shot, 200 + 249, 150 + 120), kGreen);
  EXPECT_EQ(ScreenPixel(shot, 200 + 100, 150 + 121), kBlue);
  cairo_surface_destroy(shot);
}

// Pixels of the screen rectangle whose red, green and blue are all below 0x80: the text of a black-on-white field.
int DarkPixels(cairo_surface_t* shot, const Rect& area) {
  int dark = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const uint32_t rgb = ScreenPixel(shot, x, y);
      dark += ((rgb >> 16) & 0xFF) < 0x80 && ((rgb >> 8) & 0xFF) < 0x80 && (rgb & 0xFF) < 0x80;
    }
  }
  return dark;
}

// A field's digits stay on the screen when the window paints the area under it straight away, as a tracker or a
// preview does between turns of the loop, and again after the loop has turned.
TEST_F(DisplayWindow, AFlushOverAFieldLeavesItsTextOnTop) {
  Open("field", Rect{200, 150, 300, 200});
  Fill(*window, Rect{0, 0, 300, 200}, 0, 0, 1);
  auto field = screen.MakeEditor(*window, EditorKind::kSingleLine, nullptr);
  const Rect frame{40, 60, 120, 24};
  field->SetFrame(frame);
  field->SetFont("DejaVu Sans", 16, true);
  field->SetTextColour(0x000000);
  field->SetText("8888");
  const Rect onScreen{200 + frame.x, 150 + frame.y, frame.width, frame.height};
  // Drawn once two screenshots in a row agree, over the window's blue.
  int shown = -1;
  ASSERT_TRUE(WaitFor([&] {
    cairo_surface_t* shot = Screenshot();
    const bool painted = ScreenPixel(shot, 200 + 5, 150 + 5) == kBlue;
    const int dark = DarkPixels(shot, onScreen);
    cairo_surface_destroy(shot);
    const bool steady = painted && dark == shown;
    shown = dark;
    return steady && dark > 40;
  })) << "the field's digits never showed: "
      << shown << " dark pixels";

  // The window's own drawing under the field and around it, sent at once.
  Fill(*window, Rect{20, 40, 200, 64}, 1, 1, 1);
  window->Flush();
  cairo_surface_t* shot = Screenshot();
  EXPECT_EQ(DarkPixels(shot, onScreen), shown) << "the flush painted over the field";
  EXPECT_EQ(ScreenPixel(shot, 200 + 20, 150 + 40), 0xFFFFFFu) << "the drawing around the field was sent";
  cairo_surface_destroy(shot);

  EventLoop::Main().TakeEvent(0, 0.05);
  shot = Screenshot();
  EXPECT_EQ(DarkPixels(shot, onScreen), shown) << "after the loop turned";
  cairo_surface_destroy(shot);
}

}  // namespace
}  // namespace Tarvo::os::screen
