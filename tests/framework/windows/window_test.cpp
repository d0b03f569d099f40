/*
 * Follows windows from creation to closing on an offscreen screen with a usable area of 1000 x
 * 800. Tests open a window through CExecutable, then compare what the framework reports with what
 * the platform window and the screen show. The placement arithmetic is also checked by itself,
 * with ComputeFrame set against fixed cases and against a second implementation, PlacedContent.
 * Some state is shared beyond a single window: the window order, the desktop's modal level and the
 * frame remembered by zooming, so tests check that closing leaves the first two empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "framework/core/errors/exception.h"
#include "framework/windows/desktop.h"
#include "framework/windows/window_state_layout.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

class CountingWindow : public CWindow {
 public:
  using CWindow::CWindow;
  // Counts the teardown notifications, which lets a test tell one teardown from two or none.
  void WillDestroy() override { ++destroyed; }
  int destroyed = 0;
};

using WindowLifecycle = WindowTest;

TEST_F(WindowLifecycle, TabStopAloneCompletesTheTargetingFeatures) {
  // 0x380 is 0x180 plus 0x200, so a window made with tab stop also carries all the bits that
  // bullseye gives.
  EXPECT_EQ(MakeWindow(kWin_Document, kWin_CanTabStop)->GetFeatures().Get(), 0x380u);
  EXPECT_EQ(MakeWindow(kWin_Document, kWin_CanBullseye)->GetFeatures().Get(), 0x180u);
}

TEST_F(WindowLifecycle, ADefaultStateFillsTheUsableAreaLessTwoPixels) {
  auto window = MakeWindow(kWin_Document, kWin_CanClose);
  window->CExecutable::Open();
  CRectL frame;
  window->GetWindowFrame(frame);
  EXPECT_EQ(frame, (CRectL{2, 2, 998, 798}));
  CRectL content;
  window->GetContentRect(content);
  // The frame's top is 2, and the title bar takes 24 below it, so the content starts at 26. The
  // other three edges are the same as the frame's.
  EXPECT_EQ(content, (CRectL{2, 26, 998, 798})) << "the title bar is part of the frame";
  EXPECT_TRUE(Screen(*window).IsVisible());
  EXPECT_TRUE(Screen(*window).IsKey());
  EXPECT_TRUE(window->IsSelected());
}

TEST_F(WindowLifecycle, KindsChooseThePlatformClassStyleAndModalBits) {
  struct Case {
    std::int32_t kind;
    std::uint32_t features;
    bool panel;
    bool titled;
    bool closable;
    std::uint32_t stateBits;
    // Has a default so that just the one resizable row needs to name it.
    bool resizable = false;
  };
  constexpr std::uint32_t kSizing = kWin_CanSize | kWin_HasSizeBox | kWin_CanZoom;
  // The frame row shows what a missing title bar costs: with the same features the document has
  // 0xdc0 and the frame 0x580, and the difference, 0x840, is what a document has with no features
  // at all. For the dialogs, being movable adds 0x40 and the title bar.
  const Case cases[] = {
      {kWin_Dialog, kWin_CanMove | kWin_CanClose, true, true, false, 0x4042},  // modal, movable, disables owner
      {kWin_Dialog, 0, true, false, false, 0x4002},
      {kWin_Document, kWin_CanClose, false, true, true, 0x860},   // close box, movable, collapsible
      {kWin_Document, kSizing, false, true, false, 0xdc0, true},  // resizable, size box, zoomable
      {kWin_MDIFrame, kSizing, false, false, false, 0x580},       // borderless: the style takes no attribute
      {kWin_Palette, 0, true, true, false, 0x844},
      {kWin_Popup, 0, true, false, false, 0x1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Opening hidden still creates the platform window, so its class and style can be read without
    // the window being shown or selected.
    auto window = MakeWindow(c.kind, c.features | kWin_OpenHidden);
    window->CExecutable::Open();
    ASSERT_NE(window->GetNSWindow(), nullptr);
    EXPECT_EQ(window->GetNSWindow()->IsPanel(), c.panel);
    EXPECT_EQ(window->GetNSWindow()->GetStyle().titled, c.titled);
    EXPECT_EQ(window->GetNSWindow()->GetStyle().closable, c.closable);
    EXPECT_EQ(window->GetNSWindow()->GetStyle().resizable, c.resizable);
    EXPECT_EQ(window->GetWindowStateBits().Get(), c.stateBits);
  }
}

TEST_F(WindowLifecycle, KeyAndMainStatusFollowTheClassTheChildWindowsAndTheModalRun) {
  struct Case {
    std::int32_t kind;
    std::uint32_t features;
    bool key;
    bool main;
  };
  // Key and main status are separate answers: a frame and a palette take the keyboard but do not
  // become main, while a pop-up does neither.
  const Case cases[] = {
      {kWin_Document, 0, true, true},
      {kWin_MDIFrame, 0, true, false},          // borderless window: key, but never main
      {kWin_Popup, 0, false, false},            // borderless floating panel
      {kWin_Dialog, kWin_CanMove, true, true},  // a panel becomes main as a modal window
      {kWin_Palette, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto window = MakeWindow(c.kind, c.features | kWin_OpenHidden);
    window->CExecutable::Open();
    ASSERT_NE(window->GetNSWindow(), nullptr);
    EXPECT_EQ(window->GetNSWindow()->CanBecomeKeyWindow(), c.key);
    EXPECT_EQ(window->GetNSWindow()->CanBecomeMainWindow(), c.main);
  }

  auto document = MakeWindow(kWin_Document, kWin_OpenHidden);
  auto dialog = MakeWindow(kWin_Dialog, kWin_CanMove | kWin_OpenHidden);
  document->CExecutable::Open();
  dialog->CExecutable::Open();
  CocoaWindow& parent = *document->GetNSWindow();
  // From here the order of the tests inside CanBecomeKeyWindow is probed: a child window refuses
  // first, then forced key status accepts, and only then does another modal window refuse.
  parent.AddChildWindow(dialog->GetNSWindow());
  parent.ForceKeyWindow(true);
  EXPECT_FALSE(parent.CanBecomeKeyWindow()) << "the child test comes before the forced key status";
  EXPECT_FALSE(parent.CanBecomeMainWindow());
  parent.ForceKeyWindow(false);
  // The child has to go before the modal part, or it would still be the reason for the refusal and
  // hide the modal test.
  parent.RemoveChildWindow(dialog->GetNSWindow());

  // Enters the modal state directly, without a running loop. The pop below must match it, since
  // the modal window is known to the whole class and not just to this test.
  CocoaWindow::PushModalWindow(dialog->GetNSWindow());
  EXPECT_FALSE(parent.CanBecomeKeyWindow()) << "another window runs modally";
  EXPECT_FALSE(parent.CanBecomeMainWindow());
  EXPECT_TRUE(dialog->GetNSWindow()->CanBecomeKeyWindow());
  parent.ForceKeyWindow(true);
  EXPECT_TRUE(parent.CanBecomeKeyWindow()) << "forced key status passes the modal test";
  parent.ForceKeyWindow(false);
  CocoaWindow::PopModalWindow(dialog->GetNSWindow());
  EXPECT_TRUE(parent.CanBecomeKeyWindow());
}

TEST_F(WindowLifecycle, OpenHiddenPlacesTheWindowButNeitherShowsNorSelectsIt) {
  auto window = MakeWindow(kWin_Document, kWin_OpenHidden);
  window->CExecutable::Open();
  ASSERT_NE(window->GetNSWindow(), nullptr);
  EXPECT_FALSE(Screen(*window).IsVisible());
  EXPECT_FALSE(Screen(*window).IsKey());
  EXPECT_FALSE(window->IsSelected());
  EXPECT_TRUE(window->IsInitialized());
  // The place is worked out even though nothing is shown: 1000 - 4 = 996 across, and 800 - 4 - 24
  // for the title bar = 772 down.
  EXPECT_EQ(window->GetContentSize(), (CPointL{996, 772}));
}

TEST_F(WindowLifecycle, ClosingTwiceTearsDownOnceAndLeavesNoPlatformWindow) {
  CountingWindow window(nullptr, kWin_Document, 0, CWindowState(), 0, false);
  // Called while there is no platform window, so it must return without notifying WillDestroy.
  window.TearDown();
  EXPECT_EQ(window.destroyed, 0) << "nothing to tear down before Create";
  window.CExecutable::Open();
  window.CExecutable::Close();
  // The second close finds no platform window left, and the count stays at 1.
  window.CExecutable::Close();
  EXPECT_EQ(window.destroyed, 1);
  EXPECT_EQ(window.GetNSWindow(), nullptr);
  EXPECT_EQ(window.GetWindowStateBits().Get(), 0u);
  EXPECT_TRUE(twin_.FrontToBack().empty());
}

TEST_F(WindowLifecycle, WithoutADisplayCreateRaisesOutOfMemoryAndLeavesNothing) {
  os::screen::OffscreenOptions headless;
  headless.makesWindows = false;
  // Declared before the guard that installs it, so the screen is still alive when the guard is
  // destroyed.
  os::screen::OffscreenScreen none(headless);
  os::screen::ScopedScreen installed(none);
  auto window = MakeWindow(kWin_Document, 0);
  // A plain try block is used because the status inside the error is checked as well as its type.
  try {
    window->Create();
    FAIL() << "Create succeeded without a display";
  } catch (const CSystemError& error) {
    EXPECT_EQ(error.GetStatus(), -108);
  }
  EXPECT_EQ(window->GetNSWindow(), nullptr);
}

TEST_F(WindowLifecycle, SuspendHidesAPaletteAndResumeShowsItAgainWhileAUtilityWindowStays) {
  // Both windows float at level 3 in the kind table further down, so floating alone does not
  // decide which of them hides on Suspend.
  auto palette = MakeWindow(kWin_Palette, 0);
  auto utility = MakeWindow(11, 0);
  palette->CExecutable::Open();
  utility->CExecutable::Open();
  palette->Suspend();
  utility->Suspend();
  EXPECT_FALSE(Screen(*palette).IsVisible());
  EXPECT_TRUE(Screen(*utility).IsVisible());
  palette->Resume(true);
  utility->Resume(true);
  EXPECT_TRUE(Screen(*palette).IsVisible());
  EXPECT_TRUE(Screen(*utility).IsVisible());
}

TEST_F(WindowLifecycle, FindWindowAtIncludesTheRightAndBottomEdges) {
  // The rectangle is that of the content. With the 24 high title bar above it, the frame begins at
  // 124 - 24 = 100, which is why the point {100, 100} hits.
  auto window = MakeWindow(kWin_Document, 0, CWindowState(kWinState_Normal, CRectL{100, 124, 300, 224}));
  window->CExecutable::Open();
  // Right and bottom are normally one past the last point of a rectangle, but here 300 and 224
  // still count as inside; 301 is the first miss across.
  EXPECT_EQ(CWindow::FindWindowAt({300, 224}), window.get());
  EXPECT_EQ(CWindow::FindWindowAt({100, 100}), window.get()) << "the title bar is in the frame";
  EXPECT_EQ(CWindow::FindWindowAt({301, 150}), nullptr);
}

TEST(WindowNativeRect, TakesOriginAndSizeWithoutFlipping) {
  EXPECT_EQ(CWindow::LocalRectToNative(nullptr, {10, 20, 110, 70}), (CWindow::NativeRect{10, 20, 100, 50}));
  // Sizes are differences and stay positive for negative origins: 0 - (-5) = 5 and 0 - (-8) = 8.
  EXPECT_EQ(CWindow::LocalRectToNative(nullptr, {-5, -8, 0, 0}), (CWindow::NativeRect{-5, -8, 5, 8}));
}

TEST_F(WindowLifecycle, TheSavedPlaceIsWhereTheWindowReopensAndAShrunkScreenClampsIt) {
  auto window = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize);
  window->CExecutable::Open();
  // Given as origin and size of the content, while the saved rectangles hold edges: 500 + 300 =
  // 800 and 400 + 200 = 600.
  Screen(*window).MoveFromOutside({500, 400, 300, 200});
  window->CExecutable::Close();
  CWindowState saved;
  window->GetWindowState(saved);
  EXPECT_EQ(saved.state, kWinState_Normal);
  EXPECT_EQ(saved.last, (CRectL{500, 400, 800, 600}));
  // The user rectangle is the outer frame, so its top lies one title bar higher: 400 - 24 = 376.
  EXPECT_EQ(saved.user, (CRectL{500, 376, 800, 600}));

  auto again = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize, saved);
  again->CExecutable::Open();
  CRectL content;
  again->GetContentRect(content);
  // Opening from the saved state puts the content back exactly; the title bar is not added a
  // second time.
  EXPECT_EQ(content, (CRectL{500, 400, 800, 600}));
  again->CExecutable::Close();

  twin_.SetMonitors({{{0, 0, 640, 480}, {0, 0, 640, 480}, {169, 127}, 1, true}});
  auto clamped = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize, saved);
  clamped->CExecutable::Open();
  CRectL frame;
  clamped->GetWindowFrame(frame);
  // The saved frame is 300 x 224. To fit, its right edge moves to 640 and its bottom to 480, so it
  // starts at 640 - 300 = 340 and 480 - 224 = 256.
  EXPECT_EQ(frame, (CRectL{340, 256, 640, 480})) << "moved left and up into the smaller screen, size kept";
}

TEST_F(WindowLifecycle, OpeningAndClosingAHundredWindowsLeavesNoWindowBehind) {
  for (int i = 0; i < 100; ++i) {
    // Alternates the kinds because an open dialog raises the modal level and a document does not;
    // a level left behind by any of the fifty dialogs would show up below.
    auto window = MakeWindow(i % 2 == 0 ? kWin_Document : kWin_Dialog, kWin_CanMove);
    window->CExecutable::Open();
    window->CExecutable::Close();
  }
  EXPECT_TRUE(twin_.FrontToBack().empty());
  EXPECT_TRUE(CocoaWindow::OrderedWindows().empty());
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 0u) << "every modal level entered was left";
}

struct FrameCase {
  const char* name;
  CWindowState state;
  CRectL usable;
  // Distances from the content's edges to the frame's, with their sign: left and top are zero or
  // negative, right and bottom zero or positive. A title bar of 24 is therefore a top of -24.
  CRectL insets;
  CRectL content;
};

TEST(WindowStateFrame, ComputesTheContentRectangleFromSizeAndPosition) {
  CWindowState oneByOne;
  // A size of 0 gives content of one unit. With the insets of its case the frame starts at {2, 2},
  // and the content at 2 + 1 = 3 and 2 + 24 = 26.
  oneByOne.size = {0, 0};
  // Negative positions are percentages of the free space: 50% of 1000 - 400 is 300, and 33% of 800
  // - 100 is 231.
  CWindowState centredAcross(0, {400, 100}, {-50, -33});
  centredAcross.slop = {0, 0};
  CWindowState tooWide(0, {1200, 100}, {-50, 0});
  // Without slop the free space across is 1000 - 1200 = -200, and half of that puts the left edge
  // at -100. An oversized window is thus centred and not pushed to the edge.
  tooWide.slop = {0, 0};
  const FrameCase cases[] = {
      {"default", CWindowState(), {0, 0, 1000, 800}, {}, {2, 2, 998, 798}},
      {"default with a title bar", CWindowState(), {0, 0, 1000, 800}, {0, -24, 0, 0}, {2, 26, 998, 798}},
      {"size zero", oneByOne, {0, 0, 1000, 800}, {-1, -24, 1, 1}, {3, 26, 4, 27}},
      {"half across, a third down", centredAcross, {0, 0, 1000, 800}, {}, {300, 231, 700, 331}},
      {"wider than the area", tooWide, {0, 0, 1000, 800}, {}, {-100, 0, 1100, 100}},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(ComputeFrame(c.state, c.usable, c.insets), c.content) << c.name;
  }
}

// The placement rule worked from its description: the area inset by the slop, outer sizes as a share of the area,
// offsets as a share of the free space, both rounded half away from zero, and the content inside the frame insets.
CRectL PlacedContent(const CWindowState& state, const CRectL& usable, const CRectL& insets) {
  // Handles one direction and returns where the outer frame starts and how long the content is.
  // The same rule serves both across and down.
  const auto axis = [](std::int64_t size, std::int64_t position, std::int64_t from, std::int64_t to,
                       std::int64_t border) {
    std::int64_t outer;
    std::int64_t content;
    // A negative size is a percentage of the area and describes the outer frame, so the border
    // comes off to get the content. Example: -50 of 796 is 398 outside, and with a border of 24
    // the content is 374.
    if (size < 0) {
      outer =
          static_cast<std::int64_t>(std::round(static_cast<double>(to - from) * (-static_cast<double>(size) / 100.0)));
      content = outer - border;
    } else {
      // A size of zero or more describes the content, with zero raised to 1, and the border is
      // added on the outside.
      content = size == 0 ? 1 : size;
      outer = content + border;
    }
    // The free space is measured against the outer size and may be negative, in which case the
    // offset moves the frame before the start of the area. A position of zero or more is taken as
    // it is, with no check that the frame still fits.
    const std::int64_t offset =
        position < 0 ? static_cast<std::int64_t>(
                           std::round(-static_cast<double>(position) / 100.0 * static_cast<double>(to - outer - from)))
                     : position;
    return std::pair{from + offset, content};
  };
  // The slop comes off both ends, so an extent shrinks by twice its value: 1000 with a slop of 2
  // leaves 996.
  const auto [x, width] = axis(state.size.x, state.position.x, usable.left + state.slop.x, usable.right - state.slop.x,
                               insets.right - insets.left);
  const auto [y, height] = axis(state.size.y, state.position.y, usable.top + state.slop.y, usable.bottom - state.slop.y,
                                insets.bottom - insets.top);
  // The left and top insets are zero or negative, so subtracting them moves inward from the frame
  // to the content: 2 - (-24) = 26.
  const std::int64_t left = x - insets.left;
  const std::int64_t top = y - insets.top;
  return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(left + width),
          static_cast<std::int32_t>(top + height)};
}

TEST(WindowStateFrame, AgreesWithTheRuleOnRandomAndBorderlineRecords) {
  // A fixed seed gives the same records on each run, so the record number in a failure message is
  // enough to find the case again.
  std::mt19937 random(7144);
  const auto any = [&](std::int32_t from, std::int32_t to) {
    // Both ends are included, hence the + 1: any(0, 10) can pick each of the eleven sizes. The
    // standard fixes the generator's output but not that of its distributions, so a plain
    // remainder keeps the records equal across libraries.
    return from + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(to - from + 1));
  };
  // Sizes and positions that land on halves: 1/2 of odd extents, 1/8, 3/8 of extents that are multiples of 4.
  const std::int32_t sizes[] = {-100, -50, -25, -75, -1, -150, 0, 1, 7, 400, 1500};
  const std::int32_t positions[] = {-100, -50, -25, -33, -1, -200, 0, 3, 900};
  for (int i = 0; i < 20000; ++i) {
    CWindowState state;
    // Even records draw on the two tables, where rounding and special values meet; odd ones use
    // free values over a wide range.
    const bool borderline = i % 2 == 0;
    state.size = borderline ? CPointL{sizes[any(0, 10)], sizes[any(0, 10)]} : CPointL{any(-300, 2000), any(-300, 2000)};
    state.position =
        borderline ? CPointL{positions[any(0, 8)], positions[any(0, 8)]} : CPointL{any(-300, 1000), any(-300, 1000)};
    // A negative slop is drawn too, which makes the area larger instead of smaller.
    state.slop = {static_cast<std::int16_t>(any(-5, 40)), static_cast<std::int16_t>(any(-5, 40))};
    // Only the random origin matters here. The area below adds the extents to it, so right and
    // bottom are never less than left and top, though an extent may be 0.
    const CRectL usable{any(-3000, 3000), any(-2000, 2000), 0, 0};
    const CRectL area{usable.left, usable.top, usable.left + any(0, 4001), usable.top + any(0, 3001)};
    const CRectL insets{-any(0, 12), -any(0, 40), any(0, 12), any(0, 9)};
    // Stops at the first mismatch, since one wrong rule could otherwise print thousands of
    // failures.
    ASSERT_EQ(ComputeFrame(state, area, insets), PlacedContent(state, area, insets))
        << "record " << i << ": size " << state.size.x << "," << state.size.y << " position " << state.position.x << ","
        << state.position.y << " slop " << state.slop.x << "," << state.slop.y;
  }
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

TEST_F(WindowLifecycle, AMovableDialogOfFixedSizeTakesOnlyThePositionOfItsSavedRectangle) {
  CWindowState state(kWinState_Normal, CRectL{100, 124, 900, 724});
  // The saved rectangle is 800 x 600, but the dialog lacks kWin_CanSize, so its size comes from
  // here: 100 + 300 = 400 and 124 + 200 = 324.
  state.size = {300, 200};
  auto dialog = MakeWindow(kWin_Dialog, kWin_CanMove, state);
  dialog->CExecutable::Open();
  CRectL content;
  dialog->GetContentRect(content);
  EXPECT_EQ(content, (CRectL{100, 124, 400, 324}));
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

// The remembered frame lives for the process, and this is the only test that zooms: its first zoom is the
// process's first.
TEST_F(WindowLifecycle, ZoomTogglesBetweenTheUsableAreaAndTheFrameBeforeStartingFromTheCentredEightyPercent) {
  auto window = MakeWindow(kWin_Document, kWin_CanMove | kWin_CanSize | kWin_CanZoom);
  window->CExecutable::Open();
  // The frame already fills the area, so zooming to the area would change nothing. The first zoom
  // goes to 80% instead: 800 x 640, centred with (1000 - 800) / 2 = 100 and (800 - 640) / 2 = 80.
  window->SetFrameRect({0, 0, 1000, 800});
  window->Zoom();
  CRectL frame;
  window->GetWindowFrame(frame);
  EXPECT_EQ(frame, (CRectL{100, 80, 900, 720})) << "a frame as large as the area shrinks on the first zoom";
  window->Restore();

  // Now the frame differs from the area, so Zoom has a place to remember and Restore one to return
  // to.
  window->SetFrameRect({100, 76, 400, 300});
  window->Zoom();
  window->GetWindowFrame(frame);
  EXPECT_EQ(frame, (CRectL{0, 0, 1000, 800}));
  EXPECT_TRUE(window->IsZoomed());
  window->Restore();
  window->GetWindowFrame(frame);
  EXPECT_EQ(frame, (CRectL{100, 76, 400, 300}));
  EXPECT_FALSE(window->IsZoomed());
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

// Every kind with no features and with most of them: the platform class, its style, layer and the state bits.
TEST_F(WindowLifecycle, EveryKindChoosesItsClassStyleLayerAndStateBits) {
  // Asks for far more than some kinds accept, so the second half of the table shows which features
  // a kind turns down.
  constexpr std::uint32_t kMost = kWin_CanClose | kWin_CanMove | kWin_CanSize | kWin_CanZoom | kWin_CanCollapse |
                                  kWin_DisableOwner | kWin_DropFiles;
  struct Case {
    std::int32_t kind;
    std::uint32_t features;
    std::uint32_t state;
    bool panel, titled, closable, minimisable, resizable, utility, shadow, opaque, floating;
    std::int32_t level;
    bool worksWhenModal;
  };
  // State bits and platform style need not agree. With these features kind 7 has the same bits as
  // kind 1, 0x4004ce0, yet its platform window is neither titled, closable, minimisable nor
  // resizable. Kinds 5 and 6 gain just 0x4000000, and kinds 2 and 3 are never closable or
  // resizable in their style.
  const Case cases[] = {
      {1, 0, 0x840, false, true, false, true, false, false, true, true, false, 0, false},
      {2, 0, 0x4002, true, false, false, false, false, false, true, true, false, 0, false},
      {3, 0, 0x4002, true, false, false, false, false, false, true, true, false, 0, false},
      {4, 0, 0x844, true, true, false, true, false, true, true, true, true, 3, false},
      {5, 0, 0x4, false, false, false, false, false, false, false, true, false, 0, false},
      {6, 0, 0x1, true, false, false, false, false, false, true, true, true, 25, true},
      {7, 0, 0x0, false, false, false, false, false, false, false, true, false, 0, false},
      {9, 0, 0x20000000, true, false, false, false, false, false, false, false, true, 3, false},
      {10, 0, 0x0, false, false, false, false, false, false, true, true, false, 0, false},
      {11, 0, 0x848, true, true, false, true, false, true, true, true, true, 3, false},
      {13, 0, 0x20000000, true, false, false, false, false, false, false, false, true, 3, false},
      {14, 0, 0x0, false, false, false, false, false, false, true, true, false, 0, false},
      {15, 0, 0x0, false, false, false, false, false, false, false, true, false, 0, false},
      {1, kMost, 0x4004ce0, false, true, true, true, true, false, true, true, false, 0, false},
      {2, kMost, 0x4004042, true, true, false, false, false, false, true, true, false, 0, false},
      {3, kMost, 0x40040c2, true, true, false, false, false, false, true, true, false, 0, false},
      {4, kMost, 0x4004ce4, true, true, true, true, true, true, true, true, true, 3, false},
      {5, kMost, 0x4000004, false, false, false, false, false, false, false, true, false, 0, false},
      {6, kMost, 0x4000001, true, false, false, false, false, false, true, true, true, 25, true},
      {7, kMost, 0x4004ce0, false, false, false, false, false, false, false, true, false, 0, false},
      {9, kMost, 0x24004ce0, true, false, false, false, false, false, false, false, true, 3, false},
      {10, kMost, 0x4004ce0, false, false, false, false, false, false, true, true, false, 0, false},
      {11, kMost, 0x4004ce8, true, true, true, true, true, true, true, true, true, 3, false},
      {12, kMost, 0x4004ce0, false, true, true, true, true, false, true, true, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " features " << c.features);
    auto window = MakeWindow(c.kind, c.features | kWin_OpenHidden);
    window->CExecutable::Open();
    ASSERT_NE(window->GetNSWindow(), nullptr);
    // These references are good only until the Close at the end of the loop body, which takes the
    // platform window away.
    const CocoaWindow& native = *window->GetNSWindow();
    const CocoaWindow::Style& style = native.GetStyle();
    EXPECT_EQ(window->GetWindowStateBits().Get(), c.state);
    EXPECT_EQ(native.IsPanel(), c.panel);
    EXPECT_EQ(style.titled, c.titled);
    EXPECT_EQ(style.closable, c.closable);
    EXPECT_EQ(style.miniaturizable, c.minimisable);
    EXPECT_EQ(style.resizable, c.resizable);
    EXPECT_EQ(style.utility, c.utility);
    EXPECT_EQ(style.shadow, c.shadow);
    EXPECT_EQ(style.opaque, c.opaque);
    EXPECT_EQ(native.IsFloatingPanel(), c.floating);
    EXPECT_EQ(native.GetLevel(), c.level);
    EXPECT_EQ(native.WorksWhenModal(), c.worksWhenModal);
    // Holds for all rows, palettes included: their hiding comes from the window's own Suspend and
    // not from the platform.
    EXPECT_FALSE(native.HidesOnDeactivate());
    window->CExecutable::Close();
  }
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

TEST_F(WindowLifecycle, TheTitleIsShownLocalisedAndATitleSetBeforeCreateIsNotPickedUp) {
  auto window = MakeWindow(kWin_Document, kWin_CanClose);
  // There is no platform window yet to hold the title, and the text is not kept for later, so the
  // title is still empty after Open.
  window->SetTitle("early");
  EXPECT_EQ(window->GetTitle(), "") << "no platform window, no title";
  window->CExecutable::Open();
  EXPECT_EQ(window->GetTitle(), "");
  // The part up to the equals sign is the key of the string; what follows it is the text shown.
  window->SetTitle("$$$/Tests/Window/Title=Shown Title");
  EXPECT_EQ(window->GetTitle(), "Shown Title");
}

TEST_F(WindowLifecycle, AWindowStartsHiddenAndDisabledAndItsSettersKeepTheirPairedBits) {
  auto window = MakeWindow(kWin_Document, 0);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(window->IsEnabled());
  // A window starts with this minimum without being told.
  EXPECT_EQ(window->GetMinimumSize(), (CPointL{16, 16}));
  // One call changes both the feature word and the answer of AcceptsDrops, and both have to move
  // together in either direction.
  window->SetAcceptsDrops(true);
  EXPECT_TRUE(window->GetFeatures().Has(kWin_DropFiles));
  EXPECT_TRUE(window->AcceptsDrops());
  window->SetAcceptsDrops(false);
  EXPECT_FALSE(window->GetFeatures().Has(kWin_DropFiles));
  window->SetModal(true);
  // 0x4002 is the same pair that a dialog without features gets on opening. Clearing must drop
  // both bits, since one left over would make the word nonzero below.
  EXPECT_EQ(window->GetWindowStateBits().Get(), 0x4002u) << "modal and disables owner together";
  window->SetModal(false);
  EXPECT_EQ(window->GetWindowStateBits().Get(), 0u);
}

TEST_F(WindowLifecycle, SuspendDeactivatesTheActiveWindowAndResumeActivatesItAgain) {
  auto window = MakeWindow(kWin_Document, 0);
  window->CExecutable::Open();
  // Needed first: if the window were not active here, the check after Suspend would pass without
  // proving anything.
  ASSERT_TRUE(window->IsViewActive());
  window->Suspend();
  EXPECT_FALSE(window->IsViewActive());
  EXPECT_TRUE(Screen(*window).IsVisible()) << "only floating windows hide";
  window->Resume(true);
  EXPECT_TRUE(window->IsViewActive());
}

TEST_F(WindowLifecycle, AModalDialogOfAFrameworkWindowIsItsChildWhileShown) {
  auto document = MakeWindow(kWin_Document, 0);
  document->CExecutable::Open();
  // Declared after the document that is its supervisor, so it is destroyed before it.
  CWindow dialog(document.get(), kWin_Dialog, kWin_CanMove, CWindowState(), 0, false);
  dialog.CExecutable::Open();
  EXPECT_EQ(dialog.GetParentWindow(), document.get());
  // The link exists twice, between the framework windows and between their platform windows, and
  // both must name the same parent.
  EXPECT_EQ(dialog.GetNSWindow()->GetParentWindow(), document->GetNSWindow());
  EXPECT_FALSE(document->GetNSWindow()->CanBecomeKeyWindow()) << "a window with a child is never key";
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 1u);
  // Hiding alone has to undo what showing did, the platform link and the modal level, while the
  // platform window itself remains.
  dialog.Hide();
  EXPECT_EQ(dialog.GetNSWindow()->GetParentWindow(), nullptr);
  EXPECT_FALSE(document->GetNSWindow()->HasChildWindows());
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 0u);
  dialog.CExecutable::Close();
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

TEST_F(WindowLifecycle, FrontAndActiveFollowTheLayersAndTheModalLevel) {
  auto back = MakeWindow(kWin_Document, 0);
  auto front = MakeWindow(kWin_Document, 0);
  auto palette = MakeWindow(kWin_Palette, 0);
  back->CExecutable::Open();
  front->CExecutable::Open();
  palette->CExecutable::Open();
  // The argument decides whether windows other than documents are considered: false still finds
  // the document while a dialog is up, and true finds the dialog.
  EXPECT_EQ(CWindow::GetFrontWindow(false), front.get()) << "documents only: the palette floats above them";
  EXPECT_FALSE(back->IsFrontWindow());
  EXPECT_TRUE(front->IsFrontWindow());
  // Palette and document are both in front and both active, so these answers hold within a layer
  // and not for the whole screen.
  EXPECT_TRUE(palette->IsFrontWindow());
  EXPECT_FALSE(back->IsActiveWindow());
  EXPECT_TRUE(front->IsActiveWindow());
  EXPECT_TRUE(palette->IsActiveWindow());

  auto popup = MakeWindow(kWin_Popup, 0);
  popup->CExecutable::Open();
  EXPECT_TRUE(popup->IsFrontWindow());
  EXPECT_EQ(CWindow::GetFrontWindow(true), front.get()) << "pop-ups are passed over";
  popup->CExecutable::Close();
  palette->CExecutable::Close();  // it would float above the dialog, which then is not in front

  auto dialog = MakeWindow(kWin_Dialog, kWin_CanMove);
  dialog->CExecutable::Open();
  EXPECT_EQ(CWindow::GetFrontWindow(true), dialog.get());
  EXPECT_EQ(CWindow::GetFrontWindow(false), front.get());
  EXPECT_TRUE(dialog->IsFrontWindow());
  EXPECT_FALSE(front->IsFrontWindow()) << "no other window is in front while the desktop is modal";
  EXPECT_TRUE(dialog->IsActiveWindow());
  EXPECT_FALSE(front->IsActiveWindow());
  dialog->CExecutable::Close();
  // Closing the dialog ends the modal state, and the document is in front again without being
  // selected anew.
  EXPECT_TRUE(front->IsFrontWindow());
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo::testing {
namespace {

TEST_F(WindowLifecycle, AWindowThatFailsWhileOpeningIsClosedAgainAndThePassedOnErrorLeavesNothing) {
  class FailingWindow : public CWindow {
   public:
    FailingWindow() : CWindow(nullptr, kWin_Alert, 0, CWindowState(), 0, false) {}
    // Fails inside Open at a point where the window is already partly set up, which Open then has
    // to undo before passing the error on.
    void DidCreate() override { throw CError("no", false, false); }
  } window;
  // CError is caught here through its base class CException.
  EXPECT_THROW(window.CExecutable::Open(), CException);
  EXPECT_EQ(window.GetNSWindow(), nullptr);
  EXPECT_EQ(window.GetWindowStateBits().Get(), 0u);
  EXPECT_TRUE(twin_.FrontToBack().empty());
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 0u);
}

TEST_F(WindowLifecycle, ASubordinateIsLookedForAmongTheViewsBeforeTheExecutables) {
  const CObjID shared("Tests/Window/Shared");
  auto window = MakeWindow(kWin_Document, 0);
  // Carries the same ID as the pane and is attached before it, so finding the pane shows that
  // views are searched first and not that the older entry wins.
  CWindow child(window.get(), kWin_Document, 0, CWindowState(), shared, false);
  const CObjID onlyChild("Tests/Window/Child");
  // Its ID belongs to no view, which makes the search go on to the executables.
  CWindow other(window.get(), kWin_Document, 0, CWindowState(), onlyChild, false);
  auto* pane = new CPane(window.get(), {0, 0, 10, 10}, 0, 0, 0);
  pane->SetID(shared);
  // The pane is converted to the CMessenger type that the search returns, so that two pointers of
  // the same type are compared.
  EXPECT_EQ(window->FindSubordinate(shared), static_cast<CMessenger*>(pane));
  EXPECT_EQ(window->FindSubordinate(onlyChild), static_cast<CMessenger*>(&other));
}

}  // namespace
}  // namespace Tarvo::testing
