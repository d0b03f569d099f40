/*
 * Checks where a tool tip is placed, how large its text makes it, and how the shared tip display
 * moves tips between pending, shown, hidden and gone. The placement tests call a pure function,
 * once with fixed cases and once against a second statement of the rules on random input. The
 * remaining tests use a window with two panes and turn the event loop, because a delayed tip
 * appears only from there. Current tip, enabled flag and status text belong to CTipDisplay's
 * static interface, so they outlive a single test and the fixture resets the tip state when it
 * ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>

#include "framework/core/process/process.h"
#include "framework/windows/tips/tip_display.h"
#include "framework/windows/tips/tool_tip.h"
#include "framework/windows/user_interface.h"
#include "framework/windows/window_fixture.h"
#include "os/screen/text_layout.h"

namespace Tarvo::testing {
namespace {

TEST(ToolTipPlacement, EachPlacementPutsTheTipBesideTheRectangleAndKeepsItTwoPixelsInsideTheScreen) {
  const CPointL size{50, 20};
  const CRectL screen{0, 0, 1000, 800};
  const CRectL control{100, 100, 200, 120};
  // The origin is the expected top left corner; the size is the same 50 by 20 in each case.
  struct Case {
    std::int32_t placement;
    CRectL rect;
    CPointL origin;
  };
  // Centred under the control, the left edge is 100 + 100 / 2 - 50 / 2 = 125. Placement 0 expects
  // the same as below. At the bottom edge the tip would end at 820, 20 too far, so it goes up by
  // 22 from 800 to 778. At the right edge it would end at 1040, so it goes back by 42 from 990 to
  // 948.
  const Case cases[] = {
      {ToolTip::kPlaceCentred, control, {125, 100}},
      {ToolTip::kPlaceAbove, control, {125, 80}},
      {ToolTip::kPlaceBelow, control, {125, 120}},
      {0, control, {125, 120}},
      {ToolTip::kPlaceLeft, control, {50, 100}},
      {ToolTip::kPlaceRight, control, {200, 100}},
      // Below a control at the bottom edge: pushed up until its bottom is 2 above the screen's.
      {ToolTip::kPlaceBelow, {100, 780, 200, 800}, {125, 778}},
      // Left of a control at the left edge: moved in to 2.
      {ToolTip::kPlaceLeft, {0, 100, 20, 120}, {2, 100}},
      // Right of a control at the right edge: back by the overflow and 2.
      {ToolTip::kPlaceRight, {960, 100, 990, 120}, {948, 100}},
  };
  for (const Case& c : cases) {
    const CRectL frame = ToolTip::PlaceFrame(size, c.rect, c.placement, screen);
    EXPECT_EQ(frame, (CRectL{c.origin.x, c.origin.y, c.origin.x + 50, c.origin.y + 20})) << "placement " << c.placement;
  }
  // The tip starts at the rectangle's right edge, -80. With a screen starting at 0 it would have
  // been moved in to 2, so the value shows that an empty screen turns the clamping off.
  EXPECT_EQ(ToolTip::PlaceFrame(size, {-100, 0, -80, 10}, ToolTip::kPlaceRight, CRectL{}).left, -80)
      << "without a screen nothing is clamped";
}

// The placement rules as the native side states them, with y up from the bottom of the first screen, against the
// placement in this system's y-down coordinates, on seeded random rectangles, sizes and screens; tips taller than
// the screen keep their top in view. Centring may land on a half point, which either neighbour may take.
TEST(ToolTipPlacement, EveryPlacementMatchesTheRuleStatedWithYUpOnRandomRectanglesAndScreens) {
  // Used to flip y on the way in and again on the way out, so it cancels and any whole number
  // would do. PlaceFrame never receives it.
  constexpr double kFirstScreenHeight = 1080;
  // The fixed seed makes a failing case come back on the next run with the same standard library;
  // the distributions may map the same numbers differently in another one.
  std::mt19937 random(8143);
  std::uniform_int_distribution<std::int32_t> coordinate(-400, 1400);
  std::uniform_int_distribution<std::int32_t> extent(1, 300);
  std::uniform_int_distribution<std::int32_t> tipWidth(14, 268);
  std::uniform_int_distribution<std::int32_t> tipHeight(10, 900);
  // The range goes past the values the rules below test for: 0, 3, 6 and 7 match no branch and
  // keep the default, centred below.
  std::uniform_int_distribution<std::int32_t> placement(0, 7);
  const CRectL screens[] = {{0, 0, 1000, 800}, {-200, 100, 600, 700}, {1000, -300, 1400, 200}};
  // One axis kept on the screen, y up for the vertical one: a start before the screen's goes in by 2, then an end
  // beyond it comes back by the overflow and 2.
  const auto keepOn = [](double origin, double size, double screenStart, double screenSize) {
    // The order decides what happens to a tip larger than the screen. With size 900 on a screen
    // from 0 to 800, an origin of -50 first becomes 2, then the end at 902 is pulled back by 102 +
    // 2, giving -102. The end stays 2 inside at 798, and with y up that end is the top.
    if (origin < screenStart) origin = screenStart + 2;
    if (origin + size > screenStart + screenSize) origin -= origin + size - (screenStart + screenSize) + 2;
    return origin;
  };
  for (int i = 0; i < 20000; ++i) {
    const CRectL screen = screens[i % 3];
    const std::int32_t left = coordinate(random);
    const std::int32_t top = coordinate(random);
    // Braced lists are evaluated left to right, so the random draws come in a fixed order.
    // Parentheses would not promise that.
    const CRectL rect{left, top, left + extent(random), top + extent(random)};
    const CPointL size{tipWidth(random), tipHeight(random)};
    const std::int32_t where = placement(random);

    const double x = rect.left, w = rect.Width(), h = rect.Height();
    // With y up, the lower edge of the rectangle is its origin. A bottom of 120 gives y = 960; a
    // tip 20 high below it has oy = 940, and the flip back gives the top 1080 - 940 - 20 = 120.
    const double y = kFirstScreenHeight - rect.bottom;
    const double W = size.x, H = size.y;
    double ox = x + w / 2 - W / 2;
    double oy = y - H;
    if (where == 1) oy = y + h / 2 - H / 2;
    if (where == 2) oy = y + h;
    if (where == 4) ox = x - W, oy = y + h / 2 - H / 2;
    if (where == 5) ox = x + w, oy = y + h / 2 - H / 2;
    const double sy = kFirstScreenHeight - screen.bottom;

    const CRectL frame = ToolTip::PlaceFrame(size, rect, where, screen);
    SCOPED_TRACE(::testing::Message() << "case " << i << " placement " << where << " rect " << rect.left << ","
                                      << rect.top << "," << rect.right << "," << rect.bottom << " size " << size.x
                                      << "x" << size.y);
    ASSERT_EQ(frame.Width(), size.x);
    ASSERT_EQ(frame.Height(), size.y);
    // Both roundings are clamped separately, since a half point may round across the screen's
    // edge. For x = 0, w = 5 and W = 14 the start is -4.5, so -5 and -4 are the candidates; for a
    // whole start both are equal.
    const double lefts[] = {keepOn(std::floor(ox), W, screen.left, screen.Width()),
                            keepOn(std::ceil(ox), W, screen.left, screen.Width())};
    const double tops[] = {kFirstScreenHeight - keepOn(std::floor(oy), H, sy, screen.Height()) - H,
                           kFirstScreenHeight - keepOn(std::ceil(oy), H, sy, screen.Height()) - H};
    // The message names only the first candidate, so the second may differ from it by one.
    ASSERT_TRUE(frame.left == lefts[0] || frame.left == lefts[1]) << frame.left << " for " << lefts[0];
    ASSERT_TRUE(frame.top == tops[0] || frame.top == tops[1]) << frame.top << " for " << tops[0];
  }
}

// The short text fixes the height of one line, measured in the font the test expects the field to
// use. The long text has no spaces to break at, yet must stay within 256 plus the margin and take
// at least two lines.
TEST(ToolTipTextField, ALongTextWrapsAt256AndTheWindowAddsTwelveAcrossAndTwoDown) {
  ToolTipTextField field;
  const std::string shortText = "Radius";
  const std::string longText(120, 'x');
  const auto font = os::screen::Font::FromSystem(os::screen::SystemFont::kToolTips)
                        .WithSize(os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem));
  const os::screen::TextExtent one = os::screen::MeasureText(font, shortText);
  const CPointL shortSize = field.ContentSizeFor(shortText);
  // The measured size is fractional and is rounded up before the margins are added; rounding down
  // could cut off the last glyph.
  EXPECT_EQ(shortSize.x, static_cast<std::int32_t>(std::ceil(one.width)) + 12);
  EXPECT_EQ(shortSize.y, static_cast<std::int32_t>(std::ceil(one.height)) + 2);
  const CPointL longSize = field.ContentSizeFor(longText);
  EXPECT_LE(longSize.x, 256 + 12);
  EXPECT_GE(longSize.y, 2 * static_cast<std::int32_t>(one.height) + 2);
}

// Two panes with one enabled tip each, both with delay 0. The members are initialised before the
// constructor body runs, so the window and panes exist when it opens the window and adds the tips.
class Tips : public WindowTest {
 protected:
  Tips() {
    InstallWindowUserInterface();
    window->CExecutable::Open();
    first->AddTipWithPlacement(CString("First tip"), CTip::kEnabledTip, ToolTip::kPlaceBelow);
    second->AddTip(CString("Second tip"), CTip::kEnabledTip);
    for (CView* view : {static_cast<CView*>(first), static_cast<CView*>(second)}) {
      view->FindTip(CTip::kEnabledTip, CTip::kFallbackTip)->SetDelay(0);
    }
  }
  ~Tips() override {
    // Runs before the members are destroyed, so the display lets go of the current tip while its
    // view still exists. Enabling tips again keeps a test that failed while they were off from
    // affecting the next one.
    CTipDisplay::ShowTip(nullptr);
    CTipDisplay::SetTipsEnabled(true);
  }
  CTip* TipOf(CView* view) { return view->FindTip(CTip::kEnabledTip, CTip::kFallbackTip); }
  static bool TurnUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The deadline is part of the loop's condition, so a tip that never comes ends the wait after
    // three seconds. The condition is then asked again to tell success from a timeout.
    os::EventLoop::Main().RunUntil([&] { return condition() || std::chrono::steady_clock::now() > deadline; });
    return condition();
  }
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  // The panes must stay below window, since their initialisers take its pointer and members are
  // initialised in declaration order.
  CPane* first = new CPane(window.get(), {10, 10, 110, 30}, 0, 0, 0);
  CPane* second = new CPane(window.get(), {10, 50, 110, 70}, 0, 0, 0);
};

TEST_F(Tips, ATipShowsBelowItsViewAfterItsDelayAndTheNextFollowsAtOnce) {
  CTipDisplay::ShowTip(TipOf(first));
  EXPECT_TRUE(CTipDisplay::IsShowPending());
  // Even with delay 0 the call itself shows nothing; the tip is pending until the loop turns.
  EXPECT_TRUE(CTipDisplay::GetTipFrame().IsEmpty());
  ASSERT_TRUE(TurnUntil([] { return CTipDisplay::IsShown(); }));
  CRectL content;
  window->GetContentRect(content);
  const CRectL frame = CTipDisplay::GetTipFrame();
  EXPECT_EQ(frame.top, content.top + 30) << "below the view";
  // The pane starts at 10 and is 100 wide, so its middle is 60 from the content's left edge.
  EXPECT_EQ(frame.left, content.left + 10 + 50 - frame.Width() / 2) << "centred under it";
  ASSERT_EQ(twin_.FrontToBack().front()->Options().style, os::screen::WindowStyle::kToolTip);
  EXPECT_FALSE(twin_.FrontToBack().front()->IsKey());

  // No loop turn comes between this call and the check, so the second tip must be shown inside the
  // call.
  CTipDisplay::ShowTip(TipOf(second));
  EXPECT_TRUE(CTipDisplay::IsShown()) << "a tip right after another shows without its delay";
  EXPECT_EQ(CTipDisplay::GetCurrent(), TipOf(second));

  CTipDisplay::ShowTip(nullptr);
  EXPECT_TRUE(CTipDisplay::GetTipFrame().IsEmpty());
  // The flag is read from the tip about to be shown, not from the one that was there before.
  TipOf(first)->SetQuickFollowUp(false);
  CTipDisplay::ShowTip(TipOf(first));
  EXPECT_TRUE(CTipDisplay::IsShowPending()) << "a tip that refuses the quick follow-up waits for its delay";
}

TEST_F(Tips, AShownTipHidesAfterItsDurationAndStaysCurrent) {
  TipOf(first)->SetDuration(0.5);
  CTipDisplay::ShowTip(TipOf(first));
  ASSERT_TRUE(TurnUntil([] { return CTipDisplay::IsShown(); }));
  // The half second of the duration fits well within TurnUntil's three seconds.
  ASSERT_TRUE(TurnUntil([] { return !CTipDisplay::IsShown(); }));
  EXPECT_TRUE(CTipDisplay::GetTipFrame().IsEmpty());
  EXPECT_EQ(CTipDisplay::GetCurrent(), TipOf(first));
}

TEST_F(Tips, DisablingTipsHidesTheShownOneAndKeepsAnyFromBecomingCurrent) {
  CTipDisplay::ShowTip(TipOf(first));
  ASSERT_TRUE(TurnUntil([] { return CTipDisplay::IsShown(); }));
  CTipDisplay::SetTipsEnabled(false);
  EXPECT_EQ(CTipDisplay::GetCurrent(), nullptr);
  EXPECT_TRUE(CTipDisplay::GetTipFrame().IsEmpty());
  // While tips are disabled the request is dropped, so the tip has to be asked for again after
  // enabling.
  CTipDisplay::ShowTip(TipOf(second));
  EXPECT_EQ(CTipDisplay::GetCurrent(), nullptr);
  CTipDisplay::SetTipsEnabled(true);
  CTipDisplay::ShowTip(TipOf(second));
  EXPECT_EQ(CTipDisplay::GetCurrent(), TipOf(second));
}

TEST_F(Tips, CancellingAPendingTipLeavesNoneCurrentAndDeletingTheShownOneHidesIt) {
  // Without this, a tip shown shortly before, even by an earlier test, could let this one appear
  // at once and leave nothing pending to cancel.
  TipOf(first)->SetQuickFollowUp(false);
  CTipDisplay::ShowTip(TipOf(first));
  ASSERT_TRUE(CTipDisplay::IsShowPending());
  CTipDisplay::Cancel(*TipOf(first));
  EXPECT_EQ(CTipDisplay::GetCurrent(), nullptr);
  CTipDisplay::ShowTip(TipOf(second));
  ASSERT_TRUE(TurnUntil([] { return CTipDisplay::IsShown(); }));
  second->DeleteTips();
  EXPECT_EQ(CTipDisplay::GetCurrent(), nullptr);
  EXPECT_TRUE(CTipDisplay::GetTipFrame().IsEmpty());
}

// A process whose status line is a list.
class StatusProcess : public CProcess {
 public:
  // The view is kept as a bare pointer for comparison only.
  void ShowStatusText(const CString& text, void* view) override { lines.push_back({std::string(text.View()), view}); }
  std::vector<std::pair<std::string, void*>> lines;
};

// A pane that supplies its status text when the tip has none.
class StatusPane : public CPane {
 public:
  using CPane::CPane;
  void ProvideStatusText(const CTip&, CString& text) override { text = CString("Drag to move the centre"); }
};

TEST_F(Tips, TheStatusLineGetsATipOnceAndIsClearedWhenItGoes) {
  // The process is not handed to anything: constructing it is enough for the display to send it
  // the status text.
  StatusProcess process;
  auto* status = new StatusPane(window.get(), {10, 90, 110, 110}, 0, 0, 0);
  // The empty text makes the display ask the pane through ProvideStatusText.
  status->AddTip(CString(), CTip::kEnabledStatus);
  first->AddTip(CString("Angle in degrees"), CTip::kEnabledStatus);
  CTip* own = status->FindTip(CTip::kEnabledStatus, CTip::kFallbackStatus);
  CTip* given = first->FindTip(CTip::kEnabledStatus, CTip::kFallbackStatus);
  CTipDisplay::PostStatusText(given);
  CTipDisplay::PostStatusText(given);
  CTipDisplay::PostStatusText(own);
  CTipDisplay::ClearStatusText();
  CTipDisplay::ClearStatusText();
  CTipDisplay::PostStatusText(own);
  status->DeleteTips();
  using Line = std::pair<std::string, void*>;
  // Seven calls give five lines. The repeated post of the same tip and the second clear add
  // nothing, a different tip replaces the text without a clear between, and deleting the tips of
  // the current status clears the line.
  EXPECT_EQ(process.lines, (std::vector<Line>{{"Angle in degrees", first},
                                              {"Drag to move the centre", status},
                                              {"", nullptr},
                                              {"Drag to move the centre", status},
                                              {"", nullptr}}));
}

}  // namespace
}  // namespace Tarvo::testing
