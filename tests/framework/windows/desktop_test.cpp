/*
 * Checks how CDesktop orders and finds monitors and how it counts nested modal and full-screen
 * requests. Layouts are given to the twin screen and taken over by RefreshMonitors, after which
 * the finders are asked about rectangles and points. Fixed layouts pin the edge cases, and random
 * ones compare the finders with a plain reimplementation of their rules. The counting tests pair
 * begin and end calls and also try an end too many. Pixel encodings are tested apart, without the
 * window fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "framework/windows/desktop.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

using Desktop = WindowTest;

// Only the primary monitor loses 30 pixels at the top of its usable area: 1000 by 800 at the
// origin keeps y from 30 to 800. The scale is 1 for every monitor, which the search by scale
// relies on.
os::screen::Monitor MonitorAt(int x, int y, int width, int height, bool primary) {
  return {{x, y, width, height}, {x, y + (primary ? 30 : 0), width, height - (primary ? 30 : 0)}, {}, 1, primary};
}

TEST_F(Desktop, PicksTheMonitorOfLargestOverlapWithTiesAndStrangersGoingToTheMainOne) {
  // The main monitor is listed second by the screen and comes first here.
  twin_.SetMonitors({MonitorAt(1000, 0, 1000, 800, false), MonitorAt(0, 0, 1000, 800, true)});
  CDesktop* desktop = CDesktop::Get(true);
  // The monitor records are taken anew from the screen here, so pointers to them are fetched only
  // afterwards.
  desktop->RefreshMonitors();
  ASSERT_EQ(desktop->GetMonitorCount(), 2u);
  const CMonitor* main = desktop->GetMonitor(0);
  const CMonitor* second = desktop->GetMonitor(1);
  EXPECT_TRUE(main->IsMain());
  EXPECT_EQ(main->usable, (CRectL{0, 30, 1000, 800}));
  EXPECT_EQ(second->usable, second->bounds) << "only the main monitor loses its panels";
  // Each monitor holds 100 by 100 of this rectangle, and the main one wins the tie. In the next
  // case it holds only 50 by 100, so the second wins.
  EXPECT_EQ(desktop->FindMonitor({900, 0, 1100, 100}), main) << "equal overlap";
  EXPECT_EQ(desktop->FindMonitor({950, 0, 1100, 100}), second);
  EXPECT_EQ(desktop->FindMonitor({5000, 5000, 5100, 5100}), main);
  EXPECT_EQ(desktop->FindDeepestMonitor({5000, 5000, 5100, 5100}), main);
  EXPECT_EQ(desktop->FindMonitorAt({5000, 5000}), main);
  // This point is the bottom right corner of the second monitor, on both of its far edges.
  EXPECT_EQ(desktop->FindMonitorAt({2000, 800}), second) << "edges count as inside";
  EXPECT_EQ(desktop->FindMonitorIn({second, main}, {500, 400}), main);
  // The point lies on the edge the two monitors share, so both hold it and the order of the list
  // decides.
  EXPECT_EQ(desktop->FindMonitorIn({second, main}, {1000, 0}), second) << "the first of the list holding the point";
  EXPECT_EQ(desktop->FindMonitorIn({second}, {500, 400}), second) << "none gives the list's first";
  EXPECT_EQ(desktop->FindMonitorIn({}, {500, 400}), nullptr);
  CRectL usable;
  desktop->GetUsableBounds(usable);
  // The top is 0 although the main monitor's usable area starts at 30, because the second
  // monitor's starts at 0 and the result encloses both.
  EXPECT_EQ(usable, (CRectL{0, 0, 2000, 800}));
  // The bottom-up native space against the height of the first screen.
  EXPECT_EQ(CDesktop::NativeToGlobalPoint({10.75, 100.25}), (CPointD{10.75, 699.75}));
  EXPECT_EQ(CDesktop::NativeToGlobalPointL({10.75, 100.25}), (CPointL{10, 699}));
}

// The finders worked from their description, over random layouts of up to four monitors that may overlap.
TEST_F(Desktop, FindersAgreeWithTheRuleOnRandomLayouts) {
  // The fixed seed gives the same numbers on each run, so a failing layout and probe can be met
  // again.
  std::mt19937 random(7141);
  // Both ends are included: any(1, 4) adds a remainder from 0 to 3 to 1.
  const auto any = [&](int from, int to) {
    return from + static_cast<int>(random() % static_cast<unsigned>(to - from + 1));
  };
  for (int layout = 0; layout < 300; ++layout) {
    std::vector<os::screen::Monitor> screens;
    const int count = any(1, 4);
    const int primary = any(0, count - 1);
    for (int i = 0; i < count; ++i) {
      // Sizes on a coarse grid so that equal overlaps are common.
      screens.push_back(MonitorAt(any(-4, 4) * 250, any(-2, 2) * 250, any(1, 4) * 250, any(1, 4) * 250, i == primary));
    }
    twin_.SetMonitors(screens);
    CDesktop* desktop = CDesktop::Get(true);
    desktop->RefreshMonitors();
    ASSERT_EQ(desktop->GetMonitorCount(), static_cast<std::uint32_t>(count));
    // The expected order matters twice: records are compared index by index, and the loops below
    // settle ties in favour of the earlier entry.
    std::vector<CRectL> bounds;  // in the desktop's order: the primary first, then the others in order
    bounds.push_back({screens[primary].geometry.x, screens[primary].geometry.y, screens[primary].geometry.Right(),
                      screens[primary].geometry.Bottom()});
    for (int i = 0; i < count; ++i) {
      if (i != primary) {
        bounds.push_back(
            {screens[i].geometry.x, screens[i].geometry.y, screens[i].geometry.Right(), screens[i].geometry.Bottom()});
      }
    }
    CRectL all = bounds[0];
    for (const CRectL& b : bounds) {
      all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
             std::max(all.bottom, b.bottom)};
    }
    CRectL united;
    desktop->GetBounds(united);
    ASSERT_EQ(united, all);
    for (std::uint32_t i = 0; i < bounds.size(); ++i) ASSERT_EQ(desktop->GetMonitor(i)->bounds, bounds[i]);
    const CMonitor* main = desktop->GetMonitor(0);
    ASSERT_TRUE(main->IsMain());
    for (int probe = 0; probe < 40; ++probe) {
      const int left = any(-1300, 1300);
      const int top = any(-800, 800);
      // Each side is 0, 125, 250 or 375 long, so some rectangles are empty. Those overlap nothing
      // and must give the main monitor.
      const CRectL rect{left, top, left + any(0, 3) * 125, top + any(0, 3) * 125};
      double best = -1;
      int winner = -1;
      unsigned meeting = 0;
      for (int i = 0; i < count; ++i) {
        const CRectL& b = bounds[i];
        const double w = std::min(b.right, rect.right) - std::max(b.left, rect.left);
        const double h = std::min(b.bottom, rect.bottom) - std::max(b.top, rect.top);
        // Touching edges give a width or height of 0 and do not count as overlap, unlike the point
        // test further down, where edges are inside.
        if (w <= 0 || h <= 0) continue;
        ++meeting;
        // The main monitor (first here) keeps a tie; a later one needs a larger area.
        if (w * h > best) {
          best = w * h;
          winner = i;
        }
      }
      const CMonitor* expected = winner < 0 ? main : desktop->GetMonitor(static_cast<std::uint32_t>(winner));
      ASSERT_EQ(desktop->FindMonitor(rect), expected) << layout << "/" << probe;
      ASSERT_EQ(desktop->FindMonitorByOverlap(rect), expected);
      ASSERT_EQ(desktop->FindMonitorWithScale(rect, 1.0), expected);
      ASSERT_EQ(desktop->FindMonitorWithScale(rect, 2.0), main) << "no monitor of that scale";
      ASSERT_EQ(desktop->FindMonitorForExtent({rect.left, rect.top}, {rect.Width(), rect.Height()}), expected);
      ASSERT_EQ(desktop->CountMonitorsIntersecting(rect), meeting);
      // Every depth is the same here, so the deepest is the main one when it meets the rectangle, else the first
      // that does.
      int deepest = -1;
      // The search stops at the first monitor that meets the rectangle, however small the overlap,
      // so the result can differ from the monitor of largest overlap.
      for (int i = 0; i < count && deepest < 0; ++i) {
        const CRectL& b = bounds[i];
        if (std::min(b.right, rect.right) > std::max(b.left, rect.left) &&
            std::min(b.bottom, rect.bottom) > std::max(b.top, rect.top)) {
          deepest = i;
        }
      }
      ASSERT_EQ(desktop->FindDeepestMonitor(rect),
                deepest < 0 ? main : desktop->GetMonitor(static_cast<std::uint32_t>(deepest)));
      const CPointL point{rect.left, rect.top};
      int holder = -1;
      for (int i = 0; i < count && holder < 0; ++i) {
        const CRectL& b = bounds[i];
        // All four edges are included, so a point on a shared edge belongs to the earlier monitor
        // in the desktop's order.
        if (point.x >= b.left && point.x <= b.right && point.y >= b.top && point.y <= b.bottom) holder = i;
      }
      ASSERT_EQ(desktop->FindMonitorAt(point),
                holder < 0 ? main : desktop->GetMonitor(static_cast<std::uint32_t>(holder)));
    }
  }
}

TEST_F(Desktop, SelectorNineIsTheMonitorOfTheParentWindowAndEveryOtherTheMainOne) {
  twin_.SetMonitors({MonitorAt(0, 0, 1000, 800, true), MonitorAt(1000, 0, 1000, 800, false)});
  const CRectL main{0, 0, 1000, 800};
  const CRectL second{1000, 0, 2000, 800};
  // The owner lies wholly on the second monitor, so following the parent gives a different result
  // from falling back to the main one. It is declared before the dialog and so outlives it.
  auto owner = MakeWindow(kWin_Document, kWin_CanMove, CWindowState(kWinState_Normal, {1200, 100, 1500, 400}));
  owner->CExecutable::Open();
  // The first argument, 9, is the selector under test; the dialog itself says nothing about the
  // second monitor.
  CWindowState placement(9, {200, 100}, {-50, -50});
  auto dialog = std::make_unique<CWindow>(owner.get(), kWin_Dialog, kWin_CanMove, placement, 0, false);
  dialog->CExecutable::Open();
  ASSERT_EQ(dialog->GetParentWindow(), owner.get());
  // Opening windows takes the monitors again, so records are compared by their bounds.
  CDesktop* desktop = CDesktop::Get(true);
  // Returns a copy of the bounds, or an empty rectangle when there is no monitor, so nothing keeps
  // a pointer to a record that may be replaced.
  const auto boundsFor = [&](std::int32_t selector, CWindow* window) {
    const CMonitor* monitor = desktop->GetMonitorForWindow(selector, window);
    return monitor != nullptr ? monitor->bounds : CRectL{};
  };
  EXPECT_EQ(boundsFor(9, dialog.get()), second);
  // The neighbours 8 and 10 are included to show that 9 alone looks at the parent.
  for (std::int32_t selector : {0, 1, 3, 8, 10}) EXPECT_EQ(boundsFor(selector, dialog.get()), main) << selector;
  EXPECT_EQ(boundsFor(9, owner.get()), main) << "no parent window";
  EXPECT_EQ(boundsFor(9, nullptr), main);
  CRectL content;
  dialog->GetContentRect(content);
  EXPECT_EQ(desktop->FindMonitor(content)->bounds, second) << "the dialog opens on its parent's monitor";
  dialog->CExecutable::Close();
}

TEST_F(Desktop, ASecondModalLevelLiftsTheFrontDialogAndTheLastEndRunsTheHookOnce) {
  // A desktop of its own starts at level 0 whatever the service desktop has counted, and its
  // overrides count the calls of the two hooks.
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
  // The dialog's level before this desktop lifts it, kept because the end of the second level has
  // to restore exactly this.
  const std::int32_t level = dialog->GetPlatformLevel();
  // An end without a begin must neither run the hook nor take the level below 0, or the counts
  // that follow would be off by one.
  desktop.EndModal();
  EXPECT_EQ(desktop.ended, 0) << "nothing at level 0";
  desktop.BeginModal();
  // Only this second begin lifts the dialog; the first one runs ModalBegan, and began is therefore
  // still 1 at the end.
  desktop.BeginModal();
  EXPECT_EQ(dialog->GetPlatformLevel(), 3);
  // This goes from level 2 to 1, which restores the dialog but does not yet run ModalEnded; the
  // next end does that.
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
  // The second request only raises the count. Its true is ignored, so the mode stays the one
  // chosen by the first.
  desktop->BeginFullScreen(true);
  EXPECT_TRUE(desktop->IsFullScreenOn());
  EXPECT_FALSE(desktop->SuppressesRatherThanHides());
  desktop->EndFullScreen();
  EXPECT_TRUE(desktop->IsFullScreenOn());
  desktop->EndFullScreen();
  EXPECT_FALSE(desktop->IsFullScreenOn());
  // One end more than there were begins: the unsigned count has to stay at 0 and not wrap to a
  // huge value.
  desktop->EndFullScreen();
  EXPECT_EQ(desktop->GetFullScreenCount(), 0u);
}

TEST(PixelEncodings, GiveTheirDepthAndUnknownOnesOne) {
  EXPECT_EQ(DepthForPixelEncoding("-16R16G16B16"), 64);
  // The dashes count as well as the letters: 8 of them and 24 letters make 32.
  EXPECT_EQ(DepthForPixelEncoding("--------rrrrrrrrggggggggbbbbbbbb"), 32);
  EXPECT_EQ(DepthForPixelEncoding("O8"), 8);
  // An encoding that is not recognised gives 1 and not 0, so callers still get a positive depth.
  EXPECT_EQ(DepthForPixelEncoding("PPP"), 1);
}

}  // namespace
}  // namespace Tarvo::testing
