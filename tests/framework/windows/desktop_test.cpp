#include <gtest/gtest.h>

#include "framework/windows/desktop.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

using Desktop = WindowTest;

os::screen::Monitor MonitorAt(int x, int y, int width, int height, bool primary) {
  return {{x, y, width, height}, {x, y + (primary ? 30 : 0), width, height - (primary ? 30 : 0)}, {}, 1, primary};
}

TEST_F(Desktop, PicksTheMonitorOfLargestOverlapWithTiesAndStrangersGoingToTheMainOne) {
  // The main monitor is listed second by the screen and comes first here.
  twin_.SetMonitors({MonitorAt(1000, 0, 1000, 800, false), MonitorAt(0, 0, 1000, 800, true)});
  CDesktop* desktop = CDesktop::Get(true);
  desktop->RefreshMonitors();
  ASSERT_EQ(desktop->GetMonitorCount(), 2u);
  const CMonitor* main = desktop->GetMonitor(0);
  const CMonitor* second = desktop->GetMonitor(1);
  EXPECT_TRUE(main->IsMain());
  EXPECT_EQ(main->usable, (CRectL{0, 30, 1000, 800}));
  EXPECT_EQ(second->usable, second->bounds) << "only the main monitor loses its panels";
  EXPECT_EQ(desktop->FindMonitor({900, 0, 1100, 100}), main) << "equal overlap";
  EXPECT_EQ(desktop->FindMonitor({950, 0, 1100, 100}), second);
  EXPECT_EQ(desktop->FindMonitor({5000, 5000, 5100, 5100}), main);
  EXPECT_EQ(desktop->FindDeepestMonitor({5000, 5000, 5100, 5100}), main);
  EXPECT_EQ(desktop->FindMonitorAt({5000, 5000}), main);
  EXPECT_EQ(desktop->FindMonitorAt({2000, 800}), second) << "edges count as inside";
  EXPECT_EQ(desktop->FindMonitorIn({second, main}, {500, 400}), main);
  EXPECT_EQ(desktop->FindMonitorIn({second, main}, {1000, 0}), second) << "the first of the list holding the point";
  EXPECT_EQ(desktop->FindMonitorIn({second}, {500, 400}), second) << "none gives the list's first";
  EXPECT_EQ(desktop->FindMonitorIn({}, {500, 400}), nullptr);
  CRectL usable;
  desktop->GetUsableBounds(usable);
  EXPECT_EQ(usable, (CRectL{0, 0, 2000, 800}));
}

TEST_F(Desktop, ASecondModalLevelLiftsTheFrontDialogAndTheLastEndRunsTheHookOnce) {
  class CountingDesktop : public CDesktop {
   public:
    void ModalBegan() override { ++began; }
    void ModalEnded() override { ++ended; }
    int began = 0;
    int ended = 0;
  } desktop;
  auto dialog = MakeWindow(kWin_Dialog, kWin_CanMove | kWin_OpenHidden);
  dialog->CExecutable::Open();
  dialog->Show();  // counts a level on the service desktop, not on this one
  dialog->OrderFront();
  const std::int32_t level = dialog->GetPlatformLevel();
  desktop.EndModal();
  EXPECT_EQ(desktop.ended, 0) << "nothing at level 0";
  desktop.BeginModal();
  desktop.BeginModal();
  EXPECT_EQ(dialog->GetPlatformLevel(), 3);
  desktop.EndModal();
  EXPECT_EQ(dialog->GetPlatformLevel(), level);
  EXPECT_EQ(desktop.ended, 0);
  desktop.EndModal();
  EXPECT_EQ(desktop.began, 1);
  EXPECT_EQ(desktop.ended, 1);
}

TEST_F(Desktop, FullScreenIsCountedAndTheFirstRequestChoosesTheMode) {
  CDesktop* desktop = CDesktop::Get(true);
  desktop->BeginFullScreen(false);
  desktop->BeginFullScreen(true);
  EXPECT_TRUE(desktop->IsFullScreenOn());
  EXPECT_FALSE(desktop->SuppressesRatherThanHides());
  desktop->EndFullScreen();
  EXPECT_TRUE(desktop->IsFullScreenOn());
  desktop->EndFullScreen();
  EXPECT_FALSE(desktop->IsFullScreenOn());
  desktop->EndFullScreen();
  EXPECT_EQ(desktop->GetFullScreenCount(), 0u);
}

TEST(PixelEncodings, GiveTheirDepthAndUnknownOnesOne) {
  EXPECT_EQ(DepthForPixelEncoding("-16R16G16B16"), 64);
  EXPECT_EQ(DepthForPixelEncoding("--------rrrrrrrrggggggggbbbbbbbb"), 32);
  EXPECT_EQ(DepthForPixelEncoding("O8"), 8);
  EXPECT_EQ(DepthForPixelEncoding("PPP"), 1);
}

}  // namespace
}  // namespace Tarvo::testing
