/*
 * Opens real windows and compares their placement, resizing and drawing with what the X server
 * reports. Window rectangles come from xwininfo, which finds a window by its title, and drawn
 * colours come from screenshots. The X server and the window manager work at their own pace, so
 * most checks poll with WaitFor until the outside view agrees with the framework. The windows are
 * local to the test bodies, so they are gone before the fixture shuts the services down.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "display_support.h"
#include "framework/core/services/service.h"
#include "framework/drawing/brush.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"
#include "framework/views/view_builders.h"
#include "framework/windows/desktop.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::ScreenPixel;
using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// The frame of a window as xwininfo reports it: absolute upper-left corner and size, as a rectangle.
CRectL XWinInfo(const std::string& title) {
  // The title stands between single quotes in a shell command, so it must not contain one itself.
  std::istringstream lines(Shell("xwininfo -name '" + title + "'"));
  // These values stay when no line matches, as for a window that is not there yet. The result is
  // then {-1, -1, -2, -2}, which matches no real content, so a polling caller simply goes on.
  std::int32_t x = -1, y = -1, width = -1, height = -1;
  std::string line;
  while (std::getline(lines, line)) {
    // Leaves the target alone when the line lacks the key. std::stoi skips the blanks after the
    // key, so "Width: 360" stores 360.
    const auto value = [&line](const char* key, std::int32_t& into) {
      const auto at = line.find(key);
      if (at != std::string::npos) into = std::stoi(line.substr(at + std::strlen(key)));
    };
    value("Absolute upper-left X:", x);
    value("Absolute upper-left Y:", y);
    value("Width:", width);
    value("Height:", height);
  }
  return {x, y, x + width, y + height};
}

// Fills just the region being updated with one flat colour, so that a single pixel on the screen
// tells which pane drew it.
class SolidPane : public CPane {
 public:
  SolidPane(CView* supervisor, const CRectL& frame, std::uint32_t colour)
      : CPane(supervisor, frame, 0, 0, 0), colour_(colour) {}
  void Draw(const CUpdateArea& area) override { area.GetPort()->FillRegion(area.Region(), CBrush(colour_, 0)); }

 private:
  std::uint32_t colour_;
};

class WindowOnDisplay : public ::testing::Test {
 protected:
  WindowOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~WindowOnDisplay() override { ShutdownServices(); }

  // Returns once the X server reports the content's width for this title. The check is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value; after a failure the
  // window still comes back.
  std::unique_ptr<CWindow> Open(const char* title, std::uint32_t features, const CWindowState& state,
                                std::int32_t kind = kWin_Document) {
    auto window = std::make_unique<CWindow>(nullptr, kind, features, state, 0, false);
    window->SetTitle(title);
    window->CExecutable::Open();
    window->SetTitle(title);
    CRectL content;
    window->GetContentRect(content);
    EXPECT_TRUE(WaitFor([&] { return XWinInfo(title).Width() == content.Width(); }));
    return window;
  }
};

TEST_F(WindowOnDisplay, ADefaultStateFillsTheWorkAreaLessItsMargins) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  auto window = Open("default placement", kWin_CanClose, CWindowState());
  const CMonitor* main = CDesktop::Get(true)->GetMainMonitor();
  ASSERT_NE(main, nullptr);
  // The decorations are known once the window manager has framed the window; placing again uses them.
  window->ApplyWindowState();
  CRectL frame;
  window->GetWindowFrame(frame);
  const CRectL& usable = main->usable;
  // A usable area of {0, 0, 1000, 800} would give the frame {2, 2, 998, 798}.
  EXPECT_EQ(frame, (CRectL{usable.left + 2, usable.top + 2, usable.right - 2, usable.bottom - 2}));
  CRectL content;
  window->GetContentRect(content);
  EXPECT_TRUE(WaitFor([&] { return XWinInfo("default placement") == content; }))
      << "the content as the X server has it";
}

TEST_F(WindowOnDisplay, AWindowMovedAndResizedByTheUserReopensWhereItWas) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  const char* title = "saved placement";
  auto window = Open(title, kWin_CanClose | kWin_CanMove | kWin_CanSize,
                     CWindowState(kWinState_Normal, CRectL{100, 120, 500, 420}));
  Shell("xdotool search --name '" + std::string(title) + "' windowsize --sync 360 240 windowmove --sync 300 200");
  // Waits for both sides: the framework must have taken in the new size and the X server must
  // report it, or the rectangle read next could be the old one.
  ASSERT_TRUE(WaitFor([&] {
    CRectL content;
    window->GetContentRect(content);
    return content.Width() == 360 && content.Height() == 240 && XWinInfo(title).Width() == 360;
  }));
  const CRectL moved = XWinInfo(title);
  EXPECT_EQ(window->GetBounds(), (CRectL{0, 0, 360, 240})) << "the view tree followed the resize";
  window->CExecutable::Close();
  CWindowState saved;
  window->GetWindowState(saved);
  EXPECT_EQ(saved.state, kWinState_Normal);
  // The saved rectangle is the content on the screen, the same one xwininfo reports, which is why
  // it can be handed straight to a new window.
  EXPECT_EQ(saved.last, moved);

  auto again = Open(title, kWin_CanClose | kWin_CanMove | kWin_CanSize, saved);
  ASSERT_TRUE(WaitFor([&] { return XWinInfo(title) == moved; }));
}

TEST_F(WindowOnDisplay, AViewTreeDrawnOnRequestAndAtOnceShowsOnTheScreen) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  const char* title = "drawn tree";
  auto window = std::make_unique<CWindow>(nullptr, kWin_Document, 0,
                                          CWindowState(kWinState_Normal, CRectL{200, 200, 500, 400}), 0, false);
  auto* left = new SolidPane(window.get(), {0, 0, 150, 200}, 0x2060C0);
  auto* right = new SolidPane(window.get(), {150, 0, 300, 200}, 0xC04020);
  window->CExecutable::Open();
  window->SetTitle(title);
  ASSERT_TRUE(WaitFor([&] { return XWinInfo(title).Width() == 300; }));
  const CRectL on = XWinInfo(title);
  ASSERT_TRUE(WaitFor([&] {
    cairo_surface_t* shot = Screenshot();
    // The panes meet at 150, so 20 falls in the left one and 220 in the right one.
    const bool drawn = ScreenPixel(shot, on.left + 20, on.top + 20) == 0x2060C0 &&
                       ScreenPixel(shot, on.left + 220, on.top + 20) == 0xC04020;
    cairo_surface_destroy(shot);
    return drawn;
  })) << "drawn on request before the loop waited";

  delete right;
  auto* green = new SolidPane(window.get(), {150, 0, 300, 200}, 0x20A040);
  // This pane arrives after the window has opened, so it is initialised and shown by hand, unlike
  // the first two.
  green->InitializeTree();
  green->Show();
  green->Redraw(true);  // at once, without a loop turn
  cairo_surface_t* shot = Screenshot();
  // A single screenshot without WaitFor: polling would also accept a redraw that came later. The
  // left pane is checked too, as replacing its neighbour must not disturb it.
  EXPECT_EQ(ScreenPixel(shot, on.left + 220, on.top + 20), 0x20A040u);
  EXPECT_EQ(ScreenPixel(shot, on.left + 20, on.top + 20), 0x2060C0u);
  cairo_surface_destroy(shot);
  (void)left;
}

}  // namespace
}  // namespace Tarvo
