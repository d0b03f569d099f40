// The application menu's Hide while a window runs modally over another: the window manager brings the windows back
// one at a time, and the one that blocks the others must come back with whichever returns first.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "display_support.h"
#include "framework/core/services/service.h"
#include "framework/views/view_builders.h"
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_kinds.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// Calls the step once, at the next turn of whatever run is innermost then.
void AtNextTurn(std::function<void()> step) {
  auto timer = std::make_shared<os::EventLoop::TimerId>();
  *timer = os::EventLoop::Main().StartRepeatingTimer(0, [timer, step = std::move(step)] {
    os::EventLoop::Main().StopTimer(*timer);
    step();
  });
}

// Whether the window manager stacks the window of the first title above that of the second.
bool StackedAbove(const std::string& upper, const std::string& lower) {
  const auto idOf = [](const std::string& title) -> unsigned long {
    const std::string found = Shell("xdotool search --name '^" + title + "$' | head -1", false);
    return found.empty() ? 0 : std::stoul(found);
  };
  const unsigned long upperId = idOf(upper), lowerId = idOf(lower);
  // Bottom to top, in hexadecimal.
  std::istringstream stacking(Shell("xprop -root _NET_CLIENT_LIST_STACKING | tr ',' ' '", false));
  int position = 0, upperAt = -1, lowerAt = -1;
  for (std::string word; stacking >> word; ++position) {
    if (word.rfind("0x", 0) != 0) continue;
    const unsigned long id = std::stoul(word, nullptr, 16);
    if (id == upperId) upperAt = position;
    if (id == lowerId) lowerAt = position;
  }
  return upperId != 0 && lowerAt >= 0 && upperAt > lowerAt;
}

class HideOnDisplay : public ::testing::Test {
 protected:
  HideOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~HideOnDisplay() override { ShutdownServices(); }
  void SetUp() override { ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display"; }
};

// Before the mend the window in front stayed minimised while the one behind it came back and answered nothing:
// a dialog under its about box, which only a click on the about box ends.
TEST_F(HideOnDisplay, TheWindowManagerRestoringTheWindowBehindAModalOneBringsBackTheModalOne) {
  CDialog behind(nullptr, kWin_CanMove, CWindowState(kWinState_Normal, {150, 250, 450, 400}), CObjID());
  CDialog front(nullptr, kWin_CanMove, CWindowState(kWinState_Normal, {250, 300, 550, 450}), CObjID());
  bool bothShown = false, bothMinimised = false, frontBack = false, frontAbove = false;
  AtNextTurn([&] {
    AtNextTurn([&] {
      // Titled once open: the window manager finds them by these.
      behind.SetTitle("hidden behind");
      front.SetTitle("hidden in front");
      bothShown = WaitFor([&] { return front.GetNSWindow()->IsKeyWindow() && behind.IsVisible(); });
      HideOurWindows();
      bothMinimised = WaitFor([&] { return front.IsPlatformMinimized() && behind.IsPlatformMinimized(); });
      // As a task bar does: the window manager is asked to activate the window behind.
      Shell("xdotool search --name '^hidden behind$' windowactivate");
      frontBack = WaitFor([&] { return !front.IsPlatformMinimized() && !behind.IsPlatformMinimized(); });
      frontAbove = WaitFor([] { return StackedAbove("hidden in front", "hidden behind"); });
      front.EndModal(true);
    });
    front.Execute();
    behind.EndModal(true);
  });
  behind.Execute();
  ASSERT_TRUE(bothShown);
  ASSERT_TRUE(bothMinimised);
  EXPECT_TRUE(frontBack) << "the modal window stayed minimised";
  EXPECT_TRUE(frontAbove) << "the modal window came back behind the other";
}

}  // namespace
}  // namespace Tarvo
