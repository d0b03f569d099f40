/*
 * Places a scrollable CPane inside an ImageContext, scrolls it and checks the position, the
 * rectangles that moved and the region left pending for repaint. Where the pending region is
 * compared, the whole root is validated first, so that the comparison sees just what the scroll
 * under test adds. On each axis the largest position is the image size less the view size. Without
 * big coordinates a scroll moves the view's bounds over the image; with them the bounds stay and
 * the image moves the other way. The random test near the end checks the view against separate
 * arithmetic for revealing and centring.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "framework/drawing/system_port.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// A scrollable view that records its notices.
class Scroller : public CPane {
 public:
  Scroller(CView* supervisor, const CRectL& frame, std::int32_t imageWidth, std::int32_t imageHeight,
           std::uint32_t options = 0)
      : CPane(supervisor, frame, options, Bind::kScrollable, imageWidth, imageHeight, 0) {}
  // Stores the arguments and does not call the base class, so a test can count the notices as well
  // as read them.
  void ScrollNotify(const CPointL& delta, const CPointL& position, const CPointL& maximum,
                    const CPointL& visible) override {
    notices.push_back({delta, position, maximum, visible});
  }
  // Members stand in the order of ScrollNotify's parameters, because the braces in push_back fill
  // them by position; all four are CPointL, so a swap would still compile.
  struct Notice {
    CPointL delta, position, maximum, visible;
  };
  std::vector<Notice> notices;
};

TEST(ViewScrolling, ClampKeepsEachCoordinateBetweenZeroAndItsMaximum) {
  ImageContext root(100, 100);
  // A 150 by 52 image in a 50 by 50 view gives maxima of 100 and 2. Hence x = -5 rises to 0 and y
  // = 3 drops to 2.
  Scroller view(&root, {0, 0, 50, 50}, 150, 52);
  CPointL position{-5, 3};
  view.ClampScrollPosition(position);
  EXPECT_EQ(position, (CPointL{0, 2}));
  // The double version has the same limits: 120.5 comes down to 100 and -0.5 goes up to 0.
  CPointD precise{120.5, -0.5};
  view.ClampScrollPositionD(precise);
  EXPECT_EQ(precise, (CPointD{100, 0}));
}

TEST(ViewScrolling, DeltasBelowOneDoNothingAtAll) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 200, 200);
  // Neither delta amounts to a whole unit in either direction, so there must be no notice at all,
  // not even one with a zero delta.
  view.ScrollContentsBy(true, false, 0.9, -0.9);
  EXPECT_TRUE(view.notices.empty());
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{0, 0}));
}

TEST(ViewScrolling, AHiddenViewScrollsItsCoordinatesAndNotifiesWithoutTouchingTheWindow) {
  ImageContext root(100, 100);
  // Created invisible, so the scroll has coordinates to move but no pixels to repaint.
  Scroller view(&root, {0, 0, 50, 50}, 200, 200, ViewOption::kInvisible);
  CPane child(&view, {10, 10, 20, 20}, 0, 0, 0);
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  view.ScrollContentsBy(true, false, 7, 3);
  // The bounds shift by the delta and keep their size of 50 by 50. The maximum reported below is
  // 200 - 50 = 150 on both axes.
  EXPECT_EQ(view.GetBounds(), (CRectL{7, 3, 57, 53}));
  ASSERT_EQ(view.notices.size(), 1u);
  EXPECT_EQ(view.notices[0].delta, (CPointL{7, 3}));
  EXPECT_EQ(view.notices[0].position, (CPointL{7, 3}));
  EXPECT_EQ(view.notices[0].maximum, (CPointL{150, 150}));
  EXPECT_EQ(view.notices[0].visible, (CPointL{50, 50}));
  EXPECT_TRUE(root.Pending().IsEmpty());
}

// Runs several ways of scrolling and expects the same outcome from them: however the pixels are
// moved, the pending region ends as the view's full frame.
TEST(ViewScrolling, AVisibleScrollRepaintsTheWholeVisibleArea) {
  struct Case {
    std::uint32_t options;
    double dx, dy;
  };
  const Case cases[] = {
      {0, 5, -4},                          // smooth
      {ViewOption::kChunkyScroll, -6, 9},  // chunky: the strips go as pieces of their own
      {ViewOption::kEntireScroll, 1, 0},
      {0, 60, 0},  // wider than the view: a whole repaint
  };
  for (const Case& c : cases) {
    ImageContext root(100, 100);
    Scroller view(&root, {10, 10, 60, 60}, 300, 300, c.options);
    // Starts well away from both ends of the range 0 to 250, so that no delta in the table is
    // clamped; from position 0 the negative ones would be lost.
    view.ScrollTo({100, 100});
    root.ValidateRegion(CRegion(0, 0, 100, 100));
    view.ScrollContentsBy(false, false, c.dx, c.dy);
    EXPECT_EQ(root.Pending(), CRegion(10, 10, 60, 60)) << c.options;
    // The deltas in the table are whole numbers, so the casts drop nothing: -6 and 9 lead to 94
    // and 109.
    EXPECT_EQ(view.GetScrollPosition(),
              (CPointL{100 + static_cast<std::int32_t>(c.dx), 100 + static_cast<std::int32_t>(c.dy)}));
  }
}

// Keeps its top-right corner out of what is scrolled, so that the exposed strip shows beside the area.
class CornerKeeper : public Scroller {
 public:
  using Scroller::Scroller;
  // The corner is worked out from the current bounds, which move with the scroll, so it stays at
  // the view's top right and not at a fixed place in the image. The area is both input and result
  // of Difference.
  void AdjustScrollArea(CRegion& area, std::int32_t, std::int32_t) override {
    const CRectL b = GetBounds();
    CRegion::Difference(area, CRegion(b.right - 10, b.top, b.right, b.top + 10), area);
  }
};

// A scroll to the right brings new content in at the right: the strip exposed is the one the content left, there.
TEST(ViewScrolling, TheExposedStripLiesWhereTheContentLeft) {
  ImageContext root(100, 100);
  CornerKeeper view(&root, {10, 10, 60, 60}, 300, 300);
  view.ScrollTo({100, 100});
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  view.ScrollContentsBy(false, false, 5, 0);
  CRegion expected(10, 10, 60, 60);
  // In root coordinates the kept corner spans 50 to 60 on x and 10 to 20 on y. A scroll of 5
  // exposes the strip from 55 to 60 over the full height, so just the corner's other half, 50 to
  // 55, is not pending.
  CRegion::Difference(expected, CRegion(50, 10, 55, 20), expected);
  EXPECT_EQ(root.Pending(), expected);
}

// A caller that has focused the port scrolls only what the port's clip holds.
TEST(ViewScrolling, WithTheWholePortTheAreaIsThePortsClip) {
  ImageContext root(100, 100);
  Scroller view(&root, {10, 10, 60, 60}, 300, 300);
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  CSystemPort& port = *root.GetWindowPort();
  // The clip is given in the view's coordinates: with the view at (10, 10), its 20 by 20 square is
  // 10 to 30 in the root. It has to be set before the scroll, which takes its area from it. The
  // position still moves by the full delta.
  port.SetOriginAndClip(view.GetPortOrigin(), CRegion(0, 0, 20, 20));
  view.ScrollContentsBy(false, true, 0, 3);
  EXPECT_EQ(root.Pending(), CRegion(10, 10, 30, 30));
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{0, 3}));
}

TEST(ViewScrolling, ScrollToTheCurrentPositionDoesNothing) {
  ImageContext root(100, 100);
  Scroller view(&root, {10, 10, 60, 60}, 300, 300);
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  view.ScrollTo({0, 0});
  EXPECT_TRUE(root.Pending().IsEmpty());
  view.ScrollTo({20, 0});
  EXPECT_EQ(root.Pending(), CRegion(10, 10, 60, 60));
}

TEST(ViewScrolling, RevealScrollsOnlyForHiddenRectsUnlessPartialIsAsked) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 300, 300);
  view.RevealHiddenRect({40, 10, 60, 20}, false, false);  // half visible: stays
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{0, 0}));
  view.RevealRect({40, 10, 60, 20}, true, false, false);  // fits: its right edge comes to the bounds' right
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{10, 0}));
  // The bounds are now {10, 0, 60, 50} and the rect is wholly hidden. Its right edge asks for 120
  // - 60 = 60 more and its bottom for 220 - 50 = 170.
  view.RevealHiddenRect({100, 200, 120, 220}, false, false);
  EXPECT_EQ(view.GetBounds(), (CRectL{70, 170, 120, 220}));
}

TEST(ViewScrolling, CenterRectCentresNarrowRectsAndAlignsWideOnes) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 300, 300);
  view.CenterRect({100, 0, 110, 10}, false, false);
  // centre (105) comes to the bounds' centre (25): a scroll of 80 on x; y lies inside.
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{80, 0}));
  // The bounds start at 80 here. A wide rect cannot be centred usefully, so its left edge is
  // brought to theirs, a scroll of 20.
  view.CenterRect({100, 0, 200, 10}, false, false);  // wider than the bounds, sticking out on the right
  EXPECT_EQ(view.GetBounds().left, 100);
}

// The rules of revealing and centring, per axis, written out from their description: the change that brings the
// span [start, end) into view of [boundsStart, boundsEnd).
std::int32_t RevealShift(std::int32_t start, std::int32_t end, std::int32_t boundsStart, std::int32_t boundsEnd,
                         bool partial) {
  // A span as long as the bounds counts as not narrower, which makes no difference to the shift
  // since both edges then line up together.
  const bool narrower = end - start < boundsEnd - boundsStart;
  // Ends are exclusive, so a span that merely touches the bounds is hidden. A narrow span moves by
  // the shorter way, while a wide one lines up its far edge. With partial set, a span sticking out
  // at both ends is settled here: -10 to 70 against 0 to 50 gives 70 - 50 = 20.
  if (start < boundsStart && (end <= boundsStart || partial)) return narrower ? start - boundsStart : end - boundsEnd;
  if (end > boundsEnd && (start >= boundsEnd || partial)) return narrower ? end - boundsEnd : start - boundsStart;
  return 0;
}

std::int32_t CentreShift(std::int32_t start, std::int32_t end, std::int32_t boundsStart, std::int32_t boundsEnd) {
  const bool narrower = end - start < boundsEnd - boundsStart;
  // Both centres are halved before the subtraction, and the order matters for odd sums: -11 to 20
  // against 0 to 50 gives 4 - 25 = -21, while halving the difference would give -20.
  const std::int32_t centres = (start + end) / 2 - (boundsStart + boundsEnd) / 2;
  // A span that starts before the bounds and reaches their end or passes it already fills the
  // view, so it stays.
  if (start < boundsStart) return end < boundsEnd ? (narrower ? centres : end - boundsEnd) : 0;
  return end > boundsEnd ? (narrower ? centres : start - boundsStart) : 0;
}

TEST(ViewScrolling, RevealingAndCentringFollowTheRulesForRandomRectsInBothRepresentations) {
  enum class Operation { kRevealHidden, kRevealPartial, kCentre };
  // The fixed seed repeats the same trials from run to run, so a reported trial number can be
  // looked into again.
  std::mt19937 random(11);
  int scrolled = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    ImageContext root(200, 200);
    const std::int32_t width = 10 + random() % 60;
    const std::int32_t height = 10 + random() % 60;
    const bool big = random() % 3 == 0;
    CPane view(&root, {0, 0, width, height}, big ? ViewOption::kBigCoordinates : 0,
               Bind::kScrollable | Bind::kLimitLeft | Bind::kLimitTop, random() % 200, random() % 200, 0);
    view.ScrollTo({static_cast<std::int32_t>(random() % 150), static_cast<std::int32_t>(random() % 150)});
    // Read after ScrollTo, which may have been asked for more than the maximum, and before the
    // operation, because the shifts are relative to this state.
    const CRectL bounds = view.GetBounds();
    const CRectL range = view.GetScrollRange();
    const CPointL before = view.GetScrollPosition();
    CRectL rect;
    // The rect starts between 80 before and 79 after the bounds' own start and is 0 to 99 long, so
    // it may be empty, hidden, partly visible or wider than the view.
    rect.left = bounds.left - 80 + static_cast<std::int32_t>(random() % 160);
    rect.top = bounds.top - 80 + static_cast<std::int32_t>(random() % 160);
    rect.right = rect.left + static_cast<std::int32_t>(random() % 100);
    rect.bottom = rect.top + static_cast<std::int32_t>(random() % 100);
    const auto operation = static_cast<Operation>(random() % 3);

    CPointL shift;
    if (operation == Operation::kCentre) {
      shift = {CentreShift(rect.left, rect.right, bounds.left, bounds.right),
               CentreShift(rect.top, rect.bottom, bounds.top, bounds.bottom)};
      view.CenterRect(rect, false, false);
    } else {
      const bool partial = operation == Operation::kRevealPartial;
      shift = {RevealShift(rect.left, rect.right, bounds.left, bounds.right, partial),
               RevealShift(rect.top, rect.bottom, bounds.top, bounds.bottom, partial)};
      view.RevealRect(rect, partial, false, false);
    }
    CPointL expected = before;
    if (shift.x != 0 || shift.y != 0) {
      // std::clamp needs an upper limit no lower than 0, so the scroll range must be at least as
      // large as the bounds, even for a drawn image smaller than the view.
      expected = {std::clamp(before.x + shift.x, 0, range.Width() - bounds.Width()),
                  std::clamp(before.y + shift.y, 0, range.Height() - bounds.Height())};
    }
    ASSERT_EQ(view.GetScrollPosition(), expected) << "trial " << trial;
    if (big) {
      ASSERT_EQ(view.GetBounds(), bounds) << "trial " << trial;
    }
    // Counts changes of position, so a shift that clamping cancels is left out.
    if (!(expected == before)) ++scrolled;
  }
  EXPECT_GT(scrolled, 1000);  // the trials reach the scrolling branches, not only the ones that stay
}

TEST(ViewScrolling, BigCoordinatesMoveTheImageAndKeepTheBounds) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 300, 300, ViewOption::kBigCoordinates);
  view.ScrollContentsBy(false, false, 20, 10);
  EXPECT_EQ(view.GetBounds(), (CRectL{0, 0, 50, 50}));
  // The image's origin is the position negated: scrolling by (20, 10) puts it at (-20, -10), with
  // the size of 300 kept.
  EXPECT_EQ(view.GetImageRect(), (CRectL{-20, -10, 280, 290}));
  EXPECT_EQ(view.GetScrollRange(), (CRectL{-20, -10, 280, 290}));
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{20, 10}));
  view.ScrollTo({5, 5});
  EXPECT_EQ(view.GetBounds(), (CRectL{0, 0, 50, 50}));
  EXPECT_EQ(view.GetImageRect().left, -5);
}

TEST(ViewScrolling, ChildrenBoundToTheImageFollowIt) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 300, 300, ViewOption::kBigCoordinates);
  CPane child(&view, {10, 10, 20, 20}, 0, Bind::kLeft | Bind::kTop, 0);
  view.ScrollContentsBy(false, false, 4, 6);
  // The child moves with the image by the negated delta: 10 - 4 = 6 on x and 10 - 6 = 4 on y.
  EXPECT_EQ(child.GetFrame(), (CRectL{6, 4, 16, 14}));
}

TEST(ViewScrolling, RevealInScrollersScrollsTheNearestScrollingAncestor) {
  ImageContext root(100, 100);
  Scroller scroller(&root, {0, 0, 50, 50}, 300, 300);
  CPane content(&scroller, {0, 0, 300, 300}, 0, 0, 0);
  CPane field(&content, {10, 80, 30, 90}, 0, 0, 0);
  // The direct supervisor, content, is not scrollable, so the request has to climb one level
  // further. The field ends at 90 and the bounds at 50, hence a scroll of 40.
  field.RevealInScrollers();
  EXPECT_EQ(scroller.GetScrollPosition(), (CPointL{0, 40}));
  // After that scroll the visible span is 40 to 90, which holds 45 to 49, so nothing may move.
  CPane visibleField(&content, {10, 45, 30, 49}, 0, 0, 0);
  visibleField.RevealInScrollers();
  EXPECT_EQ(scroller.GetScrollPosition(), (CPointL{0, 40}));
}

TEST(ViewScrolling, OutsideBoundsExcludesTheRightAndBottomEdges) {
  ImageContext root(100, 100);
  Scroller view(&root, {0, 0, 50, 50}, 300, 300);
  EXPECT_FALSE(view.IsOutsideBounds({49.9, 0}));
  EXPECT_TRUE(view.IsOutsideBounds({50, 0}));
  EXPECT_TRUE(view.IsOutsideBounds({-1, 0}));
}

}  // namespace
}  // namespace Tarvo
