#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/zoom/zoom_panel.h"
#include "framework/core/messaging/message.h"
#include "framework/core/services/service.h"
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

using os::screen::testing::Shell;

constexpr std::uint32_t kFitCommand = 7101;
constexpr std::uint32_t kActualCommand = 7102;

// Turns the loop, handing on the display's events, until the condition holds or ten seconds pass.
bool RunFor(const std::function<bool()>& condition, double seconds = 10) {
  os::EventLoop& loop = os::EventLoop::Main();
  const double deadline = os::SecondsSinceBoot() + seconds;
  const auto tick = loop.StartRepeatingTimer(0.01, [] {});
  loop.RunUntil([&] { return condition() || os::SecondsSinceBoot() > deadline; });
  loop.StopTimer(tick);
  return condition();
}

// A document window that records the commands that climb to it.
class RecorderWindow : public CWindow {
 public:
  RecorderWindow()
      : CWindow(nullptr, kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{200, 200, 420, 300}), 0,
                false) {}
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

class ZoomPanelOnDisplay : public ::testing::Test {
 protected:
  ZoomPanelOnDisplay() {
    SetProcess(&testing::Process());
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    LinkControlBuilders();
    panel = new CZoomPanel(window.get(), {20, 20, 130, 38}, 0, 0, CObjID{}, false);
    new CCommandItem(&menu, "Fit on Screen", kFitCommand, MenuFlags::kDefaultEnabled);
    new CCommandItem(&menu, "Actual Pixels", kActualCommand, MenuFlags::kDefaultEnabled);
    panel->SetZoomMenu(&menu);
    window->CExecutable::Open();
    window->SetTitle("zoom panel");
    window->GetContentRect(content);
    RunFor([] { return Shell("xdotool search --onlyvisible --name 'zoom panel'").size() > 1; });
    RunFor([&] { return !window->GetContentView()->NeedsDisplay(); }, 2);
  }
  ~ZoomPanelOnDisplay() override {
    window.reset();
    ShutdownServices();
  }
  std::string At(double x, double y) const {
    return std::to_string(static_cast<int>(content.left + 20 + x)) + " " +
           std::to_string(static_cast<int>(content.top + 20 + y));
  }

  std::unique_ptr<RecorderWindow> window = std::make_unique<RecorderWindow>();
  CMenu menu{CMenuID(), MenuFlags::kEnabled};
  CZoomPanel* panel = nullptr;
  CRectL content;
};

TEST_F(ZoomPanelOnDisplay, MinusAndPlusSendTheirCommandsAndTheFieldOpensTheZoomMenu) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  Shell("xdotool mousemove --sync " + At(9, 9) + " click 1");
  ASSERT_TRUE(RunFor([&] { return window->commands.size() == 1; }));
  Shell("xdotool mousemove --sync " + At(28, 9) + " click 1");
  ASSERT_TRUE(RunFor([&] { return window->commands.size() == 2; }));
  EXPECT_EQ(window->commands, (std::vector<std::uint32_t>{ZoomPanelDecButtonID(), ZoomPanelIncButtonID()}));

  // Once the menu is open (the field shows pressed), the keyboard chooses its second entry.
  window->commands.clear();
  bool keysSent = false;
  const auto timer = os::EventLoop::Main().StartRepeatingTimer(0.2, [&] {
    if (keysSent || (panel->GetState() & CZoomPanel::kMenuOpen) == 0) return;
    keysSent = true;
    std::thread([] { std::system("xdotool key --delay 50 Down Down Return"); }).detach();
  });
  Shell("xdotool mousemove --sync " + At(60, 9) + " click 1");
  ASSERT_TRUE(RunFor([&] { return !window->commands.empty(); }));
  os::EventLoop::Main().StopTimer(timer);
  EXPECT_EQ(window->commands, (std::vector<std::uint32_t>{kActualCommand}));
  EXPECT_EQ(panel->GetState() & CZoomPanel::kMenuOpen, 0u) << "the field is drawn up again";
}

// The dark pixels of the text inside the field, left of the arrow, on the screen.
int DarkPixelsInField(cairo_surface_t* shot, const CRectL& content) {
  int dark = 0;
  for (int y = 3; y < 15; ++y) {
    for (int x = 42; x < 89; ++x) {
      if ((os::screen::testing::ScreenPixel(shot, content.left + 20 + x, content.top + 20 + y) & 0xFF) < 0x80) ++dark;
    }
  }
  return dark;
}

TEST_F(ZoomPanelOnDisplay, TheFieldShowsTheZoomOnTheScreen) {
  ASSERT_TRUE(os::screen::Get().HasDisplay());
  panel->SetZoom(1.0 / 3);
  RunFor([&] { return !window->GetContentView()->NeedsDisplay(); }, 2);
  cairo_surface_t* shot = nullptr;
  const bool shown = RunFor([&] {
    if (shot != nullptr) cairo_surface_destroy(shot);
    shot = os::screen::testing::Screenshot();
    return shot != nullptr && DarkPixelsInField(shot, content) > 20;
  });
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shown) << "the field shows its text";
  if (const char* out = std::getenv("LUMENVALE_SCREENSHOT_DIR")) {
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 150, 58);
    cairo_t* cr = cairo_create(part);
    cairo_set_source_surface(cr, shot, -content.left, -content.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(part, (std::string(out) + "/zoom-panel.png").c_str());
    cairo_surface_destroy(part);
  }
  cairo_surface_destroy(shot);
}

}  // namespace
}  // namespace Tarvo
