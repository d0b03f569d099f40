/*
 * Posts mouse and key events to a test window and checks which tracker hooks run, in what order,
 * and where the tracked pane ends up scrolled. Delivering a press calls the pane's Click, which
 * hands StartTracking a factory; the tracker it makes then takes the following events and reports
 * back to the pane, which logs each hook. Posted events wait until Deliver runs, so a test can
 * queue a whole gesture first. The current tracker is shared by the whole program, so a test has
 * to end its tracker or destroy the tracked pane before the next one starts.
 */
#include "framework/views/tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/views/panner.h"
#include "framework/views/view_tracker.h"
#include "input_fixture.h"

namespace Tarvo {
namespace {

using os::NativeEventType;
using testing::InputRig;
using Log = std::vector<std::string>;

// Converts by truncating toward zero, so 15.75 is logged as 15.
std::string At(const CPointD& where) {
  return std::to_string(static_cast<int>(where.x)) + "," + std::to_string(static_cast<int>(where.y));
}

// A scrollable pane whose press starts a view tracker of itself and writes the hooks down.
class TrackingPane : public CPane {
 public:
  // An image width of 0 leaves the pane without a scrollable binding. The log is held by reference
  // and must outlive the pane, because destroying the pane can still write to it.
  TrackingPane(CView* supervisor, const CRectL& frame, Log& log, std::uint32_t trackerOptions = 0,
               std::int32_t imageWidth = 0, std::int32_t imageHeight = 0, std::uint32_t viewOptions = 0)
      : CPane(supervisor, frame, viewOptions, imageWidth > 0 ? Bind::kScrollable : 0, imageWidth, imageHeight, 0),
        log_(log),
        options_(trackerOptions) {}
  // Ends a running tracker while the overrides of this class are still in force. Once the base
  // destructor runs, virtual calls no longer reach them and the end hooks would not be logged.
  ~TrackingPane() override { Detach(); }

  void Click(const CMouseClick& click) override {
    // The click is captured by value, so the factory does not depend on the caller's object.
    // minimumStep is read when the factory runs, so a test has to set it before the press is
    // delivered.
    StartTracking([this, click] {
      auto tracker = std::make_shared<CViewTracker>(*this, options_, &clientData, 7);
      tracker->SetClick(click);
      tracker->SetMinimumScrollStep(minimumStep, minimumStep);
      return tracker;
    });
  }
  // Shows up in the log only when a release reaches the pane itself rather than a tracker.
  void ClickUp(const CMouseClick&) override { log_.push_back("click up"); }
  void PrepareTracking(CViewTracker&) override { log_.push_back("prepare"); }
  bool BeginTracking(CViewTracker&) override {
    log_.push_back("begin");
    return begins;
  }
  bool TrackMouseMoved(CViewTracker& tracker, bool, bool) override {
    // The point is in the pane's coordinates: a drag to 35,40 over a pane at 20,20 is logged as
    // 15,20.
    log_.push_back("moved " + At(tracker.GetCurrent().where));
    return true;
  }
  bool TrackKey(CViewTracker&, const CKeyboardMessage& message) override {
    log_.push_back(message.GetWhat() == GetFrameworkNames().keyChar ? "key char" : "key down");
    return true;
  }
  void EndTracking(CViewTracker& tracker, bool cancelled) override {
    // Click passes a pointer to clientData, which is not null, so "no data" means that the tracker
    // had dropped it before this hook ran.
    log_.push_back(std::string(cancelled ? "end cancelled " : "end ") + At(tracker.GetCurrent().where) +
                   (tracker.GetClientData() == nullptr ? " no data" : ""));
  }
  void FinishTracking(CViewTracker&) override { log_.push_back("finish"); }

  bool begins = true;
  int clientData = 0;
  std::int32_t minimumStep = 0;

 private:
  Log& log_;
  std::uint32_t options_;
};

TEST(MouseEvent, PressureComesFromTabletPressesAndDragsAndAKeyGivesTheMousePosition) {
  constexpr std::int16_t kTabletPoint = 1;
  struct Case {
    NativeEventType type;
    std::int16_t subtype;
    float pressure;
  };
  // Only the left press and the right drag with the tablet subtype take the event's 0.25; a
  // release, a move, another button's press and an ordinary press give 1.0. The value 0.25 is
  // exact in float and double, so comparing for equality holds.
  const Case cases[] = {
      {NativeEventType::kLeftMouseDown, kTabletPoint, 0.25f},
      {NativeEventType::kRightMouseDragged, kTabletPoint, 0.25f},
      {NativeEventType::kLeftMouseDown, 0, 1.0f},
      {NativeEventType::kLeftMouseUp, kTabletPoint, 1.0f},
      {NativeEventType::kOtherMouseDown, kTabletPoint, 1.0f},
      {NativeEventType::kMouseMoved, kTabletPoint, 1.0f},
  };
  InputRig rig;
  for (const Case& c : cases) {
    os::NativeEvent event;
    event.type = c.type;
    event.subtype = c.subtype;
    event.pressure = 0.25;
    event.x = 30;
    event.y = 40;
    const CMouseEvent record = CMouseEvent::Of(event);
    EXPECT_EQ(record.pressure, c.pressure) << static_cast<int>(c.type) << " subtype " << c.subtype;
    EXPECT_EQ(record.where, (CPointD{30, 40}));
  }
  // A key event is given no position here, so the pointer is put at a known place for the record
  // to pick up.
  rig.Screen().SetPointer({321, 123}, 0);
  os::NativeEvent key;
  key.type = NativeEventType::kKeyDown;
  key.pressure = 0.25;
  const CMouseEvent fromKey = CMouseEvent::Of(key);
  EXPECT_EQ(fromKey.where, (CPointD{321, 123}));
  EXPECT_EQ(fromKey.pressure, 1.0f);
}

TEST(MouseEvent, AnEraserInProximityMarksTheMouseEventsUntilAnotherPointerComes) {
  constexpr std::int16_t kTabletProximity = 2;
  constexpr intptr_t kPen = 1;
  constexpr intptr_t kEraser = 3;
  const auto of = [](NativeEventType type, std::int16_t subtype, intptr_t device) {
    os::NativeEvent event;
    event.type = type;
    event.subtype = subtype;
    event.data1 = device;
    return CMouseEvent::Of(event);
  };
  InputRig rig;
  // The order of these checks matters, since the eraser state outlives a single event. The drag
  // below carries no device and is still marked, because of this proximity event; the pen's
  // proximity event then clears the mark for the last drag.
  EXPECT_TRUE(of(NativeEventType::kMouseMoved, kTabletProximity, kEraser).eraser);
  EXPECT_TRUE(of(NativeEventType::kLeftMouseDragged, 0, 0).eraser);
  EXPECT_FALSE(of(NativeEventType::kKeyDown, 0, 0).eraser) << "not a mouse event";
  EXPECT_FALSE(of(NativeEventType::kMouseMoved, kTabletProximity, kPen).eraser);
  EXPECT_FALSE(of(NativeEventType::kLeftMouseDragged, 0, 0).eraser);
}

TEST(Tracker, ADragReleasedFarOutsideTheWindowEndsWithTheReleasePoint) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {20, 20, 120, 120}, log);
  rig.Press(30, 40);
  rig.Drag(35, 40);
  rig.Drag(-900, 1400);
  rig.Release(-900, 1400);
  rig.Deliver();
  // The pane's origin is subtracted and nothing is clamped: -900 - 20 = -920 and 1400 - 20 = 1380.
  // There is no "click up", because the tracker takes the release.
  EXPECT_EQ(log, (Log{"prepare", "begin", "moved 15,20", "moved -920,1380", "end -920,1380", "finish"}));
  EXPECT_EQ(GetCurrentTracker(), nullptr);
}

TEST(Tracker, AnotherButtonsReleaseIsNotConsumedAndTrackingGoesOn) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {0, 0, 100, 100}, log);
  rig.Press(10, 10);
  rig.Deliver();
  os::NativeEvent release;
  release.type = NativeEventType::kRightMouseUp;
  // Tracking began with the left button, so this release is refused and the tracker stays current.
  // The pane's destructor ends it later, while the log declared before the pane still exists.
  EXPECT_FALSE(OfferEventToCurrentTracker(release));
  EXPECT_NE(GetCurrentTracker(), nullptr);
}

TEST(Tracker, KeysReachTheTrackerTwiceWhenForwardedAndNotOtherwise) {
  for (const bool forwarded : {true, false}) {
    InputRig rig;
    Log log;
    // Keys go to the tracker only while its view holds the keyboard, which the press gives it.
    TrackingPane pane(&rig.root, {0, 0, 100, 100}, log, forwarded ? CTracker::kForwardKeys : 0, 0, 0,
                      ViewOption::kBullseye);
    rig.Press(10, 10);
    rig.Deliver();
    os::NativeEvent key;
    key.type = NativeEventType::kKeyDown;
    key.keyCode = 53;
    EXPECT_TRUE(pane.IsTarget());
    EXPECT_EQ(OfferEventToCurrentTracker(key), forwarded);
    // The single key-down event yields two hook calls, first the key down and then the character.
    const Log expected = forwarded ? Log{"prepare", "begin", "key down", "key char"} : Log{"prepare", "begin"};
    EXPECT_EQ(log, expected);
  }
}

TEST(Tracker, ATrackerThatDeclinesToBeginOnlyPreparesAndFinishes) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {0, 0, 100, 100}, log);
  // Has to be set before Deliver, which is when the press reaches Click and the tracker asks
  // whether to begin.
  pane.begins = false;
  rig.Press(10, 10);
  rig.Release(10, 10);
  rig.Deliver();
  // No end hook runs for tracking that never began, and the release goes to the pane as an
  // ordinary click up.
  EXPECT_EQ(log, (Log{"prepare", "begin", "finish", "click up"}));
  EXPECT_EQ(GetCurrentTracker(), nullptr);
}

TEST(Tracker, AbortingAViewTrackerClearsItsClientDataBeforeTheEndHooks) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {0, 0, 100, 100}, log);
  rig.Press(10, 10);
  rig.Deliver();
  AbortCurrentTracker();
  // The point is that of the press, which is already the current one although no drag followed.
  EXPECT_EQ(log, (Log{"prepare", "begin", "end cancelled 10,10 no data", "finish"}));
  EXPECT_EQ(GetCurrentTracker(), nullptr);
}

TEST(Tracker, AViewThatGoesAwayWhileTrackingEndsItsTrackerCancelledWhileStillWhole) {
  InputRig rig;
  Log log;
  // Allocated on the heap so that the test can destroy the pane in the middle of its tracking.
  auto* pane = new TrackingPane(&rig.root, {0, 0, 100, 100}, log);
  rig.Press(10, 10);
  rig.Deliver();
  delete pane;
  EXPECT_EQ(log, (Log{"prepare", "begin", "end cancelled 10,10 no data", "finish"}));
  EXPECT_EQ(GetCurrentTracker(), nullptr);
  rig.Drag(20, 20);
  rig.Release(20, 20);
  // The drag and the release are still handled, with no tracker left to take them.
  EXPECT_EQ(rig.Deliver(), 2);
}

TEST(Tracker, AnEmptyFactoryThrowsBeforeAnythingChanges) {
  InputRig rig;
  // Calling an empty std::function is what throws here, and no tracker has become current by then.
  EXPECT_THROW(StartTracking(TrackerFactory{}), std::bad_function_call);
  EXPECT_EQ(GetCurrentTracker(), nullptr);
}

TEST(Tracker, AutoScrollStepsByTheDistanceBeyondTheEdgeOrTheMinimumStep) {
  struct Case {
    const char* name;
    double x;
    std::int32_t minimumStep;
    std::int32_t scrolled;
  };
  // The pane spans x 50 to 150 of the root and starts scrolled to 100 of 400.
  const Case cases[] = {
      {"3 px left of the bounds", 47, 0, -3},           {"3 px right (right + 2)", 152, 0, 3},
      {"left with a minimum step", 47, 10, -10},        {"right with a minimum step", 152, 10, 10},
      {"far right: clamped to the range", 900, 0, 300},
  };
  for (const Case& c : cases) {
    InputRig rig;
    Log log;
    TrackingPane pane(&rig.root, {50, 50, 150, 150}, log, CTracker::kAutoScrollX, 500, 100);
    pane.ScrollToPosition({100, 0}, false, false);
    // Click copies the minimum into the tracker, so it is set before the press is delivered.
    pane.minimumStep = c.minimumStep;
    rig.Press(100, 100);
    rig.Drag(c.x, 100);
    rig.Deliver();
    EXPECT_EQ(pane.GetScrollPosition(), (CPointL{100 + c.scrolled, 0})) << c.name;
  }
}

// One drag beyond the edges of a 100 x 100 pane over a 500 x 500 image, against the step worked from the rules:
// the mouse counts as outside by its whole-pixel position; beyond the low edge the step is the distance to the
// position truncated toward zero, beyond the high edge one more, each at least the minimum step; the target is
// clamped to the scroll range.
TEST(Tracker, AutoScrollFollowsTheEdgeRulesOverRandomDrags) {
  // With a low edge of 100, a position of 96.75 truncates to 96 and gives -4; with a high edge of
  // 200, a position of 200 gives 1. Left of a low edge at 0, a position of -0.25 truncates to 0,
  // so without a minimum the step is 0 although the mouse is outside.
  const auto step = [](double local, std::int32_t low, std::int32_t high, std::int32_t minimum) {
    const std::int32_t truncated = static_cast<std::int32_t>(std::trunc(local));
    if (local < low) return -std::max(low - truncated, minimum);
    if (local >= high) return std::max(truncated - high + 1, minimum);
    return 0;
  };
  std::mt19937 random(7128);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 600; ++round) {
    InputRig rig;
    Log log;
    // The values 1 to 3 serve directly as the tracker's option bits: one axis, the other, or both.
    const std::uint32_t axes = static_cast<std::uint32_t>(between(1, 3));
    TrackingPane pane(&rig.root, {50, 50, 150, 150}, log, axes, 500, 500);
    const CPointL scroll{between(0, 400), between(0, 400)};
    pane.ScrollToPosition(scroll, false, false);
    pane.minimumStep = between(0, 3) == 0 ? 0 : between(1, 12);
    // Whole and fractional positions inside, near and far beyond each edge.
    const double x = between(-80, 280) + between(0, 3) * 0.25;
    // Quarters are exact in binary, so the expected value suffers no rounding before it is
    // truncated.
    const double y = between(-80, 280) + between(0, 3) * 0.25;
    rig.Press(100, 100);
    rig.Drag(x, y);
    rig.Deliver();

    // Takes off the pane's origin and adds the scroll position. For x 160.5 and scroll 120 this is
    // 230.5; the high edge is 220, so the step is 230 - 220 + 1 = 11 and the pane should end at
    // 131.
    const CPointD local{x - 50 + scroll.x, y - 50 + scroll.y};
    const bool outside = std::floor(x) < 50 || std::floor(x) >= 150 || std::floor(y) < 50 || std::floor(y) >= 150;
    CPointL expected = scroll;
    if (outside) {
      if (axes & CTracker::kAutoScrollX) expected.x += step(local.x, scroll.x, scroll.x + 100, pane.minimumStep);
      if (axes & CTracker::kAutoScrollY) expected.y += step(local.y, scroll.y, scroll.y + 100, pane.minimumStep);
      // The range ends at 400, the 500 of the image less the 100 that the pane shows.
      expected = CPointL{std::clamp(expected.x, 0, 400), std::clamp(expected.y, 0, 400)};
    }
    ASSERT_EQ(pane.GetScrollPosition(), expected) << "scrolled " << scroll.x << "," << scroll.y << " drag " << x << ","
                                                  << y << " step " << pane.minimumStep << " axes " << axes;
    // Ends the tracker before the pane and the rig of this round are destroyed.
    rig.Release(x, y);
    rig.Deliver();
  }
}

// A tracker that counts its auto-scroll hooks.
class CountingTracker : public CCoalescedTracker {
 public:
  using CCoalescedTracker::CCoalescedTracker;
  void WillAutoScroll(std::int32_t, std::int32_t) override { ++will; }
  void DidAutoScroll(std::int32_t, std::int32_t) override { ++did; }
  int will = 0;
  int did = 0;
};

class CountingPane : public CPane {
 public:
  CountingPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, Bind::kScrollable, 500, 100, 0) {}
  void Click(const CMouseClick& click) override {
    StartTracking([this, click] {
      tracker = std::make_shared<CountingTracker>(*this, CTracker::kAutoScrollX);
      tracker->SetClick(click);
      return tracker;
    });
  }
  // Shares ownership of the tracker, so its counters stay readable whatever becomes of the current
  // tracker.
  std::shared_ptr<CountingTracker> tracker;
};

TEST(Tracker, AtTheEndOfTheRangeTheMouseBeyondTheEdgeScrollsNothingAndRunsNoAutoScrollHook) {
  InputRig rig;
  CountingPane pane(&rig.root, {50, 50, 150, 150});
  pane.ScrollToPosition({400, 0}, false, false);  // the end: the image is 500 wide, the pane 100
  rig.Press(100, 100);
  // The step worked out is 11, since 160 - 50 + 400 = 510 lies beyond the high edge at 500.
  // Clamping brings the target back to 400, so nothing moves and the hooks must stay silent.
  rig.Drag(160, 100);
  rig.Deliver();
  ASSERT_NE(pane.tracker, nullptr);
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{400, 0}));
  EXPECT_EQ(pane.tracker->will, 0);
  EXPECT_EQ(pane.tracker->did, 0);
  rig.Drag(40, 100);  // 10 beyond the left edge: back by 10
  rig.Deliver();
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{390, 0}));
  EXPECT_EQ(pane.tracker->will, 1);
  EXPECT_EQ(pane.tracker->did, 1);
  rig.Release(40, 100);
  rig.Deliver();
}

TEST(Tracker, AViewThatCannotScrollGetsNoAutoScrollAndAClampedMouseStaysInItsImage) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {0, 0, 100, 100}, log, CTracker::kAutoScrollX | CTracker::kClampToImage);
  rig.Press(10, 10);
  rig.Drag(500, 700);
  rig.Deliver();
  EXPECT_EQ(pane.GetScrollPosition(), (CPointL{0, 0}));
  // The image ends at 100, exclusive, so 99 is the last position inside it on both axes.
  EXPECT_EQ(log.back(), "moved 99,99");
}

TEST(Tracker, AutoScrollGoesOnWhileTheMouseRestsBeyondTheEdge) {
  InputRig rig;
  Log log;
  TrackingPane pane(&rig.root, {50, 50, 150, 150}, log, CTracker::kAutoScrollY, 100, 1000);
  rig.Press(100, 100);
  rig.Drag(100, 151);  // 2 px below the bottom edge: 2 px a step
  rig.Deliver();
  EXPECT_EQ(pane.GetScrollY(), 2);
  // No further event: the tracker's idle timer repeats the step with the held drag.
  EXPECT_TRUE(rig.TurnUntil([&pane] { return pane.GetScrollY() >= 8; }));
  // Each repeat adds 2. The timer may fire more often than the wait needs, so the test checks that
  // the position is even, not an exact value.
  EXPECT_EQ(pane.GetScrollY() % 2, 0);
  rig.Release(100, 151);
  rig.Deliver();
  EXPECT_EQ(GetCurrentTracker(), nullptr) << "the release ends the tracker and its timer";
  EXPECT_EQ(log.back(), "finish");
}

// Drags a panner over a 100 x 100 pane of a 400 x 400 image that starts scrolled to (100, 100).
class PannerRig {
 public:
  // The pane is built from rig and log, so both must stay declared before it; they are also
  // destroyed after it. The scroll range is 400 - 100 = 300 on each axis.
  explicit PannerRig(std::uint32_t options) : pane(&rig.root, {0, 0, 100, 100}, log, 0, 400, 400) {
    pane.ScrollToPosition({100, 100}, false, false);
    // The middle of the pane, in its own coordinates, which the scroll position moves.
    CMouseClick click(CPointD{150, 150}, CKeyboardMod(), CSystemTime(), GetFrameworkNames().primaryButton,
                      GetFrameworkNames().mouseDown);
    // The tracking starts directly here, not from a delivered press, so the port is set up and
    // focused on the root and then the pane by hand.
    CPortDrawScope scope(rig.root.GetWindowPort());
    rig.root.FocusPort();
    pane.FocusPort();
    StartTracking([this, click, options] {
      auto panner = std::make_shared<CPanner>(pane, options);
      panner->SetClick(click);
      return panner;
    });
  }
  // Takes a point relative to the window's content and hands the drag straight to the current
  // tracker, past the event queue. The result is false when the drag scrolled nothing, as at the
  // end of the range.
  bool DragTo(double x, double y, std::uint32_t modifiers = 0) {
    os::NativeEvent drag;
    drag.type = NativeEventType::kLeftMouseDragged;
    drag.x = testing::kContentLeft + x;
    drag.y = testing::kContentTop + y;
    drag.modifierFlags = modifiers;
    return OfferEventToCurrentTracker(drag);
  }

  InputRig rig;
  Log log;
  TrackingPane pane;
};

TEST(Panner, DraggingMovesTheContentWithTheMouseAndShiftKeepsTheLargerAxis) {
  constexpr std::uint32_t kShift = os::native_modifier::kShift;
  struct Case {
    const char* name;
    std::uint32_t options;
    double dx, dy;
    std::uint32_t modifiers;
    CPointL position;
  };
  // The content follows the mouse, so the scroll position moves the other way: from 100,100 a drag
  // of 30,5 gives 70,95. In the tie, 10 and -10 are equally large, the vertical axis is kept, and
  // 100 - (-10) = 110.
  const Case cases[] = {
      {"both axes", 3, 30, 5, 0, {70, 95}},
      {"shift: horizontal wins", 3, 30, 5, kShift, {70, 100}},
      {"shift: a tie goes to the vertical", 3, 10, -10, kShift, {100, 110}},
      {"shift and option: horizontal", 3, 5, 30, kShift | os::native_modifier::kOption, {95, 100}},
      {"shift and command: vertical", 3, 30, 5, kShift | os::native_modifier::kCommand, {100, 95}},
      {"horizontal only", 1, 30, 40, 0, {70, 100}},
      {"vertical only", 2, 30, 40, 0, {100, 60}},
  };
  for (const Case& c : cases) {
    PannerRig panner(c.options);
    EXPECT_TRUE(panner.DragTo(50 + c.dx, 50 + c.dy, c.modifiers)) << c.name;
    EXPECT_EQ(panner.pane.GetScrollPosition(), c.position) << c.name;
  }
}

TEST(Panner, ADragInStepsOfLessThanAUnitStillMovesTheContentWithTheMouse) {
  PannerRig panner(3);
  // Each step moves by 0.5 and 0.25 of a unit. Dropping the fraction at each step would lose the
  // whole movement, so the fractions have to add up to 10 and 5.
  for (int step = 1; step <= 20; ++step) panner.DragTo(50 - 0.5 * step, 50 + 0.25 * step);
  // 10 units to the left and 5 up in all: the content follows as one drag of (-10, +5) would move it.
  EXPECT_EQ(panner.pane.GetScrollPosition(), (CPointL{110, 95}));
  panner.DragTo(50, 50);  // back to the press: back to the start
  EXPECT_EQ(panner.pane.GetScrollPosition(), (CPointL{100, 100}));
}

TEST(Panner, DraggingBeyondTheEndStopsAtTheMaximumAndThenScrollsNothing) {
  PannerRig panner(1);
  // The drag covers 350 units, which would lead to 450; the position stops at 400 - 100 = 300. The
  // next drag finds nothing left to scroll and is refused.
  EXPECT_TRUE(panner.DragTo(-300, 50));
  EXPECT_EQ(panner.pane.GetScrollPosition(), (CPointL{300, 100}));
  EXPECT_FALSE(panner.DragTo(-320, 50));
  EXPECT_EQ(panner.pane.GetScrollPosition(), (CPointL{300, 100}));
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

// A polling tracker that follows the mouse by itself and writes its hooks down.
class PollingTracker : public CTracker {
 public:
  PollingTracker(CView& view, Log& log) : CTracker(view, 0), log_(log) {}
  bool MouseMoved(bool, bool) override {
    log_.push_back("moved " + At(GetCurrent().where));
    return true;
  }
  void EndTracking(bool cancelled) override { log_.push_back(cancelled ? "end cancelled" : "end"); }
  void FinishTracking() override { log_.push_back("finish"); }

 private:
  Log& log_;
};

TEST(Tracker, APollingRunPumpsEventsUntilItsReleaseAndLeavesTheReleaseForTheWindow) {
  InputRig rig;
  Log log;
  CPane pane(&rig.root, {20, 20, 120, 120}, 0, 0, 0);
  // Both events must be queued before TrackEvents, which does not return until it meets the
  // release.
  rig.Drag(40, 50);
  rig.Release(40, 50);
  PollingTracker tracker(pane, log);
  {
    CPortDrawScope scope(rig.root.GetWindowPort());
    rig.root.FocusPort();
    pane.FocusPort();
    tracker.TrackEvents(CMouseClick(CPointD{5, 5}, CKeyboardMod(), CSystemTime(), GetFrameworkNames().primaryButton,
                                    GetFrameworkNames().mouseDown));
  }
  EXPECT_EQ(log, (Log{"moved 20,30", "end", "finish"}));
  EXPECT_FALSE(tracker.Has(CTracker::kTracking));
  // Takes the release out of the queue, which shows that the run saw it without removing it.
  const auto release = os::EventLoop::Main().TakeEvent(os::kAnyEventMask, 0);
  ASSERT_TRUE(release);
  EXPECT_EQ(release->type, NativeEventType::kLeftMouseUp);
}

}  // namespace
}  // namespace Tarvo
