#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "display_support.h"
#include "os/event_loop.h"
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

}  // namespace
}  // namespace Tarvo::os::screen
