/*
 * Checks the marquee that a drag draws over a zoom pane and the zoom it leads to. The fixture
 * builds a 100 by 100 scrollable pane with bounds of 400 by 400 in an image context. The tests
 * begin a tracker at a click, feed it mouse points or time steps, and end, cancel or orphan it;
 * then they read its rectangle, the dash phase, the pane's zoom or the pixels. The last test gets
 * its tracker from a real click on the pane.
 */
#include "framework/controls/zoom/zoom_tracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

class ZoomTrackerTest : public ::testing::Test {
 protected:
  ZoomTrackerTest() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    CBuildContext context;
    context.defaultParent = &root_;
    context.currentParent = &root_;
    // Should the text build no zoom pane, the cast leaves pane_ null, which the tests check before
    // they use it.
    pane_ = dynamic_cast<CZoomPane*>(BuildFromLayoutText(
        context,
        "CZoomPane(width: 100, height: 100, view_binding: kBind_Scrollable, view_bounds_width: 400, "
        "view_bounds_height: 400);"));
  }
  // The tracker being drawn is registered outside the fixture, so it is cleared before the root it
  // draws on goes away.
  ~ZoomTrackerTest() override { SetCurrentTrackerDrawing(nullptr); }

  // A tracker that began at the click, as StartTracking begins it.
  std::shared_ptr<CZoomTracker> Begin(const CPointD& at) {
    auto tracker = std::make_shared<CZoomTracker>(*pane_, 0x33);
    // The click must be set before tracking begins, since the rectangle starts from it.
    tracker->SetClick(CMouseClick(at, CKeyboardMod(), CSystemTime(0), CObjID{}, CObjID{}));
    tracker->BeginTracking();
    return tracker;
  }

  ImageContext root_{200, 200};
  CZoomPane* pane_ = nullptr;
};

TEST_F(ZoomTrackerTest, TheRectangleSpansTheClickAndTheMouseWhicheverWayTheDragGoes) {
  ASSERT_NE(pane_, nullptr);
  auto down = Begin({20, 30});
  down->TrackPoint({60, 50});
  auto up = Begin({60, 50});
  up->TrackPoint({20, 30});
  // The right and bottom edges lie one past the mouse pixel, which belongs to the rectangle: 60
  // becomes 61 and 50 becomes 51. The reverse drag has to give the same result.
  EXPECT_EQ(down->GetRect(), (CRectD{20, 30, 61, 51}));
  EXPECT_EQ(up->GetRect(), down->GetRect());
  EXPECT_EQ(up->GetShownRect(), up->GetRect());
}

TEST_F(ZoomTrackerTest, ReleasingZoomsToTheRectangleAndAClickZoomsOneStepThere) {
  ASSERT_NE(pane_, nullptr);
  auto drag = Begin({10, 10});
  drag->TrackPoint({59, 34});  // 50 x 25: the width decides, 100 / 50 of zoom 1
  drag->EndTracking(false);
  EXPECT_DOUBLE_EQ(pane_->GetZoom(), 2);
  // Once the drag has ended no outline may be left on the pane.
  EXPECT_EQ(drag->GetShownRect(), CRectD{});

  auto click = Begin({30, 40});
  // Before the first mouse point the rectangle is empty; the point at the same place then makes it
  // 1 by 1.
  EXPECT_EQ(click->GetRect(), (CRectD{30, 40, 30, 40}));
  click->TrackPoint({30, 40});
  EXPECT_EQ(click->GetRect(), (CRectD{30, 40, 31, 41}));
  click->EndTracking(false);
  // The drag above left the zoom at 2, so one step leads to 3. Taken as a drag, a 1 by 1 rectangle
  // would ask for 100 / 1 instead.
  EXPECT_DOUBLE_EQ(pane_->GetZoom(), 3);
}

TEST_F(ZoomTrackerTest, ACancelledDragOrAForgottenPaneDoesNotZoom) {
  ASSERT_NE(pane_, nullptr);
  auto cancelled = Begin({10, 10});
  cancelled->TrackPoint({60, 60});
  cancelled->EndTracking(true);
  EXPECT_EQ(pane_->GetZoom(), 1);
  auto forgotten = Begin({10, 10});
  forgotten->TrackPoint({60, 60});
  forgotten->ForgetPane(pane_);
  EXPECT_EQ(forgotten->GetZoomPane(), nullptr);
  // The release comes after the pane is forgotten, so the tracker has to end without a pane to
  // zoom.
  forgotten->EndTracking(false);
  EXPECT_EQ(pane_->GetZoom(), 1);
}

TEST_F(ZoomTrackerTest, TheDashesCrawlAtMostEveryTwentiethOfASecond) {
  ASSERT_NE(pane_, nullptr);
  auto tracker = Begin({10, 10});
  tracker->TrackPoint({40, 40});
  const double start = CSystemTime::Now().Seconds();
  // 0.01 seconds is less than a twentieth, so the phase stays; the step at 0.06 is past it and
  // moves the dashes by one.
  tracker->Step(start + 0.01);
  EXPECT_EQ(tracker->GetAntsPhase(), 0);
  // Earlier repaint marks are cleared so that the next step's own mark can be compared exactly.
  root_.ValidateRegion(CRegion(0, 0, 200, 200));
  tracker->Step(start + 0.06);
  EXPECT_EQ(tracker->GetAntsPhase(), 1);
  // Only the outline's ring is marked for repainting.
  const CRegion ring(CRegion(10, 10, 41, 41), CRegion(11, 11, 40, 40), CRegion::Operation::Difference);
  EXPECT_EQ(root_.Pending(), ring);
  // Seven more steps, each 0.06 apart, take the phase from 1 through 7 and back to 0: it repeats
  // after 8.
  for (int step = 2; step <= 8; ++step) tracker->Step(start + 0.06 * step);
  EXPECT_EQ(tracker->GetAntsPhase(), 0);
}

TEST_F(ZoomTrackerTest, TheOutlineIsDrawnOverThePaneWhileItTracks) {
  ASSERT_NE(pane_, nullptr);
  root_.InvalidateVisible();
  root_.DrawPending();
  // The colour is taken before any tracker exists, for comparison with the inside of the marquee
  // later.
  const std::uint32_t inside = root_.Pixel(30, 30);
  auto tracker = Begin({20, 20});
  // The tracker must be registered before the mouse point, because the outline is drawn as the
  // point is tracked.
  SetCurrentTrackerDrawing(tracker);
  tracker->TrackPoint({50, 50});
  // The white pen and then the dashes: every pixel of the frame is white or black, the inside untouched.
  int white = 0;
  int black = 0;
  // The top edge runs from 20 to 50 inclusive, 31 pixels, so with a pattern of 8 both colours
  // occur more than 8 times.
  for (std::int32_t x = 20; x <= 50; ++x) {
    const std::uint32_t top = root_.Pixel(x, 20);
    EXPECT_TRUE(top == 0xFFFFFF || top == 0x000000) << x;
    white += top == 0xFFFFFF ? 1 : 0;
    black += top == 0x000000 ? 1 : 0;
  }
  // Phase 0 starts the dashes 7 along: the corner lies in a gap and the dash begins one pixel on.
  EXPECT_EQ(root_.Pixel(20, 20), 0xFFFFFFu);
  EXPECT_EQ(root_.Pixel(21, 20), 0x000000u);
  EXPECT_GT(white, 8);
  EXPECT_GT(black, 8);
  EXPECT_EQ(root_.Pixel(35, 35), inside);
}

TEST_F(ZoomTrackerTest, ACommandClickOnAZoomPaneStartsTheMarqueeAndDeletingThePaneForgetsIt) {
  ASSERT_NE(pane_, nullptr);
  pane_->Click(CMouseClick({30, 30}, CKeyboardMod(CKeyboardMod::kCommand), CSystemTime(0), CObjID{}, CObjID{}));
  auto tracker = std::dynamic_pointer_cast<CZoomTracker>(GetCurrentTracker());
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->GetZoomPane(), pane_);
  EXPECT_EQ(tracker->GetClick().where, (CPointD{30, 30}));
  // The shared pointer keeps the tracker alive, so it can still be asked after its pane is gone.
  delete pane_;
  pane_ = nullptr;
  EXPECT_EQ(tracker->GetZoomPane(), nullptr);
  // The current tracker is global; aborting it here keeps it out of later tests, and the abort has
  // to work without a pane.
  AbortCurrentTracker();
}

}  // namespace
}  // namespace Tarvo
