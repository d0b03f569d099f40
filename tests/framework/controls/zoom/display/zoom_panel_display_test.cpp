/*
 * Drives a real window on an X display: xdotool moves the pointer and presses keys, the main event
 * loop runs until a condition holds, and screenshots show what was painted. Open builds the
 * window, waits until it has the focus and stores its content rectangle. The click positions and
 * the screenshot crop are worked out from that rectangle, so Open has to come first. Commands from
 * the panel and its menu end in a list on the window, which the tests compare.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/zoom/zoom_panel.h"
#include "framework/core/messaging/message.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::RunLoopUntil;

using os::screen::testing::Shell;

constexpr std::uint32_t kFitCommand = 7101;
constexpr std::uint32_t kActualCommand = 7102;

// A document window that records the commands that climb to it.
class RecorderWindow : public CWindow {
 public:
  RecorderWindow()
      : CWindow(nullptr, kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{200, 200, 360, 310}), 0,
                false) {}
  // Returning true marks the command as handled here, at the top of the chain.
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

// A window holding two zoom panels and a zoom-and-progress combo.
class ZoomPanelOnDisplay : public testing::ControlDisplayTest {
 protected:
  // Members are destroyed in reverse order, which would take the menu before the window whose
  // panel was given its address; the reset makes the window go first. The brightness level lives
  // outside the fixture, so it is set back for the next test.
  ~ZoomPanelOnDisplay() override {
    window.reset();
    testing::Process().level = 0;
  }
  void Open() {
    window = std::make_unique<RecorderWindow>();
    panel = new CZoomPanel(window.get(), {20, 20, 130, 38}, 0, 0, CObjID{}, false);
    auto* third = new CZoomPanel(window.get(), {20, 46, 130, 64}, 0, 0, CObjID{}, false);
    // A third gives a text with a decimal, 33.3%, next to the plain 100% of the first panel.
    third->SetZoom(1.0 / 3);
    CBuildContext context;
    context.defaultParent = window.get();
    context.currentParent = window.get();
    CView* combo = BuildFromLayoutText(context, "CZoomProgressCombo();");
    if (combo != nullptr) combo->SetFrame({20, 72, 131, 90});
    // The menu belongs to the fixture and outlives a window, so a second Open in the same test
    // must not add the entries again.
    if (menu.GetItemCount() == 0) {
      new CCommandItem(&menu, "Fit on Screen", kFitCommand, MenuFlags::kDefaultEnabled);
      new CCommandItem(&menu, "Actual Pixels", kActualCommand, MenuFlags::kDefaultEnabled);
    }
    panel->SetZoomMenu(&menu);
    window->CExecutable::Open();
    // The title has to be set before the search below, which finds the window by exactly this
    // name.
    window->SetTitle("zoom panel");
    // Until the window manager has mapped, placed and focused the window, its content rectangle is not where the
    // pointer lands.
    Shell("xdotool search --sync --onlyvisible --name '^zoom panel$' windowactivate --sync");
    // The rectangle is read again at each poll, so the value kept is the one from the moment the
    // window was found to be key.
    RunLoopUntil([&] {
      window->GetContentRect(content);
      return window->GetNSWindow()->IsKeyWindow();
    });
    Settle();
  }
  // Runs the loop until the content view has nothing left to paint, so that what follows meets a
  // drawn panel.
  void Settle() {
    RunLoopUntil([&] { return !window->GetContentView()->NeedsDisplay(); }, 2);
  }
  // Turns a point in the first panel, which sits at (20, 20) in the content, into xdotool's "x y"
  // arguments. With the content at (200, 200), the point (9, 9) becomes "229 229", the middle of
  // the minus button.
  std::string At(double x, double y) const {
    return std::to_string(static_cast<int>(content.left + 20 + x)) + " " +
           std::to_string(static_cast<int>(content.top + 20 + y));
  }
  // The window's content on the screen at the display's scale, once the field of the first panel shows text: its
  // lightest and darkest pixels differ by more than a third of the range.
  cairo_surface_t* ShotOfContent(int scale) {
    // Each new attempt destroys the crop before it, so one surface at most is left at the end, and
    // it passes to the caller. Save is what destroys it.
    cairo_surface_t* crop = nullptr;
    const bool shown = RunLoopUntil([&] {
      cairo_surface_t* shot = os::screen::testing::Screenshot();
      if (shot == nullptr) return false;
      if (crop != nullptr) cairo_surface_destroy(crop);
      crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scale * content.Width(), scale * content.Height());
      cairo_t* cr = cairo_create(crop);
      // The negative offset moves the content's corner to (0, 0) of the crop: at scale 2 a content
      // left of 200 shifts the screenshot by -400.
      cairo_set_source_surface(cr, shot, -scale * content.left, -scale * content.top);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_destroy(shot);
      std::uint32_t lightest = 0;
      std::uint32_t darkest = 0xFF;
      // These ranges lie inside the first panel's field: its buttons end at 20 + 38 = 58 and its
      // arrow starts at 130 - 19 = 111, so neither can supply the contrast.
      for (int y = 23; y < 35; ++y) {
        for (int x = 62; x < 109; ++x) {
          const std::uint32_t grey = os::screen::testing::ScreenPixel(crop, scale * x, scale * y) & 0xFF;
          lightest = std::max(lightest, grey);
          darkest = std::min(darkest, grey);
        }
      }
      // Both values come from the same pixels, so lightest is at least darkest and the unsigned
      // difference cannot wrap.
      return lightest - darkest > 0x55;
    });
    EXPECT_TRUE(shown) << "the field shows its text";
    return crop;
  }
  // Takes over the surface: it is destroyed once the picture is written.
  static void Save(cairo_surface_t* shot, const char* name) {
    cairo_surface_write_to_png(shot, (std::string(LUMENVALE_BINARY_DIR) + "/" + name).c_str());
    cairo_surface_destroy(shot);
  }

  std::unique_ptr<RecorderWindow> window;
  CMenu menu{CMenuID(), MenuFlags::kEnabled};
  CZoomPanel* panel = nullptr;
  CRectL content;
};

TEST_F(ZoomPanelOnDisplay, MinusAndPlusSendTheirCommandsAndTheFieldOpensTheZoomMenu) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Open();
  Shell("xdotool mousemove --sync " + At(9, 9) + " click 1");
  // Waiting for each command before the next click keeps the order of the two fixed.
  ASSERT_TRUE(RunLoopUntil([&] { return window->commands.size() == 1; }));
  Shell("xdotool mousemove --sync " + At(28, 9) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return window->commands.size() == 2; }));
  EXPECT_EQ(window->commands, (std::vector<std::uint32_t>{ZoomPanelDecButtonID(), ZoomPanelIncButtonID()}));

  // Once the menu is open (the field shows pressed), the keyboard chooses its second entry.
  window->commands.clear();
  bool keysSent = false;
  // The timer starts before the click because it has to notice the open menu from within the event
  // loop. It fires repeatedly, so keysSent keeps the keys from being sent twice.
  const auto timer = os::EventLoop::Main().StartRepeatingTimer(0.2, [&] {
    if (keysSent || (panel->GetState() & CZoomPanel::kMenuOpen) == 0) return;
    keysSent = true;
    // std::system blocks until xdotool ends, so it runs on a thread of its own; the main loop
    // stays free to receive the keys.
    std::thread([] { std::system("xdotool key --delay 50 Down Down Return"); }).detach();
  });
  Shell("xdotool mousemove --sync " + At(60, 9) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !window->commands.empty(); }));
  os::EventLoop::Main().StopTimer(timer);
  EXPECT_EQ(window->commands, (std::vector<std::uint32_t>{kActualCommand}));
  EXPECT_EQ(panel->GetState() & CZoomPanel::kMenuOpen, 0u) << "the field is drawn up again";
}

// The panels and the combo at the darkest and the default brightness, written beside the tests for a person to
// look at.
TEST_F(ZoomPanelOnDisplay, TheFieldShowsItsTextAtEveryBrightness) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  for (const std::int32_t level : {0, 2}) {
    // The level is set before Open so that the window is painted with it from the start.
    testing::Process().level = level;
    Open();
    Save(ShotOfContent(1), ("zoom-panel-brightness-" + std::to_string(level) + ".png").c_str());
    // The old window must be gone before the next round, since the search by title would otherwise
    // find two.
    window.reset();
  }
}

TEST_F(ZoomPanelOnDisplay, TheFieldShowsItsTextAtScaleTwo) {
  // GDK reads GDK_SCALE when it starts, so the variable must be set before the first call of Get.
  // A toolkit already started by an earlier test would ignore it, hence this check.
  ASSERT_EQ(os::screen::Started(), nullptr) << "the toolkit must start in this test";
  setenv("GDK_SCALE", "2", 1);
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  testing::Process().level = 2;
  Open();
  EXPECT_EQ(window->GetBackingScale(window.get()), 2);
  Save(ShotOfContent(2), "zoom-panel-scale-2.png");
}

}  // namespace
}  // namespace Tarvo
