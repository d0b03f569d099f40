// The window's placement arithmetic against a model written from its rules alone, on seeded random frames over
// monitors of different shapes: one at the origin, one off the origin with a panel at the top, and two side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "framework/windows/desktop.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

constexpr std::int32_t kTitle = 24;  // the twin's title bar: frame minus content is (0, -24, 0, 0)
// Least width and height of the content; the least frame height is therefore 16 + 24 = 40.
constexpr std::int32_t kMinimum = 16;
constexpr std::int32_t kMargin = 2;

CRectL Moved(const CRectL& r, std::int32_t dx, std::int32_t dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
CRectL FrameOf(const CRectL& content) { return {content.left, content.top - kTitle, content.right, content.bottom}; }
CRectL ContentOf(const CRectL& frame) { return {frame.left, frame.top + kTitle, frame.right, frame.bottom}; }
// Turns origin and size into edges: {-300, 80, 1600, 970} becomes left -300, top 80, right 1300,
// bottom 1050.
CRectL RectOf(const os::screen::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
// Rounds halves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where floor(x + 0.5)
// alone would give -2. Negative values occur when a frame is larger than the area or a fraction is
// below zero.
double HalfAway(double x) { return x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5); }

// The right edge is brought in first, then the left; the bottom first, then the top.
CRectL PushInto(CRectL r, const CRectL& area) {
  // The order decides what happens to a rectangle that is too large: the left and top edges win
  // and the rest hangs over. In an area from 0 to 1000, 100 to 1300 first moves to -200 to 1000,
  // then to 0 to 1200.
  if (r.right > area.right) r = Moved(r, area.right - r.right, 0);
  if (r.left < area.left) r = Moved(r, area.left - r.left, 0);
  if (r.bottom > area.bottom) r = Moved(r, 0, area.bottom - r.bottom);
  if (r.top < area.top) r = Moved(r, 0, area.top - r.top);
  return r;
}

// A content rectangle that is set keeps at least the window's minimum size.
CRectL AtLeastMinimum(CRectL content) {
  // The left and top edges stay and the far edges move. This also repairs a rectangle turned
  // inside out: a width of -20 becomes 16.
  if (content.right - content.left < kMinimum) content.right = content.left + kMinimum;
  if (content.bottom - content.top < kMinimum) content.bottom = content.top + kMinimum;
  return content;
}

struct Desktop {
  const char* name;
  std::vector<os::screen::Monitor> monitors;
};

// The monitor that shows most of the rectangle; the main one on a tie or when none shows any of it.
const os::screen::Monitor& MonitorOf(const Desktop& desktop, const CRectL& rect) {
  const os::screen::Monitor* best = nullptr;
  long long bestArea = 0;
  for (const os::screen::Monitor& m : desktop.monitors) {
    const CRectL b = RectOf(m.geometry);
    const long long w = std::min(b.right, rect.right) - std::max(b.left, rect.left);
    const long long h = std::min(b.bottom, rect.bottom) - std::max(b.top, rect.top);
    // Must come before the product, as two negative overlaps would multiply to a positive area.
    if (w <= 0 || h <= 0) continue;
    // A tie replaces the earlier choice only when the later monitor is the main one, so the list
    // order does not matter to it.
    if (best == nullptr || w * h > bestArea || (w * h == bestArea && m.primary)) {
      best = &m;
      bestArea = w * h;
    }
  }
  if (best != nullptr) return *best;
  for (const os::screen::Monitor& m : desktop.monitors) {
    if (m.primary) return m;
  }
  return desktop.monitors.front();
}

const os::screen::Monitor& MainOf(const Desktop& desktop) {
  for (const os::screen::Monitor& m : desktop.monitors) {
    if (m.primary) return m;
  }
  return desktop.monitors.front();
}

// Whether every point of the frame lies on some monitor's usable area.
bool OnUsableArea(const Desktop& desktop, const CRectL& frame) {
  // Checks row by row but jumps along a row to the right edge of the area that holds the point.
  // With two monitors, a row from 700 to 900 is held by the first up to 800 and by the second from
  // there, so a frame may span both. Far edges are exclusive, and an empty frame passes.
  for (std::int32_t y = frame.top; y < frame.bottom; ++y) {
    for (std::int32_t x = frame.left; x < frame.right;) {
      const os::screen::Monitor* holder = nullptr;
      for (const os::screen::Monitor& m : desktop.monitors) {
        const CRectL u = RectOf(m.workArea);
        if (x >= u.left && x < u.right && y >= u.top && y < u.bottom) holder = &m;
      }
      if (holder == nullptr) return false;
      x = RectOf(holder->workArea).right;
    }
  }
  return true;
}

CRectL PlaceModel(const Desktop& desktop, const CRectL& frame, double fx, double fy) {
  // The main monitor's area is used wherever the frame was before; the size is kept.
  const CRectL area = RectOf(MainOf(desktop).workArea);
  const std::int32_t width = frame.right - frame.left;
  const std::int32_t height = frame.bottom - frame.top;
  // The fraction applies to the free space, which is negative for a frame wider than the area:
  // 2200 in 1000 at 0.5 gives a left edge of -600.
  const auto left = static_cast<std::int32_t>(area.left + HalfAway(fx * ((area.right - area.left) - width)));
  const auto top = static_cast<std::int32_t>(area.top + HalfAway(fy * ((area.bottom - area.top) - height)));
  return {left, top, left + width, top + height};
}

CRectL ZoomModel(const Desktop& desktop, const CRectL& content, bool& same) {
  const CRectL usable = RectOf(MonitorOf(desktop, content).workArea);
  // Works on the content, so the title bar is taken off the top besides the margin: an area of
  // 1000 x 800 at the origin leaves {2, 26, 998, 798}.
  const CRectL available{usable.left + kMargin, usable.top + kMargin + kTitle, usable.right - kMargin,
                         usable.bottom - kMargin};
  // The rectangle already has the size of the available area, so pushing it in lands exactly on
  // that area, whatever the starting position.
  const CRectL zoomed = PushInto({content.left, content.top, content.left + (available.right - available.left),
                                  content.top + (available.bottom - available.top)},
                                 available);
  same = zoomed == content;
  return zoomed;
}

CRectL ConstrainModel(const Desktop& desktop, const CRectL& content, bool sizeToo) {
  CRectL frame = FrameOf(content);
  // The monitors count together here, so a frame across two of them is left alone. Past this point
  // a single monitor is chosen, by the content and not by the frame.
  if (OnUsableArea(desktop, frame)) return frame;
  const CRectL area = RectOf(MonitorOf(desktop, content).workArea);
  // The size is cut before the frame is pushed in, so that the far edges fit as well. Without
  // sizeToo a frame that is too large keeps its size and aligns left and top.
  if (sizeToo) {
    const std::int32_t width = std::max(kMinimum, std::min(frame.right - frame.left, area.right - area.left));
    const std::int32_t height = std::max(kMinimum + kTitle, std::min(frame.bottom - frame.top, area.bottom - area.top));
    frame = {frame.left, frame.top, frame.left + width, frame.top + height};
  }
  return FrameOf(AtLeastMinimum(ContentOf(PushInto(frame, area))));
}

// The usable area differs from the bounds at the top in the second desktop and at the bottom of
// the first monitor in the third, so a mix-up of the two shows.
std::vector<Desktop> Desktops() {
  return {
      {"one at the origin", {{{0, 0, 1000, 800}, {0, 0, 1000, 800}, {264, 211}, 1, true}}},
      {"off the origin with a top panel", {{{-300, 50, 1600, 1000}, {-300, 80, 1600, 970}, {423, 264}, 1, true}}},
      {"two side by side",
       {{{0, 0, 800, 600}, {0, 0, 800, 570}, {211, 158}, 1, true},
        {{800, -100, 1024, 768}, {800, -100, 1024, 768}, {270, 203}, 1, false}}},
  };
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, PlacementZoomAndKeepingOnTheMonitorFollowTheModelOnRandomFrames) {
  // A fixed seed repeats the same cases on each run with the same library. Adding, removing or
  // reordering a draw changes all the cases after it.
  std::mt19937 random(20261230);
  std::uniform_int_distribution<std::int32_t> left(-1500, 2500);
  std::uniform_int_distribution<std::int32_t> top(-1000, 1800);
  std::uniform_int_distribution<std::int32_t> width(16, 2200);
  std::uniform_int_distribution<std::int32_t> height(16, 1600);
  std::uniform_int_distribution<std::int32_t> small(-20, 40);
  std::uniform_real_distribution<double> fraction(-0.5, 1.5);
  const double exactFractions[] = {0.0, 0.5, 1.0, 0.25, -0.5};

  for (const Desktop& desktop : Desktops()) {
    SCOPED_TRACE(desktop.name);
    twin_.SetMonitors(desktop.monitors);
    auto window = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize);
    window->CExecutable::Open();
    for (int i = 0; i < 1500; ++i) {
      const std::int32_t l = left(random);
      const std::int32_t t = top(random);
      // Braces evaluate their elements from left to right, so width is drawn before height;
      // function arguments would give no such order.
      const CRectL start{l, t, l + width(random), t + height(random)};
      SCOPED_TRACE(::testing::Message() << "case " << i << " content " << start.left << "," << start.top << ","
                                        << start.right << "," << start.bottom);
      CRectL got;

      window->SetContentRect(start);
      window->GetContentRect(got);
      // Stops the test on a mismatch, because the steps below take start as the window's real
      // position.
      ASSERT_EQ(got, start);

      // Every fourth case takes fx from the exact list, and the one after it fy, going through the
      // five values in 20 cases: i = 8 gives fx = 1.0, i = 9 gives fy = 1.0.
      const double fx = i % 4 == 0 ? exactFractions[i / 4 % 5] : fraction(random);
      const double fy = i % 4 == 1 ? exactFractions[i / 4 % 5] : fraction(random);
      window->PlaceInFreeSpace(fx, fy);
      window->GetWindowFrame(got);
      EXPECT_EQ(got, PlaceModel(desktop, FrameOf(start), fx, fy)) << "placed at " << fx << ", " << fy;

      // Placing has moved the window, so the start is set again before the next check.
      window->SetContentRect(start);
      bool modelSame = false;
      const CRectL zoomModel = ZoomModel(desktop, start, modelSame);
      CRectL zoomed;
      EXPECT_EQ(window->ComputeZoomFrame(zoomed), modelSame);
      EXPECT_EQ(zoomed, zoomModel) << "zoom frame";
      // The zoom frame must be a fixed point: a window put there has to report itself as zoomed.
      window->SetContentRect(zoomModel);
      EXPECT_TRUE(window->ComputeZoomFrame(zoomed)) << "a window at its zoom frame is zoomed";

      const bool sizeToo = i % 2 == 0;
      window->SetContentRect(start);
      window->ConstrainToMonitor(sizeToo);
      window->GetWindowFrame(got);
      EXPECT_EQ(got, ConstrainModel(desktop, start, sizeToo)) << (sizeToo ? "kept on, size too" : "kept on");

      const CRectL tiny{l, t, l + small(random), t + small(random)};
      window->SetContentRect(tiny);
      window->GetContentRect(got);
      EXPECT_EQ(got, AtLeastMinimum(tiny)) << "at least the minimum size";

      // Sizes run from -800 to 1600 in steps of 40, so they are either zero or less and raised to
      // 16, or at least 40 and kept.
      const CRectL proposed{l, t, l + small(random) * 40, t + small(random) * 40};
      CocoaWindowDelegate* delegate = window->GetNSWindow()->GetDelegate();
      const CRectL clamped = delegate->WillResize(proposed);
      // Completes the resize that WillResize began before the next case starts.
      delegate->DidResize();
      EXPECT_EQ(clamped, AtLeastMinimum(proposed)) << "a resize from outside keeps the minimum";
    }
    window->CExecutable::Close();
  }
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

TEST_F(WindowGeometry, FullScreenTakesTheMonitorAndGivesTheRectangleBackAlsoAfterReopening) {
  // Two bits, compared with the whole mask: both must be set in full screen and both clear after
  // it.
  constexpr std::uint32_t kFullScreenBits = 0x18000000;
  auto window = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize | kWin_HasSizeBox);
  window->CExecutable::Open();
  window->SetTitle("$$$/Tests/Window/Whole=Whole Screen");
  const CRectL before{100, 124, 400, 324};
  window->SetContentRect(before);
  CRectL content;

  window->EnterFullScreen(false);
  window->GetContentRect(content);
  EXPECT_EQ(content, (CRectL{0, 0, 1000, 800})) << "the monitor's whole bounds";
  EXPECT_EQ(window->GetWindowStateBits().Get() & kFullScreenBits, kFullScreenBits);
  EXPECT_TRUE(CDesktop::Get(true)->IsFullScreenOn());
  window->ExitFullScreen();
  window->GetContentRect(content);
  EXPECT_EQ(content, before);
  EXPECT_EQ(window->GetWindowStateBits().Get() & kFullScreenBits, 0u);
  EXPECT_FALSE(CDesktop::Get(true)->IsFullScreenOn());
  EXPECT_EQ(window->GetTitle(), "Whole Screen");

  window->ToggleFullScreen(false);
  // Closed while in full screen on purpose. The desktop gives full screen up, yet the saved state
  // still records it, together with the earlier rectangle in user.
  window->CExecutable::Close();
  EXPECT_FALSE(CDesktop::Get(true)->IsFullScreenOn()) << "hiding leaves full screen";
  CWindowState saved;
  window->GetWindowState(saved);
  EXPECT_EQ(saved.state, kWinState_FullScreen);
  EXPECT_EQ(saved.last, (CRectL{0, 0, 1000, 800}));
  EXPECT_EQ(saved.user, before);

  auto again = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize | kWin_HasSizeBox, saved);
  again->CExecutable::Open();
  again->GetContentRect(content);
  EXPECT_EQ(content, (CRectL{0, 0, 1000, 800})) << "a window saved in full screen opens in full screen";
  // This window was never given the rectangle before directly; it can return to it because the
  // saved state carried it over.
  again->ToggleFullScreen(false);
  again->GetContentRect(content);
  EXPECT_EQ(content, before);
}

TEST_F(WindowGeometry, AMoveWithoutAResizeStillAdjustsTheWindowView) {
  class FrameCounter : public CWindow {
   public:
    FrameCounter() : CWindow(nullptr, kWin_Document, 0, CWindowState(), 0, false) {}
    void FrameChanged() override {
      CWindow::FrameChanged();
      ++changes;
    }
    int changes = 0;
  } window;
  window.CExecutable::Open();
  window.SetContentRect({100, 124, 400, 324});
  // Taken as a base, so the test does not depend on how many calls opening and the first resize
  // made.
  const int afterResize = window.changes;
  // Both rectangles measure 300 x 200, so only the position changes.
  window.SetContentRect({150, 224, 450, 424});
  EXPECT_EQ(window.changes, afterResize + 1);
  window.SetContentSize(0, 100);
  window.ResizeContentBy(0, 0);
  window.ChangeContentRectBy({});
  EXPECT_EQ(window.changes, afterResize + 1) << "no change asked for, none made";
}

}  // namespace
}  // namespace Tarvo::testing
