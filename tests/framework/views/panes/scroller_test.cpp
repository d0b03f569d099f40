/*
 * Checks how a CScroller places its bars, size box, insets and gaps, and how it keeps the bars and
 * its scroll pane in step. The ScrollerTest fixture installs RecordingParts before a test makes a
 * scroller, so the bars are RecordingBar objects whose values can be read back. Control runs both
 * ways: a scroll of the pane updates the bars, while a value message with a bar's ID or a key
 * press given to the scroller moves the pane. Two tests repeat the arithmetic over random layouts
 * and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/scrollbar_control.h"
#include "framework/views/value_message.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::BuildInto;
using testing::ImageContext;

constexpr std::int32_t kBar = 15;  // the native bar's thickness; it does not overlap the interior

// A bar that keeps what it is given.
class RecordingBar : public CPane, public CScrollbarControl {
 public:
  // The control starts with zeros and the steps 1 and 10, so the ranges and the steps of 16 and
  // more that the tests read must come from the scroller.
  RecordingBar(CView* supervisor, const CRectL& frame, std::uint32_t binding, CObjID id, bool vertical)
      : CPane(supervisor, frame, 0, binding, id), CScrollbarControl(0, 0, 0, 0, 1, 10), vertical(vertical) {}
  // Runs while the bar's own part and both bases are still whole; the base destructors follow only
  // after this body.
  ~RecordingBar() override { Detach(); }
  // The control shares the pane's ID, so the ID that finds the bar as a subview also names it in a
  // value message.
  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  // Stores the numbers as given, without clamping or ordering them, so a test sees exactly what
  // the scroller sent.
  void SetValues(double value, double minimum, double maximum, double page) override {
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
    page_ = page;
  }
  bool vertical;
};

class RecordingParts : public CScrollerPartsMaker {
 public:
  CPane* MakeBar(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id, bool vertical,
                 std::int32_t) const override {
    return new RecordingBar(&scroller, frame, binding, id, vertical);
  }
  // Fillers are counted because a filler and a real size box are otherwise the same plain pane
  // here, found under the same ID.
  CPane* MakeSizeBox(CScroller& scroller, const CRectL& frame, std::uint32_t binding, CObjID id,
                     bool filler) const override {
    fillers += filler ? 1 : 0;
    return new CPane(&scroller, frame, 0, binding, id);
  }
  // Mutable because MakeSizeBox is const. The count adds up over the scrollers of a test until it
  // is reset.
  mutable int fillers = 0;
};

class ScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetScrollerPartsMaker(&parts_); }
  // The installed pointer refers to a member of the fixture, so it has to be cleared before the
  // fixture goes away.
  void TearDown() override { SetScrollerPartsMaker(nullptr); }

  // Gives null when the scroller did not make the part, which the tests of the options rely on.
  CPane* Bar(CScroller& scroller, CObjID id) { return dynamic_cast<CPane*>(scroller.FindSubView(id, false)); }

  ImageContext root_{400, 300};
  // Declared after root_, so it is destroyed first. Scrollers that BuildInto left in root_ are
  // destroyed later, when TearDown has already cleared the maker.
  RecordingParts parts_;
};

TEST_F(ScrollerTest, BarsRunAlongTheBottomAndRightWithTheSizeBoxInTheCorner) {
  CScroller scroller(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kAllControls, 0, 0, {});
  // The bar stops at 200 - 15 = 185 to leave the corner to the size box; the vertical bar stops at
  // 135 for the same reason.
  EXPECT_EQ(Bar(scroller, ScrollerHorizontalBarID())->GetFrame(), (CRectL{0, 135, 185, 150}));
  EXPECT_EQ(Bar(scroller, ScrollerVerticalBarID())->GetFrame(), (CRectL{185, 0, 200, 135}));
  EXPECT_EQ(Bar(scroller, ScrollerSizeBoxID())->GetFrame(), (CRectL{185, 135, 200, 150}));
  // The insets are four widths, one for each side, and not a rectangle with a position.
  EXPECT_EQ(scroller.GetPaneInsets(), (CRectL{0, 0, kBar, kBar}));
  EXPECT_EQ(scroller.GetInteriorRect(), (CRectL{0, 0, 185, 135}));
  EXPECT_EQ(parts_.fillers, 0);
  EXPECT_NE(scroller.GetHorizontalBar(), nullptr);
  EXPECT_NE(scroller.GetVerticalBar(), nullptr);
}

TEST_F(ScrollerTest, WhichPartsAScrollerMakesFollowsItsOptions) {
  struct Case {
    std::uint32_t options;
    bool horizontal, vertical, box;
    int fillers;
    CRectL insets;
  };
  const Case cases[] = {
      {CScroller::kNoControls, false, false, false, 0, {0, 0, 0, 0}},
      {CScroller::kXBar | CScroller::kYBar, true, true, true, 1, {0, 0, kBar, kBar}},
      {CScroller::kXBar, true, false, false, 0, {0, 0, 0, kBar}},
      {CScroller::kYBar | CScroller::kSizeBox, false, true, true, 0, {0, 0, kBar, 0}},
  };
  for (const Case& c : cases) {
    // The maker is shared by the cases, so the count must start afresh. Only the two bars without
    // a size box get a filler, which closes the corner between them.
    parts_.fillers = 0;
    CScroller scroller(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, c.options, 0, 0, {});
    EXPECT_EQ(scroller.GetHorizontalBar() != nullptr, c.horizontal) << c.options;
    EXPECT_EQ(scroller.GetVerticalBar() != nullptr, c.vertical) << c.options;
    EXPECT_EQ(scroller.GetSizeBox() != nullptr, c.box) << c.options;
    EXPECT_EQ(parts_.fillers, c.fillers) << c.options;
    EXPECT_EQ(scroller.GetPaneInsets(), c.insets) << c.options;
  }
  // A single horizontal bar runs to the right edge.
  CScroller single(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kXBar, 0, 0, {});
  EXPECT_EQ(Bar(single, ScrollerHorizontalBarID())->GetFrame(), (CRectL{0, 135, 200, 150}));
}

TEST_F(ScrollerTest, AGapBesideABarLeavesRoomForAnotherView) {
  // The gaps are given as left, top, right and bottom. The horizontal bar starts at 40 and ends 20
  // before the corner, at 185 - 20 = 165, and the freed pieces keep the bar's height.
  CScroller scroller(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kAllControls, 0, 0, {40, 0, 20, 0});
  EXPECT_EQ(Bar(scroller, ScrollerHorizontalBarID())->GetFrame(), (CRectL{40, 135, 165, 150}));
  EXPECT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapLeft), (CRectL{0, 135, 40, 150}));
  EXPECT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapRight), (CRectL{165, 135, 185, 150}));
}

TEST_F(ScrollerTest, TheBarsFollowThePaneAndMoveIt) {
  CScroller scroller(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kAllControls, 0, 0, {});
  // Creating the pane under the scroller is enough to connect them; no further call is made before
  // the bars are checked.
  CScrollPane pane(&scroller, scroller.GetInteriorRect(), 0, Bind::kScrollable, 500, 400, CObjID("Test/Pane"));
  CScrollbarControl* horizontal = scroller.GetHorizontalBar();
  CScrollbarControl* vertical = scroller.GetVerticalBar();
  ASSERT_EQ(scroller.GetScrollPane(), &pane);
  EXPECT_EQ(horizontal->GetMaximum(), 500 - 185);
  EXPECT_EQ(horizontal->GetPage(), 185);
  EXPECT_EQ(vertical->GetMaximum(), 400 - 135);
  EXPECT_EQ(vertical->GetButtonIncrement(), 16);
  EXPECT_EQ(vertical->GetPageIncrement(), 135 - 16);

  pane.ScrollToPosition({30, 40}, true, false);
  EXPECT_EQ(horizontal->GetValue(), 30);
  EXPECT_EQ(vertical->GetValue(), 40);

  const struct {
    double value;
    std::int32_t y;
  } moves[] = {{12.5, 13}, {-0.5, 0}, {300, 265}};
  // 12.5 rounds to 13, -0.5 becomes -1 and is clamped to 0, and 300 is cut to the maximum of 400 -
  // 135 = 265. The message's ID picks the axis, so x keeps its 30.
  for (const auto& move : moves) {
    CValMsg<CNumber> message(nullptr, CKeyboardMod(), CSystemTime{}, ScrollerVerticalBarID(), kPhaseTrackChange);
    message.value = move.value;
    EXPECT_TRUE(scroller.DoValue(message));
    EXPECT_EQ(pane.GetScrollPosition(), (CPointL{30, move.y})) << move.value;
  }
}

// The bars' values and the moves they and the keys make, worked out from the pane's range and compared over random
// panes and positions.
TEST_F(ScrollerTest, BarValuesMovesAndKeysAgreeWithAWorkedModel) {
  std::mt19937 random(2410);
  const auto press = [](CScroller& scroller, std::uint32_t keyCode) {
    CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{keyCode, 0}, CKeyboardMod());
    return scroller.DoKeyboard(message);
  };
  for (int round = 0; round < 500; ++round) {
    const std::int32_t width = 80 + static_cast<std::int32_t>(random() % 300);
    const std::int32_t height = 80 + static_cast<std::int32_t>(random() % 200);
    CScroller scroller(&root_, {0, 0, width, height}, 0, 0, CObjID{}, CScroller::kAllControls, 0, 0, {});
    // The range is at least the scroller's full size, while the interior is 15 smaller. So both
    // axes can scroll, and the maximum is 15 or more.
    const std::int32_t rangeX = width + static_cast<std::int32_t>(random() % 2000);
    const std::int32_t rangeY = height + static_cast<std::int32_t>(random() % 2000);
    CScrollPane pane(&scroller, scroller.GetInteriorRect(), 0, Bind::kScrollable, rangeX, rangeY, CObjID("Test/Pane"));
    const CPointL max{rangeX - pane.GetBoundsWidth(), rangeY - pane.GetBoundsHeight()};
    auto clampTo = [&](CPointL p) { return CPointL{std::clamp(p.x, 0, max.x), std::clamp(p.y, 0, max.y)}; };
    CPointL line{1, 1}, page{10, 10};
    pane.GetScrollSteps(line, page);
    // The added 1 lets the draw reach the maximum itself.
    const CPointL at{static_cast<std::int32_t>(random() % (max.x + 1)),
                     static_cast<std::int32_t>(random() % (max.y + 1))};
    pane.ScrollToPosition(at, true, false);
    CScrollbarControl* horizontal = scroller.GetHorizontalBar();
    CScrollbarControl* vertical = scroller.GetVerticalBar();
    ASSERT_EQ(horizontal->GetValue(), at.x);
    ASSERT_EQ(vertical->GetValue(), at.y);
    ASSERT_EQ(horizontal->GetMinimum(), 0);
    ASSERT_EQ(horizontal->GetMaximum(), max.x);
    ASSERT_EQ(vertical->GetMaximum(), max.y);
    ASSERT_EQ(horizontal->GetPage(), pane.GetBoundsWidth());
    ASSERT_EQ(vertical->GetPage(), pane.GetBoundsHeight());
    ASSERT_EQ(horizontal->GetButtonIncrement(), line.x);
    ASSERT_EQ(vertical->GetPageIncrement(), page.y);
    ASSERT_EQ(horizontal->GetPageIncrement(), page.x);
    // A bar's value is rounded half away from zero.
    const double value = (static_cast<double>(random() % 4001) - 1000) / 2;
    const bool onX = random() % 2 == 0;
    CValMsg<CNumber> message(nullptr, CKeyboardMod(), CSystemTime{},
                             onX ? ScrollerHorizontalBarID() : ScrollerVerticalBarID(), kPhaseTrackChange);
    message.value = value;
    ASSERT_TRUE(scroller.DoValue(message));
    const std::int32_t rounded = static_cast<std::int32_t>(std::round(value));
    // Only the axis of the sending bar changes. The value runs from -500 to 1500 in halves, so
    // negative, half and too large values all come up.
    const CPointL moved = clampTo(onX ? CPointL{rounded, at.y} : CPointL{at.x, rounded});
    ASSERT_EQ(pane.GetScrollPosition(), moved) << value;
    constexpr std::uint32_t kPageDown = 121, kPageUp = 116;
    const bool down = random() % 2 == 0;
    ASSERT_TRUE(press(scroller, down ? kPageDown : kPageUp));
    ASSERT_EQ(pane.GetScrollPosition(), clampTo({moved.x, moved.y + (down ? page.y : -page.y)}));
    scroller.LineDown();
    scroller.LineUp();
    scroller.LineUp();
    // Each step is clamped before the next one. With a maximum of 100 and a start at 95, one line
    // down stops at 100 and two up end at 68; adding the steps first would wrongly give 79.
    const CPointL paged = clampTo({moved.x, moved.y + (down ? page.y : -page.y)});
    const CPointL once = clampTo({paged.x, paged.y + line.y});
    const CPointL twice = clampTo({once.x, once.y - line.y});
    ASSERT_EQ(pane.GetScrollPosition(), clampTo({twice.x, twice.y - line.y}));
  }
}

TEST_F(ScrollerTest, PageKeysHomeAndEndScrollThePane) {
  // The height of 115 less the bar of 15 gives the pane 100, and so a page of 84.
  CScroller scroller(&root_, {0, 0, 200, 115}, 0, 0, CObjID{}, CScroller::kAllControls, 0, 0, {});
  CScrollPane pane(&scroller, scroller.GetInteriorRect(), 0, Bind::kScrollable, 500, 400, CObjID("Test/Pane"));
  ASSERT_EQ(pane.GetBoundsHeight(), 100);
  const auto press = [&](std::uint32_t keyCode) {
    CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{keyCode, 0}, CKeyboardMod());
    return scroller.DoKeyboard(message);
  };
  constexpr std::uint32_t kPageDown = 121, kPageUp = 116, kHome = 115, kEnd = 119;
  EXPECT_TRUE(press(kPageDown));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{0, 84}));
  EXPECT_TRUE(press(kEnd));
  // End goes to the maximum on both axes, 500 - 185 and 400 - 100. Page Up then changes y only, by
  // 84.
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{315, 300}));
  EXPECT_TRUE(press(kPageUp));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{315, 216}));
  EXPECT_TRUE(press(kHome));
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{0, 0}));
  EXPECT_EQ(scroller.GetVerticalBar()->GetValue(), 0);
}

TEST_F(ScrollerTest, AutoHiddenBarsGiveTheirRoomToThePaneAndComeBack) {
  CScroller scroller(&root_, {0, 0, 200, 150}, 0, 0, CObjID{}, CScroller::kAllControls | CScroller::kAutoHideScrollBars,
                     0, 0, {});
  // The pointers are fetched once and used to the end: a hidden part is not destroyed, only no
  // longer shown.
  CPane* horizontal = Bar(scroller, ScrollerHorizontalBarID());
  CPane* vertical = Bar(scroller, ScrollerVerticalBarID());
  CPane* box = scroller.GetSizeBox();
  // Tall enough to scroll vertically only.
  CScrollPane pane(&scroller, scroller.GetInteriorRect(), 0, Bind::kScrollable, 100, 400, CObjID("Test/Pane"));
  // The pane's creation alone has already hidden the bar, since a width of 100 fits into 185.
  EXPECT_FALSE(horizontal->IsShown());
  EXPECT_TRUE(vertical->IsShown());
  EXPECT_EQ(pane.GetFrame(), (CRectL{0, 0, 185, 150}));
  // With the horizontal bar gone, this one runs to the bottom edge. The size box still counts as
  // shown while one bar is visible.
  EXPECT_EQ(vertical->GetFrame(), (CRectL{185, 0, 200, 150}));
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(scroller.GetVerticalBar()->GetPage(), 150);

  pane.SetImageRect({0, 0, 100, 100}, false);  // fits both ways
  EXPECT_FALSE(vertical->IsShown());
  EXPECT_FALSE(box->IsShown());
  EXPECT_EQ(pane.GetFrame(), (CRectL{0, 0, 200, 150}));

  // The change needs both bars back at once, and the pane must shrink again to the room they
  // leave.
  pane.SetImageRect({0, 0, 500, 400}, false);  // scrolls both ways again
  EXPECT_TRUE(horizontal->IsShown());
  EXPECT_TRUE(vertical->IsShown());
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(pane.GetFrame(), (CRectL{0, 0, 185, 135}));
  EXPECT_EQ(horizontal->GetFrame(), (CRectL{0, 135, 185, 150}));
  EXPECT_EQ(vertical->GetFrame(), (CRectL{185, 0, 200, 135}));
  EXPECT_EQ(scroller.GetHorizontalBar()->GetMaximum(), 500 - 185);
}

TEST_F(ScrollerTest, ALayoutSizesAnEmptyScrollerForItsBarsAndKeepsChildrenClearOfThem) {
  auto* empty = BuildInto<CScroller>(root_, "CScroller(frame_size: 3);");
  ASSERT_NE(empty, nullptr);
  // The measured size is 64 plus the frame of 3 on each side. The next scroller has no vertical
  // bar or size box, and its height falls to the bar's 15.
  EXPECT_EQ(empty->GetFrame(), (CRectL{0, 0, 70, 70}));
  auto* single = BuildInto<CScroller>(root_, "CScroller(scroller_vertical_bar: 0, scroller_size_box: 0);");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetFrame(), (CRectL{0, 0, 64, kBar}));
  // The gaps are read by their layout names, and widen the measured scroller by the room they keep.
  auto* gapped = BuildInto<CScroller>(root_,
                                      "CScroller(scroller_gap_left: 40, scroller_gap_right: 7, scroller_gap_top: 5, "
                                      "scroller_gap_bottom: 9);");
  ASSERT_NE(gapped, nullptr);
  EXPECT_EQ(gapped->GetFrame(), (CRectL{0, 0, 64 + 40 + 7, 64 + 5 + 9}));
  EXPECT_EQ(Bar(*gapped, ScrollerHorizontalBarID())->GetFrame().left, 40);
  EXPECT_EQ(Bar(*gapped, ScrollerVerticalBarID())->GetFrame().top, 5);
  EXPECT_EQ(gapped->GetInteriorRect(CScroller::kInteriorGapLeft).Width(), 40);
  EXPECT_EQ(gapped->GetInteriorRect(CScroller::kInteriorGapBottom).Height(), 9);
  // A frame style of 0 is the well with the well option, none without it; a given style is kept.
  const struct {
    const char* text;
    std::int32_t style;
  } styles[] = {{"CScroller(scroller_well_frame: 1);", 10}, {"CScroller();", 0}, {"CScroller(frame_style: 3);", 3}};
  for (const auto& c : styles) {
    auto* styled = BuildInto<CScroller>(root_, c.text);
    ASSERT_NE(styled, nullptr) << c.text;
    EXPECT_EQ(styled->GetFrameStyle(), c.style) << c.text;
  }
  auto* filled = BuildInto<CScroller>(root_,
                                      "CScroller(frame_size: 3) { CScrollPane(view_id: 'Test/Pane', width: 100, "
                                      "height: 80, view_binding: kBind_Scrollable, "
                                      "view_bounds_width: 300, view_bounds_height: 300); }");
  ASSERT_NE(filled, nullptr);
  ASSERT_NE(filled->GetScrollPane(), nullptr);
  // The child is moved in by the frame of 3 but keeps its 100 x 80. The scroller then measures 3 +
  // 100 + 3 + 15 = 121 wide and 101 high.
  EXPECT_EQ(filled->GetScrollPane()->GetFrame(), (CRectL{3, 3, 103, 83}));
  EXPECT_EQ(filled->GetFrame().Width(), 3 + 100 + 3 + kBar);
  EXPECT_EQ(filled->GetFrame().Height(), 3 + 80 + 3 + kBar);
}

// The bars, the size box, the insets and the gaps, worked out from the frame and compared over random scrollers.
TEST_F(ScrollerTest, PartsInsetsAndGapsAgreeWithAWorkedModel) {
  std::mt19937 random(1230);
  for (int round = 0; round < 2000; ++round) {
    const std::uint32_t options = random() % 8;
    const std::int32_t style = static_cast<std::int32_t>(random() % 4);
    const std::int32_t width = 80 + static_cast<std::int32_t>(random() % 300);
    const std::int32_t height = 80 + static_cast<std::int32_t>(random() % 200);
    const std::int32_t left = static_cast<std::int32_t>(random() % 50), top = static_cast<std::int32_t>(random() % 50);
    // A gap of 0 is drawn often on purpose of coverage: there the bar keeps its overlap instead of
    // starting at a distance.
    auto gap = [&] { return random() % 3 == 0 ? 0 : static_cast<std::int32_t>(random() % 41); };
    const CRectL gaps{gap(), gap(), gap(), gap()};
    CScroller scroller(&root_, {left, top, left + width, top + height}, 0, 0, CObjID{}, options, 0, style, gaps);
    // T is the bar's full thickness and O the part by which it reaches over the frame's edge,
    // which only style 0 can have. Their difference t is what the bar takes from the interior.
    const std::int32_t T = style == 0 ? CScroller::BarThickness(0) : (style == 3 ? 11 : 15);
    const std::int32_t O = style == 0 ? CScroller::BarOverlap(0) : 0;
    const std::int32_t t = T - O;
    const bool x = options & CScroller::kXBar, y = options & CScroller::kYBar, box = options & CScroller::kSizeBox;
    const CRectL I = scroller.GetImageRect();
    const CRectL F = I;  // no frame band
    // The bar is pushed out by O at the left and the bottom. Its right end lies O past the start
    // of the corner box, so the two overlap there by O.
    CRectL h{F.left - O, F.bottom - T + O, F.right - T + 2 * O, F.bottom + O};
    CRectL v{F.right - T + O, F.top - O, F.right + O, F.bottom - T + 2 * O};
    // With nothing in the corner the bar runs on to the edge. This has to come before the gaps,
    // which are taken off the final end.
    if (!y && !box) h.right = F.right + O;
    if (!x && !box) v.bottom = F.bottom + O;
    if (gaps.left > 0) h.left = F.left + gaps.left;
    if (gaps.top > 0) v.top = F.top + gaps.top;
    // A gap also takes back the overlap. With O at 0, an end at 185 and a gap of 20, the bar ends
    // at 165.
    if (gaps.right > 0) h.right = h.right - O - gaps.right;
    if (gaps.bottom > 0) v.bottom = v.bottom - O - gaps.bottom;
    const std::string what = "options " + std::to_string(options) + " style " + std::to_string(style);
    CPane* hb = Bar(scroller, ScrollerHorizontalBarID());
    CPane* vb = Bar(scroller, ScrollerVerticalBarID());
    CPane* sb = Bar(scroller, ScrollerSizeBoxID());
    ASSERT_EQ(hb != nullptr, x) << what;
    ASSERT_EQ(vb != nullptr, y) << what;
    // Two bars bring a corner box even without the option, as a filler.
    ASSERT_EQ(sb != nullptr, box || (x && y)) << what;
    if (x) {
      ASSERT_EQ(hb->GetFrame(), h) << what;
      ASSERT_EQ(hb->GetBinding(), 129u) << what;
    }
    if (y) {
      ASSERT_EQ(vb->GetFrame(), v) << what;
      ASSERT_EQ(vb->GetBinding(), 66u) << what;
    }
    if (sb) {
      ASSERT_EQ(sb->GetFrame(), (CRectL{F.right - T + O, F.bottom - T + O, F.right + O, F.bottom + O})) << what;
      ASSERT_EQ(sb->GetBinding(), 192u) << what;
    }
    // Only a bar takes room from the pane. A size box alone leaves the insets at 0.
    const CRectL insets{F.left - I.left, F.top - I.top, I.right - F.right + (y ? t : 0),
                        I.bottom - F.bottom + (x ? t : 0)};
    ASSERT_EQ(scroller.GetPaneInsets(), insets) << what;
    ASSERT_EQ(scroller.GetInteriorRect(CScroller::kInteriorScrollerPane),
              (CRectL{I.left + insets.left, I.top + insets.top, I.right - insets.right, I.bottom - insets.bottom}))
        << what;
    // The strip is worked out even when there is no horizontal bar, and a gap of 0 makes it empty
    // in width.
    ASSERT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapLeft),
              (CRectL{F.left, F.bottom - t, F.left + gaps.left, F.bottom}))
        << what;
    ASSERT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapTop),
              (CRectL{F.right - t, F.top, F.right, F.top + gaps.top}))
        << what;
    // Here, unlike for the insets, a box alone does count: the gap ends where the corner begins.
    // With F.right at 200, t at 15 and a gap of 20, it spans 165 to 185.
    const std::int32_t sr = (y || box) ? t : 0, sbm = (x || box) ? t : 0;
    ASSERT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapRight),
              (CRectL{F.right - sr - gaps.right, F.bottom - t, F.right - sr, F.bottom}))
        << what;
    ASSERT_EQ(scroller.GetInteriorRect(CScroller::kInteriorGapBottom),
              (CRectL{F.right - t, F.bottom - sbm - gaps.bottom, F.right, F.bottom - sbm}))
        << what;
  }
}

}  // namespace
}  // namespace Tarvo
