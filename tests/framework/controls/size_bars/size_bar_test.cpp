/*
 * Checks a CSizeBar standing between two panes: how it is built from layout text, dragged, snapped
 * shut by a double click and drawn. The fixture sets up a window with two panes; a test then
 * builds a bar whose text names the panes by id, drives it through a tracker (BeginTracking,
 * TrackPoint, EndTracking) or through ToggleSnap, and reads back frames, visibility or pixels. The
 * drag limits are tested twice: with a table of worked cases, and with DragModel, a second
 * statement of the same rule that is run against random panes. The process object and the
 * animation clock outlive a single bar, so they have to be put back after a change.
 */
#include "framework/controls/size_bars/size_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../tabs/partial_redraw.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/size_bars/size_bar_tracker.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// The point is in the bar's own coordinates, so Press(3, 100) hits the middle column of a bar 7
// wide.
CMouseClick Press(double x, double y) {
  return CMouseClick({x, y}, CKeyboardMod(), CSystemTime(0), CObjID{}, CObjID{});
}

// Pane A is 150 wide, the bar 7, pane B 143, in a 300 by 200 window.
class SizeBarTest : public ::testing::Test {
 protected:
  // The builders are linked before any layout text is built, and both parents point at the window
  // so that a bar built from text lands beside the panes.
  SizeBarTest() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
    // The ids tie the panes to the bar: a layout text names them in left_id and right_id. Columns
    // 150 to 156 stay free for the bar.
    paneA_ = new CPane(&root_, CRectL{0, 0, 150, 200}, 0, 0, CObjID("TreePane"));
    paneB_ = new CPane(&root_, CRectL{157, 0, 300, 200}, 0, 0, CObjID("Detail"));
  }
  // The clock is static and the animated test installs a lambda that refers to its own locals, so
  // it is cleared here before another test can call it.
  ~SizeBarTest() override { CSizeBar::SetAnimationClock({}); }

  // Returns null when the text does not produce a size bar, which is why callers assert on the
  // result first. The bar's frame is set by hand to fill the gap between the panes, and the tree
  // is initialized after that.
  CSizeBar* Build(const std::string& text) {
    auto* bar = dynamic_cast<CSizeBar*>(BuildFromLayoutText(context_, text.c_str()));
    if (bar != nullptr) bar->SetFrame({150, 0, 157, 200});
    root_.InitializeTree();
    return bar;
  }
  // The attributes are pasted behind right_id, so a string that is not empty has to begin with a
  // comma.
  CSizeBar* Vertical(const std::string& attributes) {
    return Build("CVerticalSizeBar(left_id: 'TreePane', right_id: 'Detail'" + attributes + ");");
  }
  // A drag from the bar's middle through the offsets, released at the last one.
  void Drag(CSizeBar& bar, const std::vector<int>& offsets, bool release = true) {
    // Offsets count from the point of the press and not from the previous offset: {-141, -30} ends
    // 30 pixels left of the start, not 171.
    auto tracker = bar.MakeTracker(Press(3, 100), 150);
    tracker->BeginTracking();
    for (int offset : offsets) tracker->TrackPoint({3.0 + offset, 100});
    if (release) tracker->EndTracking(false);
  }
  std::int32_t WidthA() const { return paneA_->GetFrame().Width(); }
  std::int32_t WidthB() const { return paneB_->GetFrame().Width(); }

  ImageContext root_{300, 200};
  CBuildContext context_;
  CPane* paneA_;
  CPane* paneB_;
};

// The short texts show the defaults: 7 pixels across the bar and 11 along it, swapped for a
// horizontal bar. An explicit width replaces just that side, giving 40 by 7.
TEST_F(SizeBarTest, BuildersGiveEachOrientationItsSizeAndAttributeNames) {
  const struct {
    const char* text;
    CRectL frame;
    std::int32_t orientation;
  } cases[] = {
      {"CSizeBar();", {0, 0, 7, 11}, kSizeBar_Vertical},
      {"CSizeBar(orientation: kSizeBar_Horizontal);", {0, 0, 11, 7}, kSizeBar_Horizontal},
      {"CVerticalSizeBar();", {0, 0, 7, 11}, kSizeBar_Vertical},
      {"CHorizontalSizeBar();", {0, 0, 11, 7}, kSizeBar_Horizontal},
      {"CHorizontalSizeBar(width: 40);", {0, 0, 40, 7}, kSizeBar_Horizontal},
  };
  for (const auto& c : cases) {
    auto* bar = dynamic_cast<CSizeBar*>(BuildFromLayoutText(context_, c.text));
    ASSERT_NE(bar, nullptr) << c.text;
    EXPECT_EQ(bar->GetFrame(), c.frame) << c.text;
    EXPECT_EQ(bar->GetOrientation(), c.orientation) << c.text;
    delete bar;
  }
  // The horizontal builder has its own attribute names, but they fill the same fields: top is pane
  // A and bottom is pane B. For the same reason SnapDown reads back as kSizeBar_SnapRight, as both
  // mean towards B.
  auto* horizontal = dynamic_cast<CSizeBar*>(BuildFromLayoutText(
      context_,
      "CHorizontalSizeBar(top_id: 'TreePane', bottom_id: 'Detail', top_min: 30, bottom_min: 40, "
      "snap_direction: kHorizontalSizeBar_SnapDown, limit_kind: kSizeBar_LimitHard, animated: true);"));
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(horizontal->GetPaneAID(), CObjID("TreePane"));
  EXPECT_EQ(horizontal->GetPaneBID(), CObjID("Detail"));
  EXPECT_EQ(horizontal->GetMinimumA(), 30);
  EXPECT_EQ(horizontal->GetMinimumB(), 40);
  EXPECT_EQ(horizontal->GetSnapDirection(), kSizeBar_SnapRight);
  EXPECT_EQ(horizontal->GetLimitKind(), kSizeBar_LimitHard);
  EXPECT_TRUE(horizontal->IsAnimated());
  EXPECT_TRUE(horizontal->GetViewState().Has(ViewState::kInvalidOnActivate));
  // The general CSizeBar text takes the left and right names too, and leaves the animation off
  // unless asked.
  auto* plain = dynamic_cast<CSizeBar*>(BuildFromLayoutText(
      context_, "CSizeBar(left_id: 'TreePane', right_id: 'Detail', snap_direction: kSizeBar_SnapLeft);"));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetPaneAID(), CObjID("TreePane"));
  EXPECT_EQ(plain->GetSnapDirection(), kSizeBar_SnapLeft);
  EXPECT_FALSE(plain->IsAnimated());
  EXPECT_EQ(plain->GetMinimumSize(), (CPointL{7, 11}));
}

TEST_F(SizeBarTest, DraggingFollowsTheLimitRule) {
  // Pane A starts at 150, so an offset of -80 leaves 70. The limits then bend that number: with a
  // minimum of 100, -45 would give 105, which is within 10 of 100 and becomes 100, while -142
  // would give 8, which is within 10 of nothing and becomes 0. For B, an offset of 100 would leave
  // 43 of its 143; with a minimum of 50 it gets 50, so A ends at 300 - 7 - 50 = 243.
  const struct {
    const char* attributes;
    std::vector<int> path;
    std::int32_t duringA;  // pane A's width before the release
    std::int32_t afterA;   // and after it
  } cases[] = {
      {"", {-80}, 70, 70},
      {"", {-400}, 0, 0},     // never past A's far side
      {"", {400}, 293, 293},  // nor past B's
      {", left_min: 100, limit_kind: kSizeBar_LimitHard", {-80}, 100, 100},
      {", left_min: 100, limit_kind: kSizeBar_LimitSoft", {-90}, 60, 100},  // released at 60: back to 100
      {", left_min: 100, limit_kind: kSizeBar_LimitSoft", {-110}, 40, 0},   // released at 40: shut
      {", left_min: 100", {-45}, 100, 100},                                 // within 10 of the minimum
      {", left_min: 100", {-142}, 0, 0},                                    // 8 pixels left: shut
      {", left_min: 100", {-141, -30}, 120, 120},
      {", right_min: 50", {100}, 243, 243},  // B would be 43: it takes its minimum
      {", right_min: 50, limit_kind: kSizeBar_LimitHard", {130}, 243, 243},
      {", right_min: 50", {137}, 293, 293},  // B would be 6: shut
      // A's soft rule decides alone: B, 2 short of its own minimum, would have stopped the bar at 103.
      {", left_min: 100, right_min: 190", {-45}, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.attributes) + " to " + std::to_string(c.path.back()));
    // The case before may have left a pane narrowed or hidden, so frames and visibility are both
    // reset before the new bar is built.
    paneA_->SetFrame({0, 0, 150, 200});
    paneB_->SetFrame({157, 0, 300, 200});
    paneA_->Show();
    paneB_->Show();
    CSizeBar* bar = Vertical(c.attributes);
    ASSERT_NE(bar, nullptr);
    auto tracker = bar->MakeTracker(Press(3, 100), 0);
    tracker->BeginTracking();
    for (int offset : c.path) tracker->TrackPoint({3.0 + offset, 100});
    // Read before EndTracking, because the release can move the bar again: under the soft limit a
    // pane left at 60 of 100 opens to 100.
    EXPECT_EQ(WidthA(), c.duringA);
    tracker->EndTracking(false);
    EXPECT_EQ(WidthA(), c.afterA);
    EXPECT_EQ(bar->GetFrame().left, c.afterA) << "the bar meets A";
    EXPECT_EQ(bar->GetFrame().Width(), 7);
    EXPECT_EQ(paneB_->GetFrame().left, c.afterA + 7) << "and B meets the bar";
    EXPECT_EQ(paneB_->GetFrame().right, 300);
    // A pane is shown exactly while it has some width. A at 293 means that B has none, since 300 -
    // 7 = 293.
    EXPECT_EQ(paneA_->IsShown(), c.afterA > 0);
    EXPECT_EQ(paneB_->IsShown(), c.afterA < 293);
    // The next case builds its own bar for the same two panes, so this one has to go.
    delete bar;
  }
}

// The drag's rule written out on its own: the pane sides, the limit rule, then the settling at the release.
struct DragModel {
  // Whether the bar finds a pane on that side. A missing pane sets no limit on the movement
  // towards it.
  bool hasA, hasB;
  // The sizes are those at the mouse-down; a minimum of 0 switches that pane's limit rule off.
  std::int32_t startA, startB, minimumA, minimumB;
  // The one distinction the model needs: kSizeBar_LimitNone and kSizeBar_LimitSoft both run the
  // branch that sticks within 10 pixels.
  bool hard;

  // Takes the pointer's offset from the press and returns how far the bar moves, negative towards
  // A. The order matters: first the panes' sizes bound the offset, then A's minimum applies, then
  // B's.
  std::int32_t During(std::int32_t d) const {
    if (d < 0 && hasA) d = std::max(d, -std::max(startA, 0));
    if (d >= 0 && hasB) d = std::min(d, std::max(startB, 0));
    if (hasA && minimumA > 0) {
      const std::int32_t n = startA + d;
      if (hard) {
        // No return here, unlike the soft branch, so B's rule still runs on the changed offset and
        // wins if both minimums cannot fit. With sizes 100 and 50, minimums 120 and 60 and an
        // offset of 0, A asks for 20, then B turns that into -10, and A ends at 90.
        if (n < minimumA) d = minimumA - startA;
      } else if (std::abs(minimumA - n) <= 10) {
        // Returning at once is what lets A's soft rule decide alone; falling through would let B
        // move the bar again.
        return minimumA - startA;
      } else if (n >= 1 && n <= 10) {
        return -startA;
      }
    }
    if (hasB && minimumB > 0) {
      // Uses the offset as the steps above left it, not the pointer's own.
      const std::int32_t n = startB - d;
      if (hard) {
        if (n < minimumB) d = startB - minimumB;
      } else if (std::abs(n - minimumB) <= 10) {
        d = startB - minimumB;
      } else if (n >= 1 && n <= 10) {
        d = startB;
      }
    }
    return d;
  }
  // Settles a pane left between 0 and its minimum: from half the minimum upwards it opens to the
  // minimum, below that it shuts. With A at 150, a minimum of 100 and an offset of -90, A stands
  // at 60 and the result is -90 + 100 - 60 = -50, so A ends at 100. At -110 it stands at 40 and
  // the result is -150, so A ends at 0.
  std::int32_t Released(std::int32_t d) const {
    const std::int32_t a = startA + d;
    const std::int32_t b = startB - d;
    if (hasA && minimumA > 0 && a > 0 && a < minimumA) return d + (a >= minimumA / 2 ? minimumA : 0) - a;
    // The signs are turned, because B grows as the offset falls. With B at 143, a minimum of 50
    // and an offset of 113, B stands at 30 and the result is 113 + 30 - 50 = 93, which leaves B
    // its 50.
    if (hasB && minimumB > 0 && b > 0 && b < minimumB) return d + b - (b >= minimumB / 2 ? minimumB : 0);
    return d;
  }
};

TEST_F(SizeBarTest, TheDragFollowsItsRuleOnRandomPanesAndMinimums) {
  // The fixed seed makes each run draw the same cases, so a failing round can be repeated.
  std::mt19937 random(12132);
  auto below = [&](int n) { return static_cast<std::int32_t>(random() % static_cast<unsigned>(n)); };
  const char* const kinds[] = {"kSizeBar_LimitNone", "kSizeBar_LimitHard", "kSizeBar_LimitSoft"};
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    // A braced list is evaluated from left to right, which keeps the order of the draws fixed. A
    // quarter of the sizes stay below 12 to reach the band of 1 to 10 pixels often, and a third of
    // the minimums are 0.
    DragModel model{below(5) != 0,
                    below(5) != 0,
                    below(4) == 0 ? below(12) : below(200),
                    below(4) == 0 ? below(12) : below(200),
                    below(3) == 0 ? 0 : 1 + below(120),
                    below(3) == 0 ? 0 : 1 + below(120),
                    false};
    const int kind = below(3);
    model.hard = kind == 1;
    // No pane has the id Nothing, so naming it leaves the bar without a pane on that side.
    const std::string text = std::string("CVerticalSizeBar(left_id: '") + (model.hasA ? "TreePane" : "Nothing") +
                             "', right_id: '" + (model.hasB ? "Detail" : "Nothing") +
                             "', left_min: " + std::to_string(model.minimumA) +
                             ", right_min: " + std::to_string(model.minimumB) + ", limit_kind: " + kinds[kind] + ");";
    auto* bar = dynamic_cast<CSizeBar*>(BuildFromLayoutText(context_, text.c_str()));
    ASSERT_NE(bar, nullptr);
    for (int drag = 0; drag < 20; ++drag, ++compared) {
      SCOPED_TRACE(text + " drag " + std::to_string(drag));
      // Pane A begins at column 0, so its width is also the bar's left edge, and the bar's
      // movement can be compared with the model's offset directly.
      const std::int32_t barLeft = model.startA;
      paneA_->SetFrame({0, 0, model.startA, 200});
      bar->SetFrame({barLeft, 0, barLeft + 7, 200});
      paneB_->SetFrame({barLeft + 7, 0, barLeft + 7 + model.startB, 200});
      // From -260 to 259. The largest pane is 199 wide, so many drags run past an end.
      const std::int32_t pointer = below(2 * 260) - 260;
      auto tracker = bar->MakeTracker(Press(3, 100), 0);
      tracker->BeginTracking();
      // The fraction tells truncation from rounding down: for a pointer of -3 the offset is -2.25,
      // which has to count as -2 and not -3.
      tracker->TrackPoint({3.0 + pointer + 0.75, 100});
      // Truncated towards zero, as the pointer's offset is.
      const std::int32_t during = model.During(static_cast<std::int32_t>(pointer + 0.75));
      ASSERT_EQ(bar->GetFrame().left, barLeft + during) << "pointer at " << pointer;
      if (model.hasA) {
        EXPECT_EQ(WidthA(), model.startA + during);
      }
      if (model.hasB) {
        EXPECT_EQ(WidthB(), model.startB - during);
      }
      tracker->EndTracking(false);
      // The release is fed the offset after the limits, not the pointer's, since the pane's size
      // on screen is what settles.
      const std::int32_t released = model.Released(during);
      ASSERT_EQ(bar->GetFrame().left, barLeft + released) << "pointer at " << pointer;
      if (model.hasA) {
        EXPECT_EQ(WidthA(), model.startA + released);
      }
      if (model.hasB) {
        EXPECT_EQ(WidthB(), model.startB - released);
      }
      EXPECT_EQ(bar->GetFrame().Width(), 7);
    }
    delete bar;
  }
  // 300 rounds of 20 drags; guards against loops that compare less than intended.
  EXPECT_EQ(compared, 6000);
}

TEST_F(SizeBarTest, APaneDraggedShutIsHiddenAndShownWhenDraggedOpen) {
  CSizeBar* bar = Vertical("");
  ASSERT_NE(bar, nullptr);
  auto tracker = bar->MakeTracker(Press(3, 100), 0);
  tracker->BeginTracking();
  // The press was at 3, so this is an offset of -203, cut to -150 by A's width. The point at -47
  // below is an offset of -50 from the same press, which gives 100 although the bar now stands at
  // 0.
  tracker->TrackPoint({-200, 100});
  EXPECT_FALSE(paneA_->IsShown());
  EXPECT_EQ(paneA_->GetFrame(), (CRectL{0, 0, 0, 200}));
  tracker->TrackPoint({-47, 100});
  EXPECT_TRUE(paneA_->IsShown());
  EXPECT_EQ(paneA_->GetFrame(), (CRectL{0, 0, 100, 200}));
  tracker->EndTracking(false);
}

TEST_F(SizeBarTest, ADoubleClickShutsTheSnapSideAndASecondRestoresItsSize) {
  for (const bool towardsA : {true, false}) {
    SCOPED_TRACE(towardsA ? "snap left" : "snap right");
    paneA_->SetFrame({0, 0, 150, 200});
    paneB_->SetFrame({157, 0, 300, 200});
    CSizeBar* bar = Vertical(towardsA ? ", snap_direction: kVerticalSizeBar_SnapLeft"
                                      : ", snap_direction: kVerticalSizeBar_SnapRight");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->MultiClick(Press(3, 100), 2));
    EXPECT_TRUE(bar->IsSnapped());
    // The size kept is that of the pane being shut, at the moment before it shuts; the second
    // double click needs it to put the bar back.
    EXPECT_EQ(bar->GetSnappedSize(), towardsA ? 150 : 143);
    EXPECT_EQ(bar->GetFrame().left, towardsA ? 0 : 293);
    EXPECT_FALSE((towardsA ? paneA_ : paneB_)->IsShown());
    bar->MultiClick(Press(3, 100), 2);
    EXPECT_FALSE(bar->IsSnapped());
    EXPECT_EQ(WidthA(), 150);
    EXPECT_EQ(WidthB(), 143);
    EXPECT_TRUE(paneA_->IsShown());
    EXPECT_TRUE(paneB_->IsShown());
    delete bar;
  }
}

TEST_F(SizeBarTest, ADragThatShutsTheSnapSideCanBeUndoneByADoubleClick) {
  CSizeBar* bar = Vertical(", snap_direction: kVerticalSizeBar_SnapLeft");
  ASSERT_NE(bar, nullptr);
  // The drag has passed through smaller sizes by the time A is shut, so the size to restore has to
  // come from its start.
  Drag(*bar, {-300});
  EXPECT_TRUE(bar->IsSnapped());
  EXPECT_EQ(bar->GetSnappedSize(), 150) << "the size at the mouse-down";
  bar->ToggleSnap();
  EXPECT_EQ(WidthA(), 150);
  // A drag elsewhere forgets the snap.
  bar->ToggleSnap();
  ASSERT_TRUE(bar->IsSnapped());
  // The bar stands at 0 when this drag begins, so A opens to 40 and there is no longer a shut pane
  // to restore.
  Drag(*bar, {40});
  EXPECT_FALSE(bar->IsSnapped());
}

TEST_F(SizeBarTest, WithoutBothPanesADoubleClickDoesNothing) {
  // The text leaves out right_id. Snapping needs a pane on both sides, so the double click has to
  // leave the width alone even though the snap side itself exists.
  CSizeBar* bar = Build("CVerticalSizeBar(left_id: 'TreePane', snap_direction: kVerticalSizeBar_SnapLeft);");
  ASSERT_NE(bar, nullptr);
  bar->MultiClick(Press(3, 100), 2);
  EXPECT_FALSE(bar->IsSnapped());
  EXPECT_EQ(WidthA(), 150);
  // A drag with one pane moves the bar and that pane only.
  Drag(*bar, {-50});
  // 150 - 50 = 100 for the pane and the bar, while pane B keeps its left edge at 157 and a gap
  // opens between them.
  EXPECT_EQ(WidthA(), 100);
  EXPECT_EQ(bar->GetFrame().left, 100);
  EXPECT_EQ(paneB_->GetFrame().left, 157);
}

TEST_F(SizeBarTest, AnAnimatedSnapEasesOutOverATenthOfASecond) {
  CSizeBar* bar = Vertical(", snap_direction: kVerticalSizeBar_SnapLeft, animated: true");
  ASSERT_NE(bar, nullptr);
  // Each reading of the clock is 25 ms later than the one before, and sees where the bar stands.
  std::vector<std::int32_t> seen;
  int readings = 0;
  // The clock counts in seconds and returns 0, 0.025, 0.05, 0.075 and 0.1 in turn. The fifth
  // reading reaches the full duration, after which the bar is set to its final place. Recording
  // the position inside the clock gives a view of each step without any real waiting.
  CSizeBar::SetAnimationClock([&] {
    seen.push_back(bar->GetFrameLeft());
    return readings++ / 40.0;
  });
  bar->ToggleSnap();
  // From 150 to 0: 150 - round(sin(e / 0.1 * pi / 2) * 150) after the steps at e = 0, 25, 50 and 75 ms.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{150, 150, 93, 44, 11}));
  EXPECT_EQ(bar->GetFrameLeft(), 0);
  EXPECT_EQ(WidthA(), 0);
  // Without the animation, or while invisible, the bar jumps.
  seen.clear();
  bar->SetAnimated(false);
  bar->ToggleSnap();
  // An empty list means that the clock was not read at all, so the jump does not go through the
  // animation.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(WidthA(), 150);
  bar->SetAnimated(true);
  bar->Hide();
  bar->ToggleSnap();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(WidthA(), 0);
}

TEST_F(SizeBarTest, APlainBarDrawsItsEdgesBodyAndGrip) {
  CSizeBar* bar = Vertical("");
  ASSERT_NE(bar, nullptr);
  CDrawTools& tools = *GetDrawTools(true);
  // The mask drops the top byte, leaving the three colour channels that Pixel is compared on.
  const std::uint32_t edge = *tools.GetColor56() & 0xFFFFFF;
  const std::uint32_t body = *tools.GetColor01() & 0xFFFFFF;
  // If both colours were the same, the pixel checks below could not tell an edge from the body.
  ASSERT_NE(edge, body);
  root_.Redraw(true);
  // Columns 150 and 156 are edges, the grip is in columns 152 and 154 on rows 95 to 105.
  EXPECT_EQ(root_.Pixel(150, 20), edge);
  // Row 20 is far above the grip, so the columns between the edges show the plain body.
  EXPECT_EQ(root_.Pixel(156, 20), edge);
  for (std::int32_t x : {151, 152, 153, 154, 155}) EXPECT_EQ(root_.Pixel(x, 20), body) << x;
  for (std::int32_t y : {95, 100, 105}) {
    EXPECT_EQ(root_.Pixel(152, y), edge) << y;
    EXPECT_EQ(root_.Pixel(154, y), edge) << y;
    EXPECT_EQ(root_.Pixel(153, y), body) << y;
  }
  // Rows 94 and 106 lie just outside the grip, which is 11 rows centred on row 100 of 200.
  EXPECT_EQ(root_.Pixel(152, 94), body);
  EXPECT_EQ(root_.Pixel(152, 106), body);
  bar->Disable();
  root_.Redraw(true);
  EXPECT_EQ(root_.Pixel(152, 100), body) << "no grip while disabled";
  bar->Enable();
  // The rectangle takes in one of the two grip columns and starts above the grip but ends inside
  // it, so a partial redraw has to cut the drawing in both directions.
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {148, 90, 154, 103}));
}

// A lightness of 0.25 lies below the 0.47 at which the bar changes to its dark look.
class DarkProcess : public testing::PictureProcess {
 public:
  float GetInterfaceLightness() const override { return 0.25f; }
};

// Each channel of a colour times a factor, within one step of rounding.
bool NearScaled(std::uint32_t pixel, std::uint32_t colour, double factor) {
  // Takes the three channels one at a time and ignores the top byte.
  for (int shift : {16, 8, 0}) {
    const double wanted = static_cast<double>((colour >> shift) & 0xFF) * factor;
    if (std::fabs(static_cast<double>((pixel >> shift) & 0xFF) - wanted) > 1.0) return false;
  }
  return true;
}

TEST_F(SizeBarTest, AnIconBarDrawsItsPictureAtTheOffsetAndTheDarkOneOnDarkInterfaces) {
  // The plain and the rollover picture share the number 9101 and differ in resource type, while
  // the dark one is found by the name in icon_dbg. Each has its own grey, so a single pixel tells
  // which was drawn.
  testing::ScratchResources resources;
  resources.Add("PICn", 9101, "BarGrip.png", testing::SolidPng(5, 9, 0x30, 0xFF, true));
  resources.Add("PICr", 9101, "BarGripOver.png", testing::SolidPng(5, 9, 0x60, 0xFF, true));
  resources.Add("PICn", 9102, "BarGripDark.png", testing::SolidPng(5, 9, 0xD0, 0xFF, true));
  resources.Open();
  CSizeBar* bar = Vertical(", icon: 9101, icon_dbg: 'BarGripDark.png', icon_offset_x: 1, icon_offset_y: 20");
  ASSERT_NE(bar, nullptr);
  // A small separate window filled with the root's brush shows what the bare background looks
  // like, without assuming a colour.
  ImageContext reference(4, 4);
  reference.SetViewBrush(static_cast<const CView&>(root_).GetBrush(nullptr), true);
  reference.Redraw(true);
  const std::uint32_t background = reference.Pixel(1, 1);
  ASSERT_NE(background, 0x303030u);
  root_.Redraw(true);
  // The picture covers columns 151 to 155 and rows 20 to 28; the rest of the bar has the supervisor's brush.
  EXPECT_EQ(root_.Pixel(151, 20), 0x303030u);
  EXPECT_EQ(root_.Pixel(155, 28), 0x303030u);
  // The first four points lie one pixel outside the picture on each side, which pins its position
  // and size; the last is where a plain bar would have its grip.
  for (const CPointL at : {CPointL{150, 20}, CPointL{156, 20}, CPointL{153, 19}, CPointL{153, 29}, CPointL{153, 100}}) {
    EXPECT_EQ(root_.Pixel(at.x, at.y), background) << at.x << "," << at.y;
  }
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {148, 24, 154, 40}));
  // Under the pointer, the rollover picture.
  bar->MouseEntered();
  // DrawPending paints what has been invalidated, so this also checks that the bar asks for a
  // redraw when the pointer enters.
  root_.DrawPending();
  EXPECT_EQ(root_.Pixel(153, 24), 0x606060u);
  bar->MouseExited();
  root_.DrawPending();
  EXPECT_EQ(root_.Pixel(153, 24), 0x303030u);
  // Below a lightness of 0.47 the dark picture; a bar without one is drawn in darkened look colours.
  DarkProcess dark;
  SetProcess(&dark);
  root_.Redraw(true);
  EXPECT_EQ(root_.Pixel(153, 24), 0xD0D0D0u);
  // The plain bar takes the same frame, so the icon bar is removed first to keep it out of the
  // picture.
  delete bar;
  CSizeBar* plain = Vertical("");
  ASSERT_NE(plain, nullptr);
  root_.Redraw(true);
  testing::Process();
  // The look colours are read once the dark process is no longer in use, because the factors below
  // apply to the undarkened values.
  CDrawTools& tools = *GetDrawTools(true);
  EXPECT_TRUE(NearScaled(root_.Pixel(150, 20), *tools.GetColor56(), 0.25)) << "edge";
  EXPECT_TRUE(NearScaled(root_.Pixel(153, 20), *tools.GetColor01(), 0.25)) << "body";
  // The grip shares the edge's colour but is scaled by 0.75 instead of 0.25, so it stands out from
  // the darkened body.
  EXPECT_TRUE(NearScaled(root_.Pixel(152, 100), *tools.GetColor56(), 0.75)) << "grip";
}

TEST_F(SizeBarTest, AHorizontalBarIsTheVerticalOneTurned) {
  // The same layout turned: 100 rows for A, 7 for the bar and 93 for B.
  paneA_->SetFrame({0, 0, 300, 100});
  paneB_->SetFrame({0, 107, 300, 200});
  auto* bar = dynamic_cast<CSizeBar*>(
      BuildFromLayoutText(context_, "CHorizontalSizeBar(top_id: 'TreePane', bottom_id: 'Detail', bottom_min: 40);"));
  ASSERT_NE(bar, nullptr);
  bar->SetFrame({0, 100, 300, 107});
  root_.InitializeTree();
  root_.Redraw(true);
  const std::uint32_t edge = *GetDrawTools(true)->GetColor56() & 0xFFFFFF;
  EXPECT_EQ(root_.Pixel(10, 100), edge);
  EXPECT_EQ(root_.Pixel(10, 106), edge);
  // The grip is turned as well: it runs along columns 145 to 155, on rows 102 and 104.
  EXPECT_EQ(root_.Pixel(145, 102), edge) << "grip row";
  EXPECT_EQ(root_.Pixel(155, 104), edge) << "grip row";
  EXPECT_TRUE(testing::PartialRedrawMatchesFull(root_, {140, 99, 152, 104}));
  auto tracker = bar->MakeTracker(Press(150, 3), 0);
  tracker->BeginTracking();
  // 60 pixels down would leave B 93 - 60 = 33 rows. That is within 10 of its minimum of 40, so the
  // bar moves 53 instead and stands at rows 153 to 159.
  tracker->TrackPoint({150, 3 + 60});
  tracker->EndTracking(false);
  EXPECT_EQ(paneB_->GetFrame(), (CRectL{0, 160, 300, 200})) << "B takes its minimum of 40";
  EXPECT_EQ(paneA_->GetFrame(), (CRectL{0, 0, 300, 153}));
}

}  // namespace
}  // namespace Tarvo
