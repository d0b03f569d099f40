/*
 * Checks where panes end up when a supervisor is resized, an image is replaced, a view is scrolled
 * or points are converted, by comparing frames, bounds, image rectangles and scroll ranges with
 * expected values. Two tests drive panes with seeded random input and compare them with BindAxis
 * and RangeAxis, which work out one axis at a time in plain integers; the others use small figures
 * that can be checked by hand. Each test builds its own ImageContext. Panes are locals declared
 * after their supervisors, so they are destroyed first, ahead of the DeleteChildren call in the
 * context's destructor.
 */
#include <gtest/gtest.h>

#include <random>

#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// A container whose image can be changed from outside, so that its children's bindings apply.
class Container : public CPane {
 public:
  Container(CView* supervisor, const CRectL& frame, std::uint32_t binding = 0)
      : CPane(supervisor, frame, 0, binding, 0) {}
};

// Box widens from 100 to 130, so its right edge moves by 30 and its left edge by 0. FixedRight
// shifts both edges of the child, to 10 + 30 = 40 and 30 + 30 = 60, while kSizeable without a side
// adds 0 on the left and 30 on the right.
TEST(ViewGeometry, BindingsFollowAGrowingSupervisor) {
  struct Case {
    const char* name;
    std::uint32_t binding;
    CRectL frame;
  };
  // The supervisor grows by 30 on the right; the child starts at (10, 10, 30, 20).
  const Case cases[] = {
      {"FixedRight", Bind::kRight, {40, 10, 60, 20}},  {"SizeRight", Bind::kRight | Bind::kXSizeable, {10, 10, 60, 20}},
      {"Sizeable", Bind::kSizeable, {10, 10, 60, 20}}, {"FixedLeft", Bind::kLeft, {10, 10, 30, 20}},
      {"Fixed", Bind::kFixed, {10, 10, 30, 20}},
  };
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    Container box(&root, {0, 0, 100, 50});
    CPane child(&box, {10, 10, 30, 20}, 0, c.binding, 0);
    box.SetSize(130, 50);
    EXPECT_EQ(child.GetFrame(), c.frame) << c.name;
    // The bounds have to widen with the frame; checking the frame alone would miss local
    // coordinates left at the old width of 20.
    EXPECT_EQ(child.GetBounds().Width(), c.frame.Width()) << c.name;
  }
}

// A whole number from `from` to `to`, both included.
std::int32_t Between(std::mt19937& random, std::int32_t from, std::int32_t to) {
  // From -20 to 100 there are 121 values, and the remainder runs from 0 to 120. `to` must not be
  // below `from`: one less would make the divisor 0. Equal ends give that one value but still use
  // up a draw.
  return from + static_cast<std::int32_t>(random() % static_cast<unsigned>(to - from + 1));
}

// One axis of a binding, worked out from the reference and its change: the new {start, end} of the view.
struct AxisBinding {
  // Low stands for left or top and high for right or bottom. The order matters, since the callers
  // fill the struct by position.
  bool centre, sizeable, low, high;
};
// L and W are the view's start and extent before the change. sLow and sHigh are the reference's
// edges after it, and dLow and dHigh say how far each has moved, so sLow - dLow is the old low
// edge.
std::pair<std::int32_t, std::int32_t> BindAxis(const AxisBinding& b, std::int32_t L, std::int32_t W, std::int32_t sLow,
                                               std::int32_t sHigh, std::int32_t dLow, std::int32_t dHigh) {
  const std::int32_t R = L + W;
  if (!b.centre) {
    if (!b.sizeable) {
      // A view that is not sizeable keeps its extent and rides on one edge. Low is tested first,
      // so it wins when both side bits are set; with neither set the view stays put.
      if (b.low) return {L + dLow, R + dLow};
      if (b.high) return {L + dHigh, R + dHigh};
      return {L, R};
    }
    // One side bit moves that edge and leaves the other where it was. With no side bit each edge
    // follows its own side of the reference. Low again wins over high.
    if (b.low) return {L + dLow, R};
    if (b.high) return {L, R + dHigh};
    return {L + dLow, R + dHigh};
  }
  // Both centres are halved separately from whole sums, as the fraction is dropped each time.
  // Taking half of the change instead could differ by one.
  const std::int32_t c = (sLow + sHigh) / 2;
  const std::int32_t c0 = ((sLow - dLow) + (sHigh - dHigh)) / 2;
  // The growth of each half: the new distance from edge to centre less the old one. A reference
  // going from 0..20 to 0..41 has centres 10 and 20, so the left half grows by 10 and the right
  // one by 11.
  const std::int32_t gl = (c - sLow) - (c0 - (sLow - dLow));
  const std::int32_t gr = (sHigh - c) - ((sHigh - dHigh) - c0);
  if (!b.sizeable) {
    if (b.low) return {c - W, c};
    if (b.high) return {c, c + W};
    // The end is the start plus W, not the centre plus W / 2, so an odd extent keeps its full
    // width and the extra unit falls on the high side.
    return {c - W / 2, c - W / 2 + W};
  }
  // The edge away from the centre takes the growth of its own half. For W = 6, growth 10 and
  // centre 20 the start is 20 - 6 - 10 = 4 and the end 20.
  if (b.low) return {c - W - gl, c};
  if (b.high) return {c, c + W + gr};
  // Nothing is clamped here. When the reference shrinks by more than W, N is negative and the end
  // comes out before the start; the pane is expected to give the same.
  const std::int32_t N = W + gl + gr;
  return {c - N / 2, c - N / 2 + N};
}

// The seed is fixed, so a failing round fails again with the same numbers on the next run. The
// first mismatch ends the test.
TEST(ViewGeometry, BindingsAgreeWithAWorkedModel) {
  std::mt19937 random(7102);
  const auto any = [&](std::int32_t from, std::int32_t to) { return Between(random, from, to); };
  ImageContext root(500, 500);
  for (int round = 0; round < 5000; ++round) {
    // The binding takes the low eight bits and the pins the four bits from 10 up. The pins go to
    // box and the binding to the child, so the two rules are tested together but computed apart.
    const std::uint32_t binding = random() & 0xFF;
    const std::uint32_t pins = (random() % 16) << 10;
    // Braced lists are evaluated from left to right, which keeps the order of the draws fixed. The
    // left is at most 50 and the right at least 60, so box is at least 10 wide and high.
    Container box(&root, {any(0, 50), any(0, 50), any(60, 400), any(60, 400)}, pins);
    // Holds just the corner; the two zeros are not read. The corner has to be drawn first because
    // the far edges below are measured from it, and an extent of 0 is allowed.
    const CRectL childFrame{any(-20, 100), any(-20, 100), 0, 0};
    const CRectL frame{childFrame.left, childFrame.top, childFrame.left + any(0, 90), childFrame.top + any(0, 90)};
    CPane child(&box, frame, 0, binding, 0);
    // Read back instead of using `frame`, because a centred binding places the view during
    // construction. The model must start from where the child really is.
    const CRectL start = child.GetFrame();
    const CRectL before = box.GetImageRect();
    const CRectL oldFrame = box.GetFrame();
    const CRectL newFrame{any(0, 50), any(0, 50), any(60, 400), any(60, 400)};
    box.SetFrame(newFrame);
    // The pins decide which local edges move with the frame.
    const auto pinned = [](std::int32_t low, std::int32_t high, bool pinLow, bool pinHigh, std::int32_t dLow,
                           std::int32_t dHigh) {
      // With both pins each local edge moves with its own frame edge. With the high pin alone the
      // high edge stays and the low one absorbs the change of size; otherwise the low edge stays
      // and the high one absorbs it.
      if (pinLow && pinHigh) return std::pair{low + dLow, high + dHigh};
      if (pinHigh) return std::pair{low + dLow - dHigh, high};
      return std::pair{low, high + dHigh - dLow};
    };
    const auto bx = pinned(before.left, before.right, pins & Bind::kPinLeft, pins & Bind::kPinRight,
                           newFrame.left - oldFrame.left, newFrame.right - oldFrame.right);
    const auto by = pinned(before.top, before.bottom, pins & Bind::kPinTop, pins & Bind::kPinBottom,
                           newFrame.top - oldFrame.top, newFrame.bottom - oldFrame.bottom);
    // Compared before the child, since the child's model below starts from box's new image. A
    // wrong pin is then reported as such and not as a wrong binding.
    ASSERT_EQ(box.GetBounds(), (CRectL{bx.first, by.first, bx.second, by.second})) << "pins " << pins;
    const CRectL after = box.GetImageRect();
    // The explicit comparisons with 0 are needed inside braces, where an unsigned integer may not
    // narrow to bool. The changes passed are those of the image in local coordinates, not those of
    // the frame.
    const auto x = BindAxis({(binding & Bind::kXCenter) != 0, (binding & Bind::kXSizeable) != 0,
                             (binding & Bind::kLeft) != 0, (binding & Bind::kRight) != 0},
                            start.left, start.Width(), after.left, after.right, after.left - before.left,
                            after.right - before.right);
    const auto y = BindAxis({(binding & Bind::kYCenter) != 0, (binding & Bind::kYSizeable) != 0,
                             (binding & Bind::kTop) != 0, (binding & Bind::kBottom) != 0},
                            start.top, start.Height(), after.top, after.bottom, after.top - before.top,
                            after.bottom - before.bottom);
    ASSERT_EQ(child.GetFrame(), (CRectL{x.first, y.first, x.second, y.second}))
        << "binding " << binding << " pins " << pins << " round " << round;
  }
}

// The scroll range of one axis from the image, the bounds' extent and the limits, and the bounds brought inside it.
void RangeAxis(std::int32_t imageLow, std::int32_t imageHigh, std::int32_t W, bool limitLow, bool limitHigh,
               std::int32_t& boundsLow, std::int32_t& scrollLow, std::int32_t& scrollHigh) {
  // An image at least as large as the bounds is its own range. The later branches widen the range
  // to exactly W, so it is never smaller than the bounds.
  if (imageHigh - imageLow >= W) {
    scrollLow = imageLow;
    scrollHigh = imageHigh;
  } else if (limitLow) {
    // The low limit is tested before the high one and therefore wins when both are set: the image
    // sits at the low end and the spare room lies beyond it.
    scrollLow = imageLow;
    scrollHigh = imageLow + W;
  } else if (limitHigh) {
    scrollLow = imageHigh - W;
    scrollHigh = imageHigh;
  } else {
    // The spare room is split in two, and an odd unit goes to the high side. An image 0..49 in
    // bounds 80 wide has 31 to spare, so the range is -15..65 with 15 below and 16 above.
    scrollLow = imageLow - (W - (imageHigh - imageLow)) / 2;
    scrollHigh = scrollLow + W;
  }
  // Because the range is at least W wide, a correction at one end cannot push the bounds past the
  // other, so one pass is enough.
  if (boundsLow < scrollLow) {
    boundsLow = scrollLow;
  } else if (scrollHigh < boundsLow + W) {
    boundsLow = scrollHigh - W;
  }
}

TEST(ViewGeometry, ScrollRangesAgreeWithAWorkedModel) {
  std::mt19937 random(602);
  const auto any = [&](std::int32_t from, std::int32_t to) { return Between(random, from, to); };
  ImageContext root(400, 400);
  for (int round = 0; round < 5000; ++round) {
    const std::uint32_t limits = (random() % 16) << 14;
    Container parent(&root, {0, 0, 400, 400});
    const std::int32_t W = any(1, 200), H = any(1, 200);
    CPane pane(&parent, {0, 0, W, H}, 0, Bind::kScrollable | limits, 0);
    // These two calls put the pane at some scrolled position before the call under test. The
    // bounds are read afterwards, so the model does not depend on how the requested position was
    // limited.
    pane.SetImageRect({0, 0, any(0, 600), any(0, 600)}, false);
    pane.ScrollToPosition({any(0, 400), any(0, 400)}, false, false);
    const CRectL bounds = pane.GetBounds();
    const CRectL image{any(-100, 100), any(-100, 100), 0, 0};
    const CRectL rect{image.left, image.top, image.left + any(0, 400), image.top + any(0, 400)};
    std::int32_t bx = bounds.left, by = bounds.top;
    // Even rounds replace the image and start from the present bounds; odd rounds start from an
    // anchor. Both then go through the same clamping.
    if (round % 2 == 0) {
      pane.SetImageRect(rect, false);
    } else {
      // The anchor of the new image lands at the fractions of the bounds.
      const double fx = any(0, 100) / 100.0, fy = any(0, 100) / 100.0;
      const CPointL anchor{any(-50, 450), any(-50, 450)};
      pane.SetImageRectAnchored(fx, fy, rect, anchor, nullptr, false);
      // The fraction of the extent is cut to a whole number before it is subtracted. With fx =
      // 0.33 and W = 10 that is 3, so an anchor at 50 puts the bounds at 47.
      bx = anchor.x - static_cast<std::int32_t>(fx * W);
      by = anchor.y - static_cast<std::int32_t>(fy * H);
    }
    CRectL scroll;
    // bx is passed by reference and comes back clamped, so the checks below must follow both
    // calls.
    RangeAxis(rect.left, rect.right, W, limits & Bind::kLimitLeft, limits & Bind::kLimitRight, bx, scroll.left,
              scroll.right);
    RangeAxis(rect.top, rect.bottom, H, limits & Bind::kLimitTop, limits & Bind::kLimitBottom, by, scroll.top,
              scroll.bottom);
    ASSERT_EQ(pane.GetImageRect(), rect) << round;
    ASSERT_EQ(pane.GetScrollRange(), scroll) << "limits " << limits << " round " << round;
    ASSERT_EQ(pane.GetBounds(), (CRectL{bx, by, bx + W, by + H})) << "limits " << limits << " round " << round;
    // The position counts from the start of the range, not of the image, and so is 0 when a small
    // image sits centred in its bounds.
    ASSERT_EQ(pane.GetScrollPosition(), (CPointL{bx - scroll.left, by - scroll.top}));
    ASSERT_EQ(pane.GetMaxScroll(), (CPointL{scroll.Width() - W, scroll.Height() - H}));
  }
}

TEST(ViewGeometry, CentredBindingsUseTheReferenceCentre) {
  ImageContext root(200, 200);
  Container box(&root, {0, 0, 20, 20});
  // A 9-wide view in a 20-wide reference starts at 10 - 4 = 6.
  CPane middle(&box, {0, 0, 9, 9}, 0, Bind::kXCenter | Bind::kYCenter, 0);
  EXPECT_EQ(middle.GetFrame(), (CRectL{6, 6, 15, 15}));
  // Centre-left puts the right edge on the centre line.
  CPane centreLeft(&box, {0, 0, 4, 4}, 0, Bind::kXCenter | Bind::kLeft, 0);
  EXPECT_EQ(centreLeft.GetFrame().right, 10);
  box.SetSize(40, 20);
  // The centre moves from 10 to 20 horizontally, giving 20 - 4 = 16, while the unchanged height
  // keeps the top at 6.
  EXPECT_EQ(middle.GetFrame(), (CRectL{16, 6, 25, 15}));
  EXPECT_EQ(centreLeft.GetFrame().right, 20);
}

// A 6-wide view centred in a 20-wide supervisor that grows to 40: the centre moves from 10 to 20 and each half
// of the reference grows by 10, which a sizeable view takes on the side or sides it is bound to.
TEST(ViewGeometry, CentredSizeableBindingsTakeTheGrowthOfTheirHalves) {
  struct Case {
    const char* name;
    std::uint32_t binding;
    std::int32_t placedLeft, placedRight, grownLeft, grownRight;
  };
  // The left of 2 given below does not survive construction: SizeMidX is placed at 10 - 3 = 7.
  // After the growth it is 6 + 10 + 10 = 26 wide and starts at 20 - 13 = 7 again, so its left edge
  // only seems fixed.
  const Case cases[] = {
      {"SizeMidX", Bind::kXCenter | Bind::kXSizeable, 7, 13, 7, 33},
      {"SizeCenterLeft", Bind::kXCenter | Bind::kXSizeable | Bind::kLeft, 4, 10, 4, 20},
      {"SizeCenterRight", Bind::kXCenter | Bind::kXSizeable | Bind::kRight, 10, 16, 20, 36},
      {"FixedCenterRight", Bind::kXCenter | Bind::kRight, 10, 16, 20, 26},
  };
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    Container box(&root, {0, 0, 20, 20});
    CPane view(&box, {2, 0, 8, 5}, 0, c.binding, 0);
    EXPECT_EQ(view.GetFrame().left, c.placedLeft) << c.name;
    EXPECT_EQ(view.GetFrame().right, c.placedRight) << c.name;
    box.SetSize(40, 20);
    EXPECT_EQ(view.GetFrame().left, c.grownLeft) << c.name;
    EXPECT_EQ(view.GetFrame().right, c.grownRight) << c.name;
    EXPECT_EQ(view.GetBounds().Width(), c.grownRight - c.grownLeft) << c.name;
  }
}

// With port coordinates a view's local coordinates are the window's, wherever its supervisor is scrolled to.
TEST(ViewGeometry, PortCoordinatesMakeLocalPointsWindowPoints) {
  ImageContext root(200, 200);
  CPane outer(&root, {10, 20, 110, 120}, 0, Bind::kScrollable, 300, 300, 0);
  outer.ScrollTo({3, 4});
  CPane view(&outer, {5, 5, 25, 25}, 0, Bind::kPortCoordinates, 0);
  // The left is 10 - 3 + 5 = 12 and the top 20 - 4 + 5 = 21. As the bounds already hold window
  // coordinates, the offset to the window is 0.
  EXPECT_EQ(view.GetBounds(), (CRectL{12, 21, 32, 41}));
  EXPECT_EQ(view.GetContextOffset(), (CPointL{0, 0}));
  view.SetSize(30, 20);
  EXPECT_EQ(view.GetBounds(), (CRectL{12, 21, 42, 41}));
  EXPECT_EQ(view.GetContextOffset(), (CPointL{0, 0}));
}

TEST(ViewGeometry, AZeroDeltaStillReachesTheChildren) {
  ImageContext root(200, 200);
  Container box(&root, {0, 0, 100, 100});
  Container inner(&box, {10, 10, 50, 50});
  CPane leaf(&inner, {0, 0, 10, 10}, 0, Bind::kXCenter | Bind::kYCenter, 0);
  EXPECT_EQ(leaf.GetFrame(), (CRectL{15, 15, 25, 25}));
  // Move the leaf by hand; a zero-delta pass must re-centre it.
  leaf.SetFrame({0, 0, 10, 10});
  // The call is made on box, two levels above the leaf. Inner does not change, so a pass that
  // stopped at an unmoved child would leave the leaf at (0, 0).
  box.ApplyBindingToChildren(CRectL{});
  EXPECT_EQ(leaf.GetFrame(), (CRectL{15, 15, 25, 25}));
}

TEST(ViewGeometry, ScrollRangeWidensANarrowImageByItsLimit) {
  struct Case {
    std::uint32_t limit;
    std::int32_t left, right;
  };
  // The image is 50 wide in bounds of 80, so 30 is spare: 15 on each side without a limit, or all
  // of it on the right or on the left. The image rectangle itself must stay as given.
  const Case cases[] = {{0, -15, 65}, {Bind::kLimitLeft, 0, 80}, {Bind::kLimitRight, -30, 50}};
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    CPane view(&root, {0, 0, 80, 40}, 0, Bind::kXScrollable | c.limit, 50, 40, 0);
    EXPECT_EQ(view.GetScrollRange().left, c.left) << c.limit;
    EXPECT_EQ(view.GetScrollRange().right, c.right) << c.limit;
    EXPECT_EQ(view.GetImageRect(), (CRectL{0, 0, 50, 40}));
  }
}

TEST(ViewGeometry, ShrinkingTheImageClampsTheScrollPosition) {
  ImageContext root(200, 200);
  CPane view(&root, {0, 0, 50, 50}, 0, Bind::kScrollable, 200, 200, 0);
  // 150 is the furthest a 200-wide image scrolls in bounds of 50. At 100 wide the furthest is 50,
  // so both axes are pulled back.
  view.ScrollTo({150, 120});
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{150, 120}));
  view.SetImageRect({0, 0, 100, 100}, false);
  EXPECT_EQ(view.GetScrollPosition(), (CPointL{50, 50}));
  EXPECT_EQ(view.GetBounds(), (CRectL{50, 50, 100, 100}));
}

TEST(ViewGeometry, AnAnchoredImageKeepsItsPointAtTheGivenFractionOfTheBounds) {
  ImageContext root(200, 200);
  CPane view(&root, {0, 0, 100, 50}, 0, Bind::kScrollable, 200, 100, 0);
  // The image doubles; its point (200, 40) is to appear at the middle of the bounds.
  view.SetImageRectAnchored(0.5, 0.5, {0, 0, 400, 200}, {200, 40}, nullptr, false);
  // The left is 200 - 0.5 * 100 = 150 and the top 40 - 0.5 * 50 = 15.
  EXPECT_EQ(view.GetBounds(), (CRectL{150, 15, 250, 65}));
  EXPECT_EQ(view.GetImageRect(), (CRectL{0, 0, 400, 200}));

  CPane big(&root, {0, 0, 100, 50}, ViewOption::kBigCoordinates, Bind::kScrollable, 200, 100, 0);
  big.SetImageRectAnchored(0.5, 0.5, {0, 0, 400, 200}, {200, 40}, nullptr, false);
  // With big coordinates the bounds stay at the origin and the image moves the opposite way, to
  // -150 and -15. The scroll position comes out the same as above.
  EXPECT_EQ(big.GetBounds(), (CRectL{0, 0, 100, 50}));
  EXPECT_EQ(big.GetImageRect(), (CRectL{-150, -15, 250, 185}));
  EXPECT_EQ(big.GetScrollPosition(), (CPointL{150, 15}));
}

TEST(ViewGeometry, NonScrollableAxesKeepTheImageEqualToTheBounds) {
  ImageContext root(200, 200);
  CPane view(&root, {5, 5, 45, 25}, 0, 0, 300, 300, 0);
  // The 300 by 300 image passed in gives way to the 40 by 20 of the frame, since no axis has a
  // scroll binding.
  EXPECT_EQ(view.GetImageRect(), (CRectL{0, 0, 40, 20}));
  EXPECT_EQ(view.GetScrollRange(), view.GetBounds());
}

TEST(ViewGeometry, ChangingTheFrameInvalidatesOldAndNewAreasButNotForZero) {
  ImageContext root(200, 200);
  CPane view(&root, {10, 10, 20, 20}, 0, 0, 0);
  // Empties the update region first, so that Pending() reports what the two frame changes add and
  // nothing left from setting up.
  root.ValidateRegion(CRegion(0, 0, 200, 200));
  view.ChangeFrameBy(CRectL{});
  EXPECT_TRUE(root.Pending().IsEmpty());
  // The rectangle holds a change for each edge: 30 on both left and right moves the view without
  // resizing it.
  view.ChangeFrameBy({30, 0, 30, 0});
  CRegion expected(10, 10, 20, 20);
  CRegion::Union(expected, CRegion(40, 10, 50, 20), expected);
  EXPECT_EQ(root.Pending(), expected);
  EXPECT_EQ(view.GetFrame(), (CRectL{40, 10, 50, 20}));
}

TEST(ViewGeometry, PinsDecideWhichLocalEdgeStays) {
  struct Case {
    std::uint32_t pins;
    CRectL bounds;
  };
  // The frame grows by 10 on the left.
  const Case cases[] = {
      {0, {0, 0, 30, 10}},
      {Bind::kPinLeft, {0, 0, 30, 10}},
      {Bind::kPinRight, {-10, 0, 20, 10}},
      {Bind::kPinLeft | Bind::kPinRight, {-10, 0, 20, 10}},
  };
  // The frame goes from 20 to 30 wide. Without the right pin the local left stays at 0; with it
  // the local right stays at 20. With both pins the right still stays, because the right edge of
  // the frame did not move.
  for (const Case& c : cases) {
    ImageContext root(200, 200);
    CPane view(&root, {20, 0, 40, 10}, 0, c.pins, 0);
    view.ChangeFrameBy({-10, 0, 0, 0});
    EXPECT_EQ(view.GetBounds(), c.bounds) << c.pins;
  }
}

TEST(ViewGeometry, OffsetsChainFromTheViewToTheScreen) {
  ImageContext root(200, 200);
  CPane outer(&root, {10, 20, 110, 120}, 0, Bind::kScrollable, 300, 300, 0);
  CPane inner(&outer, {5, 5, 25, 25}, 0, 0, 0);
  outer.ScrollTo({3, 4});
  EXPECT_EQ(inner.GetContextOffset(), (CPointL{10 - 3 + 5, 20 - 4 + 5}));
  EXPECT_EQ(inner.GetPortOrigin(), (CPointL{-12, -21}));
  // The surface's window lies at (200, 100) on the screen.
  CPointL point{1, 1};
  inner.LocalToScreen(point);
  // The local point (1, 1) is at (13, 22) in the window, and the window's corner at (200, 100) is
  // added to that.
  EXPECT_EQ(point, (CPointL{213, 122}));
  inner.ScreenToLocal(point);
  EXPECT_EQ(point, (CPointL{1, 1}));
}

TEST(ViewGeometry, DeviceToPointsHalvesTowardZeroAtTwiceTheScale) {
  ImageContext root(200, 200);
  CPane view(&root, {0, 0, 10, 10}, 0, 0, 0);
  CRectL rect{3, -3, 7, 9};
  view.DeviceToPoints(rect);
  EXPECT_EQ(rect, (CRectL{3, -3, 7, 9}));
  root.SetBackingScale(2.0f);
  view.DeviceToPoints(rect);
  // Halving drops the fraction toward zero, so -3 becomes -1, not -2, and 9 becomes 4. The lost
  // halves do not return when the result is doubled below.
  EXPECT_EQ(rect, (CRectL{1, -1, 3, 4}));
  view.PointsToDevice(rect);
  EXPECT_EQ(rect, (CRectL{2, -2, 6, 8}));
}

TEST(ViewGeometry, SizeLimitsAreTheWidestPositiveValues) {
  ImageContext root(10, 10);
  CPane view(&root, {0, 0, 10, 10}, 0, 0, 0);
  EXPECT_EQ(view.GetMaximumSize(), (CPointL{0x7fffffff, 0x7fffffff}));
  EXPECT_EQ(view.GetMinimumSize(), (CPointL{0, 0}));
}

TEST(ViewGeometry, OwnRegionsLeaveOutVisibleChildren) {
  ImageContext root(100, 100);
  CPane view(&root, {0, 0, 50, 50}, 0, 0, 0);
  CPane child(&view, {10, 10, 20, 20}, 0, 0, 0);
  CPane hidden(&view, {30, 30, 40, 40}, ViewOption::kInvisible, 0, 0);
  CRegion expected(0, 0, 50, 50);
  CRegion::Difference(expected, CRegion(10, 10, 20, 20), expected);
  // The hidden child's area remains in the region, as nothing is drawn over it.
  EXPECT_EQ(view.OwnVisibleRegion(), expected);
  // A sibling in front is taken out of the available region of the one behind.
  CPane front(&root, {0, 0, 10, 10}, 0, 0, 0);
  // Adding at index 0 puts the pane in front; it was created last and so began behind `view`.
  root.RemoveChild(&front);
  root.AddChild(0, &front);
  CRegion available;
  view.GetAvailableRegion(available);
  // The available region spans the whole supervisor and is cut neither to the view's 50 by 50
  // frame nor by the view's own child.
  CRegion expectedAvailable(0, 0, 100, 100);
  CRegion::Difference(expectedAvailable, CRegion(0, 0, 10, 10), expectedAvailable);
  EXPECT_EQ(available, expectedAvailable);
}

}  // namespace
}  // namespace Tarvo
