/*
 * Checks how a scroll bar maps its value, range and page to the native scroller's knob, and which
 * value messages clicks and drags send. The tests set values or play mouse samples at points found
 * from the scroller's part rectangles, then read the scroller and the messages the RecorderPane
 * caught. A knob or arrow gesture sends phase 6 at its start, 7 for a change, then 2 and 8 at the
 * end; a page click sends 2 alone. The last two tests state the arithmetic anew and compare it
 * with the bar for random input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "framework/layout/build_context.h"
#include "framework/look/draw_tools.h"
#include "framework/windows/native/cocoa_scroll_bar.h"
#include "framework/windows/native/scroll_bar.h"
#include "native_fixture.h"

namespace Tarvo::testing {
namespace {

using Value = RecorderPane::Value;
using Part = CocoaScrollBar::Part;

class ScrollBarTest : public NativeTest {
 protected:
  ScrollBarTest() { Show(); }
  CocoaScrollBar& Scroller() const { return *bar->GetScroller(); }
  // The middle of a part, in window coordinates.
  CPointD Middle(Part part) const {
    // Part rectangles are relative to the scroller, so its frame is added. The knob's place
    // changes them: ask again after a change of value.
    const CRectD rect = Scroller().RectForPart(part);
    const CRectD frame = Scroller().GetFrame();
    return {frame.left + (rect.left + rect.right) / 2, frame.top + (rect.top + rect.bottom) / 2};
  }

  RecorderPane recorder{window.get(), {0, 0, 300, 200}};
  // The bar is 15 wide and 160 high and starts at 0 in a range of 0 to 100 without a page. It is
  // declared after the recorder because it is built into it.
  CScrollBar* bar = new CScrollBar(&recorder, {100, 10, 115, 170}, 0, 0, 7, 2, 0, 0, 100, 0);
};

TEST_F(ScrollBarTest, TheKnobStandsForThePageAndTheValueInTheRange) {
  bar->SetValues(50, 0, 100, 20);
  // Proportion is page / (page + range), here 20 / (20 + 100); position is the distance from the
  // minimum over the range, 50 / 100.
  EXPECT_DOUBLE_EQ(Scroller().GetKnobProportion(), 20.0 / 120.0);
  EXPECT_DOUBLE_EQ(Scroller().GetKnobPosition(), 0.5);
  EXPECT_TRUE(Scroller().IsEnabled());
  EXPECT_TRUE(Scroller().IsVertical());
  // Painting clears the mark left by the first SetValues; without it the check below could not
  // tell whether the second call set one.
  Show();
  bar->SetValues(50, 0, 100, 20);
  EXPECT_FALSE(Scroller().NeedsDisplay()) << "equal values leave the native view untouched";
}

TEST_F(ScrollBarTest, AnEmptyRangeFillsTheTrackDisablesTheBarAndIgnoresClicks) {
  bar->SetValues(5, 5, 5, 10);
  EXPECT_DOUBLE_EQ(Scroller().GetKnobProportion(), 1.0);
  EXPECT_FALSE(Scroller().IsEnabled());
  const CPointD middle = Middle(Part::kKnobSlot);
  DragThrough({middle, {middle.x, middle.y + 30}});
  EXPECT_TRUE(recorder.values.empty());
  EXPECT_EQ(bar->GetValue(), 5);
}

TEST_F(ScrollBarTest, DraggingTheKnobHalfTheTrackSendsTheTrackingStream) {
  const CRectD slot = Scroller().RectForPart(Part::kKnobSlot);
  const CRectD knob = Scroller().RectForPart(Part::kKnob);
  // The knob can travel the slot's length less its own. Over that track a quarter moves the value
  // from 0 to 25 and a half to 50.
  const double track = (slot.bottom - slot.top) - (knob.bottom - knob.top);
  ASSERT_GT(track, 0);
  const CPointD start = Middle(Part::kKnob);
  DragThrough({start, {start.x, start.y + track / 4}, {start.x, start.y + track / 2}});
  ASSERT_GE(recorder.values.size(), 4u);
  EXPECT_EQ(recorder.values.front(), (Value{6, 0, 0, 0}));
  // In phase 7 the old value is the one of the sample before (25) and the last field the value at
  // the press (0). Phase 2 gives the press value as old, and phase 8 repeats the final value.
  const std::vector<Value> ending(recorder.values.end() - 3, recorder.values.end());
  EXPECT_EQ(ending[0], (Value{7, 50, 25, 0}));
  EXPECT_EQ(ending[1], (Value{2, 50, 0, 0}));
  EXPECT_EQ(ending[2], (Value{8, 50, 50, 0}));
  EXPECT_EQ(recorder.values.size(), 5u) << "one change for each sample that moved the value";
  EXPECT_EQ(bar->GetValue(), 50);
  EXPECT_DOUBLE_EQ(Scroller().GetKnobPosition(), 0.5);
}

TEST_F(ScrollBarTest, AClickOnAnArrowStepsAtOnceAndEndsTheGesture) {
  bar->SetValues(10, 0, 100, 0);
  ClickAt(Middle(Part::kIncrementLine).x, Middle(Part::kIncrementLine).y);
  EXPECT_EQ(recorder.values, (std::vector<Value>{{6, 10, 10, 10}, {7, 11, 10, 10}, {2, 11, 10, 10}, {8, 11, 11, 10}}));
  EXPECT_EQ(Scroller().GetHighlightedArrow(), Part::kNoPart) << "the release removes the highlight";
  recorder.values.clear();
  ClickAt(Middle(Part::kDecrementLine).x, Middle(Part::kDecrementLine).y);
  ASSERT_EQ(recorder.values.size(), 4u);
  EXPECT_EQ(recorder.values[1], (Value{7, 10, 11, 11}));
}

TEST_F(ScrollBarTest, APageClickStepsByThePageIncrementOnceAndNotBeyondTheEnd) {
  bar->SetValues(0, 0, 15, 0);
  const CPointD page = Middle(Part::kIncrementPage);
  ClickAt(page.x, page.y);
  EXPECT_EQ(recorder.values, (std::vector<Value>{{2, 10, 0, 0}}));
  recorder.values.clear();
  // The points are looked up afresh since the knob has moved. 10 + 10 would be 20, so the value
  // stops at the maximum of 15; paging back from there gives 5.
  ClickAt(Middle(Part::kIncrementPage).x, Middle(Part::kIncrementPage).y);
  EXPECT_EQ(recorder.values, (std::vector<Value>{{2, 15, 10, 10}}));
  recorder.values.clear();
  ClickAt(Middle(Part::kDecrementPage).x, Middle(Part::kDecrementPage).y);
  EXPECT_EQ(recorder.values, (std::vector<Value>{{2, 5, 15, 15}}));
  bar->SetValues(15, 0, 15, 0);
  const CRectD beyond = Scroller().RectForPart(Part::kIncrementPage);
  EXPECT_EQ(beyond.bottom, beyond.top) << "at the maximum there is nothing left to page";
}

TEST_F(ScrollBarTest, TheArrowsAreAsLongAsTheBarIsThickAndTheKnobLeavesATrack) {
  const double thickness = CScrollBar::GetThickness();
  EXPECT_EQ(Scroller().RectForPart(Part::kDecrementLine), (CRectD{0, 0, thickness, thickness}));
  EXPECT_EQ(Scroller().RectForPart(Part::kIncrementLine), (CRectD{0, 160 - thickness, thickness, 160}));
  // The proportion is 1000000 / 1000001, almost 1. The knob must still be shorter than the slot,
  // since a drag divides the mouse's movement by the difference.
  bar->SetValues(0, 0, 1, 1000000);
  const CRectD slot = Scroller().RectForPart(Part::kKnobSlot);
  const CRectD knob = Scroller().RectForPart(Part::kKnob);
  EXPECT_LT(knob.bottom - knob.top, slot.bottom - slot.top);
}

TEST_F(ScrollBarTest, ALayoutBarTakesItsOrientationsDefaultsAndItsValues) {
  auto layoutWindow = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(layoutWindow->LoadLayout(
      "CWindow(width: 200, height: 120) { CScrollBar(slider_orientation: 2, number_maximum: 40, slider_value: 60, "
      "scroll_page: 10); }"));
  auto* built = dynamic_cast<CScrollBar*>(layoutWindow->GetChild(0));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetFrame().Width(), CScrollBar::GetThickness());
  EXPECT_EQ(built->GetFrame().Height(), 64);
  EXPECT_EQ(built->GetMaximum(), 40);
  EXPECT_EQ(built->GetValue(), 40) << "constrained";
  EXPECT_EQ(built->GetButtonIncrement(), 1);
  EXPECT_EQ(built->GetPageIncrement(), 10);
  ASSERT_NE(built->GetScroller(), nullptr);
  EXPECT_DOUBLE_EQ(built->GetScroller()->GetKnobPosition(), 1.0);
}

// Enabling follows the pane's enabling and activation, but a knob that fills the track keeps the bar disabled.
TEST_F(ScrollBarTest, TheBarIsEnabledOnlyWhenLiveAndTheKnobLeavesATrack) {
  bar->SetValues(10, 0, 100, 20);
  ASSERT_TRUE(Scroller().IsEnabled());
  bar->Disable();
  EXPECT_FALSE(Scroller().IsEnabled());
  bar->Enable();
  EXPECT_TRUE(Scroller().IsEnabled());
  // The empty range makes the proportion 1, and turning the pane off and on must not enable the
  // scroller again.
  bar->SetValues(0, 0, 0, 20);
  bar->Disable();
  bar->Enable();
  EXPECT_FALSE(Scroller().IsEnabled()) << "the knob fills the track";
  EXPECT_FALSE(Scroller().IsHidden());
  bar->Hide();
  bar->Disable();
  bar->Enable();
  EXPECT_TRUE(Scroller().IsHidden()) << "an invisible pane's bar stays hidden";
}

// The slot is the enabled or the disabled slot colour, and the knob the knob colour.
TEST_F(ScrollBarTest, TheSlotAndTheKnobTakeTheirThemeColours) {
  const auto theme = [](int index) { return *GetDrawTools()->GetColor(index) & 0xFFFFFF; };
  bar->SetValues(0, 0, 100, 20);
  Show();
  const CRectD frame = Scroller().GetFrame();
  const CRectD knob = Scroller().RectForPart(Part::kKnob);
  const int x = static_cast<int>(frame.left + (knob.left + knob.right) / 2);
  EXPECT_EQ(Pixel(x, static_cast<int>(frame.top + (knob.top + knob.bottom) / 2)), theme(62));
  const CPointD page = Middle(Part::kIncrementPage);
  EXPECT_EQ(Pixel(static_cast<int>(frame.left + 1), static_cast<int>(page.y)), theme(60));
  bar->SetValues(0, 0, 0, 20);
  Show();
  EXPECT_EQ(Pixel(static_cast<int>(frame.left + 1), static_cast<int>(page.y)), theme(61));
}

// The knob's position and proportion, written out from the rules, for random and edge values.
TEST_F(ScrollBarTest, TheKnobFollowsTheRulesForRandomValues) {
  std::mt19937 random(1230);
  const auto pick = [&random] {
    const double edges[] = {0, 1, -1, 0.5, 2.5, 100, -100, 1e-9, 7.25};
    if (random() % 3 == 0) return edges[random() % 9];
    return static_cast<double>(static_cast<int>(random() % 4001) - 2000) / ((random() % 2 == 0) ? 1 : 8);
  };
  for (int i = 0; i < 5000; ++i) {
    double value = pick();
    const double minimum = pick();
    double maximum = pick();
    const double page = pick();
    bar->SetValues(value, minimum, maximum, page);
    // A maximum below the minimum becomes the minimum. That has to come before the clamp, which
    // needs its bounds in order.
    if (maximum < minimum) maximum = minimum;
    value = std::clamp(value, minimum, maximum);
    const double range = maximum - minimum;
    const double proportion = page + range > 0 ? page / (page + range) : 1;
    double position = 0;
    double knob = 1;
    bool enabled = false;
    // Page -1 with range 5 gives -0.25 and fails here, so the bar is disabled with a full knob at
    // 0. A sum of 0 or less counts as 1 and passes if the range is not empty.
    if (proportion >= 0 && proportion <= 1 && range > 0) {
      // The position snaps to whole steps. For 1 in a range of 0 to 2.5, 3 * 1 / 2.5 is 1.2,
      // rounded to 1, so the position is 0.4. At 2.5 the 3 steps give 1.2, which is why it is
      // clamped.
      const double k = std::round(std::ceil(std::fabs(range)) * (value - minimum) / range);
      position = std::clamp(k / range, 0.0, 1.0);
      knob = proportion;
      enabled = true;
    }
    ASSERT_EQ(bar->GetValue(), value) << i;
    ASSERT_DOUBLE_EQ(Scroller().GetKnobPosition(), position) << value << " " << minimum << " " << maximum;
    ASSERT_DOUBLE_EQ(Scroller().GetKnobProportion(), knob) << page << " " << range;
    ASSERT_EQ(Scroller().IsEnabled(), enabled) << i;
  }
}

// Random drags of the knob, each sample handled as the rules say: the fraction follows the mouse unclamped, the
// knob clamped, and the value moves in whole steps of the range.
TEST_F(ScrollBarTest, RandomKnobDragsSendTheStreamTheRulesGive) {
  std::mt19937 random(4321);
  for (int drag = 0; drag < 200; ++drag) {
    const double maximum = 1 + static_cast<double>(random() % 400) / ((random() % 2 == 0) ? 1 : 3);
    const double startValue = std::floor(maximum * static_cast<double>(random() % 101) / 100);
    bar->SetValues(startValue, 0, maximum, static_cast<double>(random() % 50));
    Show();
    const CRectD slot = Scroller().RectForPart(Part::kKnobSlot);
    const CRectD knobRect = Scroller().RectForPart(Part::kKnob);
    const double track = (slot.bottom - slot.top) - (knobRect.bottom - knobRect.top);
    std::vector<CPointD> points{Middle(Part::kKnob)};
    for (int sample = 0; sample < 6; ++sample) {
      points.push_back({points.back().x, points.back().y + static_cast<double>(static_cast<int>(random() % 81) - 40)});
    }
    const double v0 = bar->GetValue();
    double fraction = Scroller().GetKnobPosition();
    std::vector<Value> expected{{6, v0, v0, v0}};
    double last = v0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      // Kept unclamped: a mouse dragged past the end has to come back as far before the knob moves
      // again.
      fraction += (points[i].y - points[i - 1].y) / track;
      const double position = std::clamp(fraction, 0.0, 1.0);
      // With a maximum of 8/3 and the knob halfway, round(1.33) is 1 of 3 steps, so the value is
      // 8/9.
      const double value = maximum * std::round(position * maximum) / std::ceil(maximum);
      // A sample that lands on the same value sends nothing, but phases 2 and 8 come in any case,
      // even if the drag ends where it began.
      if (value != last) expected.push_back({7, value, last, v0});
      if (value != last) last = value;
    }
    expected.push_back({2, last, v0, v0});
    expected.push_back({8, last, last, v0});
    recorder.values.clear();
    DragThrough(points);
    ASSERT_EQ(recorder.values, expected) << drag;
    ASSERT_EQ(bar->GetValue(), last);
  }
}

}  // namespace
}  // namespace Tarvo::testing
