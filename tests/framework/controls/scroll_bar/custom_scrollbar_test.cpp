#include "framework/controls/scroll_bar/custom_scrollbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../sliders/slider_recorder.h"
#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/native/scroll_bar.h"
#include "input_fixture.h"
#include "os/clock.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;
using testing::Sent;
using testing::ValueRecorder;

constexpr CObjID kBarId{77};

struct Parts {
  CRectL track;
  CRectL thumb;
  CRectL start;
  CRectL end;
};

Parts PartsOf(const CCustomScrollbar& bar) {
  Parts parts;
  bar.GetPartRects(&parts.track, &parts.thumb, &parts.start, &parts.end);
  return parts;
}

class ScrollbarTest : public ::testing::Test {
 protected:
  ScrollbarTest() { testing::Process(); }
  // A bar at (10, 10) of the recorder, which lies at the root's origin.
  CCustomScrollbar* Make(std::int32_t style, std::int32_t width, std::int32_t height, double value, double minimum,
                         double maximum, double page, std::int32_t orientation = 0) {
    return new CCustomScrollbar(&recorder_, {10, 10, 10 + width, 10 + height}, 0, 0, kBarId, style, orientation, value,
                                minimum, maximum, page, true);
  }

  ImageContext root_{200, 140};
  ValueRecorder recorder_{&root_, {0, 0, 200, 140}};
};

// The worked geometry: arrows of 18, 14 or 10 pixels, a thumb of the page's share of the track (at least 18, 15
// or 8 pixels), placed by the value's fraction of the rest of the track, rounded half away from zero.
TEST_F(ScrollbarTest, PartsFollowTheStyleLengthsAndTheValueShare) {
  struct Case {
    std::int32_t style, width, height;
    double value, minimum, maximum, page;
    std::int32_t thumbStart, thumbEnd, trackStart, trackEnd;
  };
  const Case cases[] = {
      // Style 1, vertical 15 x 100: track 18..82 (64), page 0 gives the minimum thumb of 18 and 46 to travel.
      {1, 15, 100, 50, 0, 100, 0, 41, 59, 18, 82},
      {1, 15, 100, 25, 0, 100, 0, 30, 48, 18, 82},      // 11.5 rounds away to 12
      {1, 15, 100, 0, 0, 100, 100, 18, 50, 18, 82},     // a page equal to the range: half the track
      {1, 15, 100, 100, 0, 100, 100, 50, 82, 18, 82},   // ... at the far end
      {1, 15, 100, 100, 0, 100, 1000, 24, 82, 18, 82},  // 1000 / 1100 of 64 is 58
      {1, 15, 100, -30, 0, 100, 0, 18, 36, 18, 82},     // below the minimum: at the track start
      {1, 15, 100, 130, 0, 100, 0, 64, 82, 18, 82},     // above the maximum: at the track end
      // A track shorter than the minimum thumb: the minimum wins and the thumb reaches past the track.
      {1, 15, 40, 50, 0, 100, 0, 11, 29, 18, 22},
      // Style 2, horizontal 100 x 15: arrows of 14, track 14..86 (72), thumb 15, 57 to travel.
      {2, 100, 15, 25, 0, 100, 0, 28, 43, 14, 86},
      {2, 100, 15, 15, 10, 20, 0, 43, 58, 14, 86},  // 28.5 rounds away to 29
      // Style 3, vertical 11 x 64: arrows of 10, track 10..54 (44), thumb 8, 36 to travel.
      {3, 11, 64, 5, 0, 10, 0, 28, 36, 10, 54},
      {3, 11, 64, 5, 0, 10, 10, 21, 43, 10, 54},  // half of 44 is 22, 22 to travel, half of it is 11
      // Style 0 draws with the lengths of style 1.
      {0, 100, 15, 0, 0, 100, 0, 18, 36, 18, 82},
  };
  for (const Case& c : cases) {
    CCustomScrollbar* bar = Make(c.style, c.width, c.height, c.value, c.minimum, c.maximum, c.page);
    const Parts parts = PartsOf(*bar);
    const bool vertical = c.height > c.width;
    EXPECT_EQ(bar->IsVertical(), vertical);
    const std::int32_t across = vertical ? c.width : c.height;
    const std::int32_t length = vertical ? c.height : c.width;
    const std::int32_t arrow = c.trackStart;
    const auto span = [&](std::int32_t from, std::int32_t to) {
      return vertical ? CRectL{0, from, across, to} : CRectL{from, 0, to, across};
    };
    EXPECT_EQ(parts.thumb, span(c.thumbStart, c.thumbEnd)) << "style " << c.style << " value " << c.value;
    // The bar keeps its value inside the range, so the geometry's own pinning is asked with the value as given.
    CRectL thumb;
    bar->ComputeParts(c.value, c.minimum, c.maximum, c.page, nullptr, &thumb, nullptr, nullptr);
    EXPECT_EQ(thumb, span(c.thumbStart, c.thumbEnd)) << "style " << c.style << " value " << c.value << " as given";
    EXPECT_EQ(parts.track, span(c.trackStart, c.trackEnd)) << "style " << c.style;
    EXPECT_EQ(parts.start, span(0, arrow));
    EXPECT_EQ(parts.end, span(length - arrow, length));
    delete bar;
  }
}

TEST_F(ScrollbarTest, HitTestingFindsEachPartWithInclusiveStartsAndExclusiveEnds) {
  // Style 1, vertical, thumb 41..59 of the track 18..82.
  CCustomScrollbar* bar = Make(1, 15, 100, 50, 0, 100, 0);
  const struct {
    CPointL point;
    std::int32_t part;
  } hits[] = {
      {{7, 0}, kScrollbarPart_StartArrow},  {{14, 17}, kScrollbarPart_StartArrow}, {{0, 18}, kScrollbarPart_PageBefore},
      {{7, 40}, kScrollbarPart_PageBefore}, {{7, 41}, kScrollbarPart_Thumb},       {{7, 58}, kScrollbarPart_Thumb},
      {{7, 59}, kScrollbarPart_PageAfter},  {{7, 81}, kScrollbarPart_PageAfter},   {{7, 82}, kScrollbarPart_EndArrow},
      {{7, 99}, kScrollbarPart_EndArrow},   {{15, 50}, kScrollbarPart_None},       {{7, 100}, kScrollbarPart_None},
      {{-1, 50}, kScrollbarPart_None},
  };
  for (const auto& hit : hits) {
    EXPECT_EQ(bar->HitTestPart(hit.point), hit.part) << hit.point.x << "," << hit.point.y;
  }
  // The page areas of the invalidation and the drawing reach to the thumb's centre, 50.
  EXPECT_EQ(bar->GetPartRect(kScrollbarPart_PageBefore, true), (CRectL{0, 18, 15, 50}));
  EXPECT_EQ(bar->GetPartRect(kScrollbarPart_PageAfter, true), (CRectL{0, 50, 15, 82}));
  EXPECT_EQ(bar->GetPartRect(kScrollbarPart_PageAfter, false), (CRectL{0, 59, 15, 82}));
  EXPECT_EQ(bar->GetPartRect(9, false), CRectL{});
}

TEST_F(ScrollbarTest, ABarWithoutRangeIsAllTrackAndIgnoresClicksAndHover) {
  CCustomScrollbar* bar = Make(1, 15, 100, 5, 5, 5, 0);
  const Parts parts = PartsOf(*bar);
  EXPECT_EQ(parts.track, (CRectL{0, 0, 15, 100}));
  EXPECT_TRUE(parts.thumb.IsEmpty());
  EXPECT_TRUE(parts.start.IsEmpty());
  EXPECT_TRUE(parts.end.IsEmpty());
  EXPECT_EQ(bar->HitTestPart({7, 50}), kScrollbarPart_Track);
  EXPECT_TRUE(bar->GetPartRect(kScrollbarPart_PageBefore, true).IsEmpty());
  EXPECT_EQ(bar->MakeTracker(CMouseClick({7, 95}, CKeyboardMod(), 1, CObjID{}, CObjID{})), nullptr);
  bar->MouseMovedWithin(CMouseEvent({7, 50}, CKeyboardMod(), 1));
  EXPECT_EQ(bar->GetHotPart(), kScrollbarPart_None);
  EXPECT_EQ(bar->ThumbOffsetForValue(5), 0);
  EXPECT_EQ(bar->ValueForThumbOffset(30), 5);
}

TEST_F(ScrollbarTest, ThumbOffsetsMapToWholeValuesPinnedToTheRange) {
  // Style 1, vertical 15 x 100 over 10..110: 46 pixels of travel.
  CCustomScrollbar* bar = Make(1, 15, 100, 60, 10, 110, 0);
  EXPECT_EQ(bar->ThumbOffsetForValue(60), 23);
  EXPECT_EQ(bar->ThumbOffsetForValue(110), 46);
  EXPECT_EQ(bar->ValueForThumbOffset(0), 10);
  EXPECT_EQ(bar->ValueForThumbOffset(10), 32);  // 10 + 100 x 10 / 46 = 31.74
  EXPECT_EQ(bar->ValueForThumbOffset(23), 60);
  EXPECT_EQ(bar->ValueForThumbOffset(-8), 10);
  EXPECT_EQ(bar->ValueForThumbOffset(70), 110);
  CCustomScrollbar fractional(&recorder_, {40, 10, 55, 110}, 0, 0, CObjID{}, 1, 0, 60, 10, 110, 0, false);
  EXPECT_NEAR(fractional.ValueForThumbOffset(10), 10 + 1000.0 / 46, 1e-9);
}

TEST_F(ScrollbarTest, ProgramChangesSendNothingButANotifiedChangeIsCommitted) {
  CCustomScrollbar* bar = Make(2, 100, 15, 20, 0, 100, 10);
  bar->SetValues(30, 0, 200, 20);
  bar->SetValueAndParts(500, 0, 0, true);
  EXPECT_EQ(bar->GetValue(), 200);
  bar->SetValueAndParts(-4, 0, 0, true);
  EXPECT_EQ(bar->GetValue(), 0);
  bar->SetPage(40);
  EXPECT_EQ(bar->GetPage(), 40);
  EXPECT_TRUE(recorder_.sent.empty());
  bar->SetValueAndNotify(12, false);
  ASSERT_EQ(recorder_.sent.size(), 1u);
  EXPECT_EQ(recorder_.sent[0].phase, 2);
  EXPECT_EQ(recorder_.sent[0].value, 12);
  EXPECT_EQ(recorder_.sent[0].what, static_cast<std::uint32_t>(kBarId));
}

TEST_F(ScrollbarTest, HoverMarksThePartUnderThePointerUntilItLeaves) {
  CCustomScrollbar* bar = Make(1, 15, 100, 50, 0, 100, 0);
  root_.DrawPending();
  bar->MouseMovedWithin(CMouseEvent({7.6, 45.9}, CKeyboardMod(), 1));
  EXPECT_EQ(bar->GetHotPart(), kScrollbarPart_Thumb);
  EXPECT_FALSE(root_.Pending().IsEmpty()) << "a new hot part is drawn";
  bar->ContextMouseMovedWithin(CMouseEvent({7, 90}, CKeyboardMod(), 1));
  EXPECT_EQ(bar->GetHotPart(), kScrollbarPart_EndArrow);
  bar->MouseExited();
  EXPECT_EQ(bar->GetHotPart(), kScrollbarPart_None);
}

// Through the window's routing and the tracking service; idle calls come with chosen times.
class ScrollbarInput : public ::testing::Test {
 protected:
  ScrollbarInput() {
    // A vertical style 1 bar at (20, 20) over 0..100 at 50: start arrow 20..38, thumb 61..79, end arrow 102..120.
    bar = new CCustomScrollbar(&recorder, {20, 20, 35, 120}, 0, 0, kBarId, 1, 0, 50, 0, 100, 0, true);
  }
  std::shared_ptr<CScrollbarTracker> Tracker() {
    return std::dynamic_pointer_cast<CScrollbarTracker>(GetCurrentTracker());
  }
  // Idle calls every 0.03 s from the press, for the given numbers of ticks.
  void Tick(int from, int to) {
    for (int tick = from; tick <= to; ++tick) {
      if (auto tracker = Tracker()) tracker->DoIdle(pressTime + 0.03 * tick);
    }
  }
  std::vector<double> Values() const {
    std::vector<double> values;
    for (const Sent& sent : recorder.sent) {
      if (sent.phase == 7) values.push_back(sent.value);
    }
    return values;
  }

  testing::InputRig rig;
  ValueRecorder recorder{&rig.root, {0, 0, 300, 200}};
  CCustomScrollbar* bar = nullptr;
  double pressTime = 0;
};

TEST_F(ScrollbarInput, AHeldArrowStepsAtThePressThenAfterAThirdOfASecondThenEverHalvingDelays) {
  pressTime = rig.Now();
  rig.Press(27, 110);
  rig.Deliver();
  ASSERT_NE(Tracker(), nullptr);
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_EndArrow);
  ASSERT_EQ(recorder.sent.size(), 2u);
  EXPECT_EQ(recorder.sent[0], (Sent{6, 50, 50, 50}));
  EXPECT_EQ(recorder.sent[1], (Sent{7, 51, 50, 50}));
  // Repeats are due 0.333, 0.1665, 0.08325 and 0.041625 s after each other; ticks 12 (0.36 s), 18, 21 and 23 are
  // the first at or after each, and from then on every tick is due.
  std::vector<double> expected{51};
  for (int tick = 1; tick <= 30; ++tick) {
    Tick(tick, tick);
    const bool due = tick == 12 || tick == 18 || tick == 21 || tick >= 23;
    if (due) expected.push_back(expected.back() + 1);
    ASSERT_EQ(Values(), expected) << "after tick " << tick;
  }
  EXPECT_EQ(Tracker()->GetRepeatDelay(), CScrollbarTracker::kMinimumDelay);
  rig.Release(27, 110);
  rig.Deliver();
  EXPECT_EQ(Tracker(), nullptr);
  ASSERT_GE(recorder.sent.size(), 2u);
  EXPECT_EQ(recorder.sent[recorder.sent.size() - 2], (Sent{2, 62, 50, 50}));
  EXPECT_EQ(recorder.sent.back(), (Sent{8, 62, 50, 50}));
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_None);
}

// The trackers' idle tick alone, as its timer runs it, repeats an arrow held while the pointer stands still after
// a small move on it, which leaves that move as the held event; the events carry time stamps of the real clock here,
// as the window system's do.
TEST_F(ScrollbarInput, TheIdleTickRepeatsAHeldArrowWhileThePointerStandsStill) {
  rig.Screen().SetClock([] { return CSystemTime::Now().Seconds(); });
  rig.Press(27, 110);
  rig.Deliver();
  rig.Drag(28, 111);
  rig.Deliver();
  ASSERT_NE(Tracker(), nullptr);
  EXPECT_EQ(bar->GetValue(), 51);
  const double deadline = CSystemTime::Now().Seconds() + 2;
  while (bar->GetValue() < 53 && CSystemTime::Now().Seconds() < deadline) {
    RunTrackerIdleTick();
    os::Delay(0.01);
  }
  EXPECT_EQ(bar->GetValue(), 53) << "two repeats after the step at the press";
  rig.Release(27, 110);
  rig.Deliver();
  EXPECT_EQ(Tracker(), nullptr);
  EXPECT_EQ(recorder.sent.back().phase, 8);
}

TEST_F(ScrollbarInput, LeavingTheArrowStopsTheRepeatAndComingBackResumesIt) {
  pressTime = rig.Now();
  rig.Press(27, 25);
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 49);
  rig.Drag(27, 50);
  rig.Deliver();
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_None);
  Tick(1, 20);
  EXPECT_EQ(bar->GetValue(), 49) << "no repeat off the arrow";
  rig.Drag(30, 30);
  rig.Deliver();
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_StartArrow);
  Tick(21, 21);
  EXPECT_EQ(bar->GetValue(), 48);
  rig.Release(30, 30);
  rig.Deliver();
  EXPECT_EQ(recorder.sent.back(), (Sent{8, 48, 50, 50}));
}

TEST_F(ScrollbarInput, AHeldPageAreaStopsWhenTheThumbArrivesUnderThePointer) {
  bar->SetPageIncrement(20);
  pressTime = rig.Now();
  // The page area after the thumb (41..59 in the bar) at 70; each page moves the thumb about 9 pixels.
  rig.Press(27, 90);
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 70);
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_PageAfter) << "the thumb at 50..68 is still above the pointer";
  Tick(1, 60);
  // At 90 the thumb covers 59..77 and lies under the pointer: the page area is no longer pressed.
  EXPECT_EQ(bar->GetValue(), 90);
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_None);
  rig.Release(27, 90);
  rig.Deliver();
  EXPECT_EQ(Values(), (std::vector<double>{70, 90}));
}

TEST_F(ScrollbarInput, ADraggedThumbPinsAtTheEndsAndACancelRestoresTheStart) {
  rig.Press(27, 65);
  rig.Deliver();
  EXPECT_EQ(bar->GetPressedPart(), kScrollbarPart_Thumb);
  rig.Drag(27, 75);  // ten pixels of 46: 50 + 21.7
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 72);
  rig.Drag(27, 160);
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 100);
  rig.Drag(27, 0);
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 0);
  rig.Drag(27, 65);
  rig.Deliver();
  EXPECT_EQ(bar->GetValue(), 50) << "back at the click: the start value";
  rig.Drag(27, 70);
  rig.Deliver();
  const double dragged = bar->GetValue();
  EXPECT_EQ(dragged, 61);
  recorder.sent.clear();
  Tracker()->Cancel();
  EXPECT_EQ(bar->GetValue(), 50);
  EXPECT_EQ(recorder.sent, (std::vector<Sent>{{7, 50, dragged, 50}, {8, 50, 50, 50}}));
}

TEST(ScrollbarLayout, OrientationFollowsTheFrameAndUnsetSizesTheStyle) {
  testing::Process();
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(300, 300);
  const auto build = [&](const char* text) {
    CBuildContext context;
    context.defaultParent = &root;
    context.currentParent = &root;
    return dynamic_cast<CCustomScrollbar*>(BuildFromLayoutText(context, text));
  };
  const struct {
    const char* text;
    std::int32_t width, height;
    bool vertical;
  } cases[] = {
      {"CCustomScrollbar(width: 20, height: 100, scrollbar_style: 1);", 20, 100, true},
      {"CCustomScrollbar(width: 100, height: 20, scrollbar_style: 1);", 100, 20, false},
      {"CCustomScrollbar(width: 30, height: 30, scrollbar_style: 1);", 30, 30, false},
      {"CCustomScrollbar(width: 100, height: 20, slider_orientation: 2, scrollbar_style: 1);", 100, 20, true},
      {"CCustomScrollbar(scrollbar_style: 3, slider_orientation: 2);", 11, 64, true},
      {"CCustomScrollbar(scrollbar_style: 2, slider_orientation: 1);", 64, 15, false},
      {"CCustomScrollbar(scrollbar_style: 2);", 15, 15, false},
  };
  for (const auto& c : cases) {
    CCustomScrollbar* bar = build(c.text);
    ASSERT_NE(bar, nullptr) << c.text;
    EXPECT_EQ(bar->GetFrame().Width(), c.width) << c.text;
    EXPECT_EQ(bar->GetFrame().Height(), c.height) << c.text;
    EXPECT_EQ(bar->IsVertical(), c.vertical) << c.text;
  }
  CCustomScrollbar* bar = build(
      "CCustomScrollbar(view_id: 'Test/Bar', width: 15, height: 90, scrollbar_style: 2, number_value: 140, "
      "slider_minimum: 10, "
      "slider_maximum: 120, scroll_page: 30, scroll_button_increment: 4);");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetStyle(), kScrollbarStyle_Vimlake);
  EXPECT_EQ(bar->GetControlID(), CObjID("Test/Bar"));
  EXPECT_EQ(bar->GetValue(), 120) << "constrained into the range";
  EXPECT_EQ(bar->GetMinimum(), 10);
  EXPECT_EQ(bar->GetPage(), 30);
  EXPECT_EQ(bar->GetButtonIncrement(), 4);
  EXPECT_EQ(bar->GetPageIncrement(), 10);
  EXPECT_TRUE(bar->HasWholeValues());
  EXPECT_EQ(bar->GetMinimumSize(), (CPointL{15, 64}));
}

// The drawn looks are 15, 15 and 11 pixels thick and overlap nothing; the default style and unknown ones take the
// native bar's metrics.
TEST(ScrollbarLayout, StyleMetricsAreTheDrawnLooksOrTheNativeBars) {
  testing::Process();
  const struct {
    std::int32_t style, thickness, overlap;
  } cases[] = {
      {kScrollbarStyle_Default, CScrollBar::GetThickness(), CScrollBar::GetOverlap()},
      {kScrollbarStyle_Outline, 15, 0},
      {kScrollbarStyle_Vimlake, 15, 0},
      {kScrollbarStyle_VimlakeMini, 11, 0},
      {9, CScrollBar::GetThickness(), CScrollBar::GetOverlap()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CCustomScrollbar::GetThickness(c.style), c.thickness) << c.style;
    EXPECT_EQ(CCustomScrollbar::GetOverlap(c.style), c.overlap) << c.style;
    EXPECT_EQ(CScroller::BarThickness(c.style), c.thickness) << c.style;
    EXPECT_EQ(CScroller::BarOverlap(c.style), c.overlap) << c.style;
  }
}

// Flat colours for styles 0 and 1; the look's colours and chevrons for styles 2 and 3 (colours 60, 62 and 63 at
// the lightest level: 0xF2F2F2, 0xCCCCCC and 0x787878).
TEST_F(ScrollbarTest, StylesDrawTheirColours) {
  CCustomScrollbar* flat = Make(1, 15, 100, 50, 0, 100, 0);
  new CCustomScrollbar(&recorder_, {40, 10, 140, 25}, 0, 0, CObjID{}, 2, 0, 25, 0, 100, 0, true);
  flat->SetHotPart(kScrollbarPart_PageAfter, true);
  root_.DrawPending();
  // The flat bar at (10, 10): arrows blue, track yellow, the hot page area from the thumb's centre green, thumb red.
  EXPECT_EQ(root_.Pixel(17, 15), 0x0000FFu);
  EXPECT_EQ(root_.Pixel(17, 105), 0x0000FFu);
  EXPECT_EQ(root_.Pixel(17, 35), 0xFFFF00u);
  EXPECT_EQ(root_.Pixel(17, 55), 0xFF0000u);
  EXPECT_EQ(root_.Pixel(17, 75), 0x00FF00u);
  flat->SetPressedPart(kScrollbarPart_EndArrow, true);
  root_.DrawPending();
  EXPECT_EQ(root_.Pixel(17, 105), 0xFF00FFu);
  // The look's bar at (40, 10), thumb 28..43: background, thumb, and the start chevron's tip at (40 + 7 - 3, 17).
  EXPECT_EQ(root_.Pixel(45, 12), 0xF2F2F2u);
  EXPECT_EQ(root_.Pixel(75, 17), 0xCCCCCCu);
  EXPECT_EQ(root_.Pixel(44, 17), 0x787878u);
  EXPECT_EQ(root_.Pixel(47, 14), 0x787878u) << "the chevron's upper arm ends at (x, y - 3)";
  EXPECT_EQ(root_.Pixel(47, 17), 0xF2F2F2u) << "the chevron is open";
}

// Each arrow's chevron points away from the track: its tip, both arm ends, one pixel on an arm, and the open
// middle, from the arrow rectangle (left L, top T, right R, bottom B) and h half its width or length.
TEST_F(ScrollbarTest, EveryArrowOfTheLookHasItsChevronPointingOutward) {
  new CCustomScrollbar(&recorder_, {40, 10, 140, 25}, 0, 0, CObjID{}, 2, 0, 25, 0, 100, 0, true);
  new CCustomScrollbar(&recorder_, {160, 10, 175, 110}, 0, 0, CObjID{}, 2, 0, 25, 0, 100, 0, true);
  root_.DrawPending();
  struct Chevron {
    const char* arrow;
    CPointL tip, arm1, arm2, onArm, open;
  };
  const Chevron chevrons[] = {
      // Horizontal, arrows 14 long: start (40, 10, 54, 25), x = L + 7, y = T + 7; end (126, 10, 140, 25), x = R - 7.
      {"horizontal start", {44, 17}, {47, 20}, {47, 14}, {45, 18}, {47, 17}},
      {"horizontal end", {133, 17}, {130, 20}, {130, 14}, {132, 16}, {130, 17}},
      // Vertical, 15 wide: start (160, 10, 175, 24), x = L + 7, y = T + 7; end (160, 96, 175, 110), y = B - 7.
      {"vertical start", {167, 14}, {164, 17}, {170, 17}, {166, 15}, {167, 17}},
      {"vertical end", {167, 103}, {164, 100}, {170, 100}, {168, 102}, {167, 100}},
  };
  for (const Chevron& c : chevrons) {
    for (const CPointL ink : {c.tip, c.arm1, c.arm2, c.onArm}) {
      EXPECT_EQ(root_.Pixel(ink.x, ink.y), 0x787878u) << c.arrow << " at " << ink.x << "," << ink.y;
    }
    EXPECT_EQ(root_.Pixel(c.open.x, c.open.y), 0xF2F2F2u) << c.arrow << ": open between the arms";
  }
}

TEST_F(ScrollbarTest, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  for (const std::int32_t style : {0, 1, 2, 3}) {
    CCustomScrollbar* vertical = Make(style, 15, 110, 30, 0, 100, 20);
    CCustomScrollbar* horizontal =
        new CCustomScrollbar(&recorder_, {40, 10, 180, 25}, 0, 0, CObjID{}, style, 0, 70, 0, 100, 10, true);
    vertical->SetParts(kScrollbarPart_PageBefore, kScrollbarPart_StartArrow, true);
    horizontal->SetHotPart(kScrollbarPart_Thumb, true);
    root_.Clear(0xFFFFFF);
    root_.Redraw(true);
    const std::vector<std::uint32_t> full = root_.Pixels();
    for (const CRectL part :
         {CRectL{3, 5, 12, 40}, CRectL{0, 30, 200, 47}, CRectL{50, 0, 70, 140}, CRectL{11, 104, 60, 121}}) {
      root_.Clear(0x123456);
      root_.Redraw(true);
      root_.Clear(0x00FF00);
      root_.InvalidateRegion(CRegion(part));
      root_.DrawPending();
      for (std::int32_t y = part.top; y < part.bottom; ++y) {
        for (std::int32_t x = part.left; x < part.right; ++x) {
          ASSERT_EQ(root_.Pixel(x, y), full[static_cast<std::size_t>(y) * 200 + x])
              << "style " << style << " at " << x << "," << y;
        }
      }
    }
    delete vertical;
    delete horizontal;
  }
}

TEST(ScrollerBars, ScrollersOfTheDrawnStylesGetDrawnBarsThatScrollThePane) {
  testing::Process();
  LinkControlBuilders();
  ImageContext root(300, 200);
  for (const std::int32_t style : {1, 2, 3}) {
    auto* scroller =
        new CScroller(&root, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kXBar | CScroller::kYBar, 0, style, CRectL{});
    const std::int32_t thickness = style == 3 ? 11 : 15;
    auto* vertical = dynamic_cast<CCustomScrollbar*>(scroller->GetVerticalBar());
    auto* horizontal = dynamic_cast<CCustomScrollbar*>(scroller->GetHorizontalBar());
    ASSERT_NE(vertical, nullptr) << style;
    ASSERT_NE(horizontal, nullptr) << style;
    EXPECT_EQ(vertical->GetStyle(), style);
    EXPECT_TRUE(vertical->IsVertical());
    EXPECT_TRUE(horizontal->IsHorizontal());
    EXPECT_EQ(vertical->GetFrame(), (CRectL{200 - thickness, 0, 200, 150 - thickness}));
    EXPECT_EQ(horizontal->GetFrame(), (CRectL{0, 150 - thickness, 200 - thickness, 150}));
    auto* pane =
        new CScrollPane(scroller, scroller->GetInteriorRect(), 0, Bind::kScrollable, 600, 400, CObjID("Test/Pane"));
    ASSERT_EQ(scroller->GetScrollPane(), pane);
    EXPECT_EQ(vertical->GetMaximum(), 400 - pane->GetBoundsHeight());
    EXPECT_EQ(vertical->GetPage(), pane->GetBoundsHeight());
    vertical->SendValue(kPhaseTrackChange, 40, 0, 0, CKeyboardMod(), 1);
    EXPECT_EQ(pane->GetScrollPosition().y, 40);
    delete scroller;
  }
  CScroller native(&root, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kYBar, 0, 0, CRectL{});
  EXPECT_EQ(dynamic_cast<CCustomScrollbar*>(native.GetVerticalBar()), nullptr) << "the native style keeps its bar";
}

}  // namespace
}  // namespace Tarvo
