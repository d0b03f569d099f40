/*
 * Tests the zoom pane's step ladder, limits, wheel and click handling, fitting, scrolling, drawing
 * and cursors. Panes are built from layout text by BuildZoomPane as a RecordingZoomPane, which
 * logs zoom notices and content clicks so that tests can also prove that nothing happened. Fixed
 * examples come first; two randomised tests at the end then compare the pane with arithmetic
 * worked out here. The wheel preference and the system button test are set through free functions
 * and not on a pane, so each test that sets one puts it back to null before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/messaging/messenger.h"
#include "framework/drawing/brush.h"
#include "framework/look/draw_tools.h"
#include "framework/views/cursors.h"
#include "framework/views/input_fixture.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panes/zoom_pane.h"
#include "pane_layout.h"

namespace Tarvo {
namespace {

using testing::BuildInto;
using testing::ImageContext;

// Records the zoom notices and the plain clicks.
class RecordingZoomPane : public CZoomPane {
 public:
  using CZoomPane::CZoomPane;
  // Reads the zoom inside the notice, so each entry is the value the pane already holds when it
  // tells of a change.
  void ZoomChanged() override { zooms.push_back(GetZoom()); }
  void ContentClick(const CMouseClick&) override { ++contentClicks; }
  std::vector<double> zooms;
  int contentClicks = 0;
};

// Makes the class name known to the layout reader. Nothing refers to the object by name, hence the
// attribute, but BuildZoomPane's text depends on it having been constructed before the tests run.
[[maybe_unused]] CPaneBuilder<RecordingZoomPane, CPaneBuilder<CPane>> gRecordingBuilder("TestRecordingZoomPane");

// Extra attributes in `more` are pasted straight after the height, so the text must begin with a
// comma. The result can be null, and callers assert on it before use.
RecordingZoomPane* BuildZoomPane(CView& root, std::int32_t width, std::int32_t height, std::int32_t imageWidth,
                                 std::int32_t imageHeight, const std::string& more = "") {
  const std::string text = "TestRecordingZoomPane(width: " + std::to_string(width) +
                           ", height: " + std::to_string(height) +
                           ", view_binding: kBind_Scrollable, view_bounds_width: " + std::to_string(imageWidth) +
                           ", view_bounds_height: " + std::to_string(imageHeight) + more + ");";
  return BuildInto<RecordingZoomPane>(root, text.c_str());
}

CMouseEvent WheelEvent(unsigned modifiers) { return CMouseEvent({50, 50}, CKeyboardMod(modifiers), CSystemTime{}); }

CMouseClick ClickAt(const CPointD& where, unsigned modifiers) {
  return CMouseClick(where, CKeyboardMod(modifiers), CSystemTime{}, CObjID{}, CObjID{});
}

// The layout lowers zoom_min to 0.0001 so that the image size sets the lower limit. At a limit the
// step returns its input: 0.01 has no previous step for the 100-unit image, and 3.2 has no next
// one for the 10000-unit image. Between ladder steps the nearest step on the asked side is taken,
// so 0.3 goes to 1/3 or 1/4.
TEST(ZoomPane, TheLadderStepsUpAndDownWithinTheLimits) {
  struct Case {
    std::int32_t imageSide;
    double from, next, previous;
  };
  // A 100-unit image zooms from 1/100 (one pixel) to 16; a 10000-unit one from 1/10000 to 3.2 (32000 pixels).
  const Case cases[] = {
      {100, 0.3, 1.0 / 3, 0.25}, {100, 12, 16, 10},        {100, 13, 16, 12},           {100, 16, 16, 12},
      {100, 1, 2, 2.0 / 3},      {100, 0.01, 0.025, 0.01}, {10000, 0.005, 0.01, 0.001}, {10000, 0.003, 0.005, 0.001},
      {10000, 3.2, 3.2, 3}};
  for (const Case& c : cases) {
    ImageContext root(400, 300);
    RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, c.imageSide, c.imageSide, ", zoom_min: '0.0001'");
    ASSERT_NE(pane, nullptr);
    EXPECT_DOUBLE_EQ(pane->NextZoomStep(c.from), c.next) << c.imageSide << " " << c.from;
    EXPECT_DOUBLE_EQ(pane->PreviousZoomStep(c.from), c.previous) << c.imageSide << " " << c.from;
  }
}

// From 1 the next ladder step is 2, so each notch adds a tenth of that interval and the tenth one
// lands on 2 exactly.
TEST(ZoomPane, TenOptionWheelStepsTakeTheZoomFromOneToTwo) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, 100, 100);
  ASSERT_NE(pane, nullptr);
  for (int step = 1; step <= 10; ++step) {
    EXPECT_TRUE(pane->ScrollWheel(WheelEvent(CKeyboardMod::kOption), 2, -1));
    EXPECT_NEAR(pane->GetZoom(), 1 + step / 10.0, 1e-12) << step;
  }
  EXPECT_EQ(pane->GetZoom(), 2);
  EXPECT_EQ(pane->GetScale(), (CPointD{2, 2}));
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 200, 200}));
  // The size of the count does not matter, only its sign: -7 still moves a single tenth, now of
  // the interval from 2 to 3.
  pane->ScrollWheel(WheelEvent(CKeyboardMod::kOption), 2, -7);
  EXPECT_NEAR(pane->GetZoom(), 2.1, 1e-12);
  EXPECT_EQ(pane->zooms.size(), 11u);
}

// Going out from 1 the interval is 2/3 to 1, and a tenth of it is 0.1 / 3. With kSpare added, a
// notch moves a whole ladder step instead.
TEST(ZoomPane, WheelOutStepsATenthOfTheIntervalBelowAndTheCommandKeyStepsTheLadder) {
  struct Case {
    unsigned modifiers;
    std::int32_t count;
    std::vector<double> zooms;
  };
  const Case cases[] = {
      {CKeyboardMod::kOption, 1, {1 - 0.1 / 3, 1 - 0.2 / 3}},
      {CKeyboardMod::kOption | CKeyboardMod::kSpare, -1, {2, 3}},
      {CKeyboardMod::kOption | CKeyboardMod::kSpare, 1, {2.0 / 3, 0.5}},
  };
  for (const Case& c : cases) {
    ImageContext root(400, 300);
    RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, 100, 100);
    ASSERT_NE(pane, nullptr);
    for (double expected : c.zooms) {
      EXPECT_TRUE(pane->ScrollWheel(WheelEvent(c.modifiers), 2, c.count));
      EXPECT_NEAR(pane->GetZoom(), expected, 1e-12) << c.modifiers << " " << c.count;
    }
  }
}

TEST(ZoomPane, WithoutOptionTheWheelScrolls) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->ScrollWheel(WheelEvent(0), 2, 2));
  EXPECT_EQ(pane->GetZoom(), 1);
  // Two counts scroll 32 units down and leave the horizontal position alone.
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{0, 32}));
  // With the preference on, a wheel event without modifiers zooms, by the same tenth of an
  // interval.
  SetWheelZoomPreference([] { return true; });
  EXPECT_TRUE(pane->ScrollWheel(WheelEvent(0), 2, -1));
  SetWheelZoomPreference(nullptr);
  EXPECT_NEAR(pane->GetZoom(), 1.1, 1e-12);
}

TEST(ZoomPane, TheLimitsClampTheZoom) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, 100, 100);
  ASSERT_NE(pane, nullptr);
  pane->SetZoom(nullptr, 20);
  EXPECT_EQ(pane->GetZoom(), 16);
  // Cleared so that the next check sees only what ZoomInAround reports: at the upper limit there
  // must be no notice at all.
  pane->zooms.clear();
  pane->ZoomInAround(nullptr);
  EXPECT_TRUE(pane->zooms.empty());
  pane->SetZoom(nullptr, 0.0001);
  EXPECT_EQ(pane->GetZoom(), 0.0625);
  // A zoom that is no number changes nothing, and the steps go on from where they were.
  pane->zooms.clear();
  pane->SetZoom(nullptr, std::nan(""));
  EXPECT_EQ(pane->GetZoom(), 0.0625);
  EXPECT_TRUE(pane->zooms.empty());
  pane->ZoomInAround(nullptr);
  EXPECT_EQ(pane->GetZoom(), 0.125);
  // 32000 pixels is the largest image side: a 1000-unit image stops at 32 even when 64 is allowed.
  RecordingZoomPane* large = BuildZoomPane(root, 200, 200, 1000, 1000, ", zoom_max: 64");
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->GetUpperLimit(), 32);
  large->SetZoom(nullptr, 50);
  EXPECT_EQ(large->GetZoom(), 32);
  RecordingZoomPane* plain = BuildZoomPane(root, 200, 200, 1000, 1000);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetUpperLimit(), 16);
  // The lower limit keeps the shorter side at one pixel at least.
  EXPECT_EQ(plain->GetLowerLimit(), 0.0625);
  // The shorter side decides: 20 units need a zoom of 1/20 to cover one pixel, which is above the
  // 0.0001 that the layout allows.
  RecordingZoomPane* wide = BuildZoomPane(root, 200, 200, 100000, 20, ", zoom_min: '0.0001'");
  ASSERT_NE(wide, nullptr);
  EXPECT_DOUBLE_EQ(wide->GetLowerLimit(), 1.0 / 20);
}

// The 50-unit image leaves 30 units spare in the 80-unit pane. Half goes to each side, so the
// range runs from -15 to 65 while the image itself keeps its origin at 0.
TEST(ZoomPane, AnImageNarrowerThanThePaneIsCentredInItsScrollRange) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 80, 80, 100, 100);
  ASSERT_NE(pane, nullptr);
  pane->SetZoom(nullptr, 0.5);
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 50, 50}));
  EXPECT_EQ(pane->GetScrollRange().left, -15);
  EXPECT_EQ(pane->GetScrollRange().right, 65);
  EXPECT_EQ(pane->GetBounds().left, -15);
}

TEST(ZoomPane, AnAnchorLandsAtTheCentre) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  // The anchor is given in view coordinates at the old zoom. At 2 it moves to (600, 200), and the
  // 100-unit view centred there spans 550 to 650 and 150 to 250.
  const CPointD anchor{300, 100};
  pane->SetZoom(&anchor, 2);
  EXPECT_EQ(pane->GetBounds(), (CRectL{550, 150, 650, 250}));
}

TEST(ZoomPane, SmallMarqueesZoomOneStepAtTheClickAndLargerOnesZoomToTheMarquee) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  pane->ZoomToMarquee(ClickAt({40, 60}, 0), {39, 59, 42, 62});
  EXPECT_EQ(pane->GetZoom(), 2);
  EXPECT_EQ(pane->GetBounds(), (CRectL{30, 70, 130, 170}));  // (80, 120) in the middle
  // At 5 x 2 this marquee is no longer taken as a click. The width asks for 20 times the current
  // zoom of 2, which is 40, and the upper limit cuts that to 16; a single ladder step would have
  // given 3.
  pane->ZoomToMarquee(ClickAt({40, 80}, 0), {40, 80, 45, 82});
  // The tighter direction is the width: 100 / 5 of zoom 2's pixels.
  EXPECT_DOUBLE_EQ(pane->GetZoom(), 16);
  pane->SetZoom(nullptr, 1);
  // The width asks for 100 / 50 = 2 and the height for 100 / 25 = 4. The smaller wins, so that the
  // whole marquee stays in view.
  pane->ZoomToMarquee(ClickAt({0, 0}, 0), {0, 0, 50, 25});
  EXPECT_DOUBLE_EQ(pane->GetZoom(), 2);
}

// The fit is the smaller of 200 / 50 = 4 and 200 / 40 = 5. Being above 1, it is refused by the
// variant that does not enlarge, which also sends no notice.
TEST(ZoomPane, FittingWithoutEnlargingLeavesASmallImageAlone) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, 50, 40);
  ASSERT_NE(pane, nullptr);
  pane->ZoomToFitNoEnlarge();
  EXPECT_EQ(pane->GetZoom(), 1);
  EXPECT_TRUE(pane->zooms.empty());
  pane->ZoomToFit();
  EXPECT_DOUBLE_EQ(pane->GetZoom(), 4);
  EXPECT_DOUBLE_EQ(pane->GetFitZoom(), 4);
}

TEST(ZoomPane, ClicksZoomByTheirModifiersAndASpaceClickIsPlainWhileAButtonHasTheFocus) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  pane->Click(ClickAt({50, 50}, CKeyboardMod::kCommand));
  EXPECT_EQ(pane->GetZoom(), 2);
  pane->Click(ClickAt({50, 50}, CKeyboardMod::kOption));
  EXPECT_EQ(pane->GetZoom(), 1);
  pane->Click(ClickAt({50, 50}, 0));
  EXPECT_EQ(pane->contentClicks, 1);

  CMessenger button;
  button.SetID(CObjID("Test/Button"));
  button.SetActive(true);
  button.SetEnabled(true);
  // Stands in for the host's test of what counts as a button, so the messenger above is recognised
  // by its id once it is the target.
  SetSystemButtonTest([](const CMessenger* messenger) { return messenger->GetID() == CObjID("Test/Button"); });
  ASSERT_TRUE(button.BecomeTarget(false));
  pane->Click(ClickAt({50, 50}, CKeyboardMod::kSpace));
  EXPECT_EQ(pane->contentClicks, 2);
  SetSystemButtonTest(nullptr);
  // The button is a local object, so it gives up the target while it still exists.
  button.ResignTarget(true);
}

TEST(ZoomPane, TheDisplayRectangleIsTheScaledImageReducedToFitTheBaseSize) {
  struct Case {
    double zoom;
    CRectL display;
  };
  // A 100 x 50 image: at 2 it is 200 x 100, which shrinks with its proportions to 100 x 50; at 0.5 it fits.
  const Case cases[] = {{2, {0, 0, 100, 50}}, {0.5, {0, 0, 50, 25}}, {1, {0, 0, 100, 50}}};
  for (const Case& c : cases) {
    ImageContext root(400, 300);
    RecordingZoomPane* pane = BuildZoomPane(root, 200, 200, 100, 50);
    ASSERT_NE(pane, nullptr);
    pane->SetZoom(nullptr, c.zoom);
    EXPECT_EQ(pane->GetDisplayRect(), c.display) << c.zoom;
  }
}

// At a resolution of 144 the physical size is half the pixel size, 72 x 36, while the zoom still
// reads 1. ActualPixels therefore has to undo both the zoom of 2 and the physical size to get back
// to 144 x 72.
TEST(ZoomPane, PhysicalSizeShowsTheImageAtScreenResolution) {
  ImageContext root(400, 300);
  RecordingZoomPane* pane = BuildZoomPane(root, 100, 100, 144, 72, ", resolution: 144");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 144, 72}));
  pane->SetPhysicalSize(true);
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 72, 36}));
  EXPECT_EQ(pane->GetZoom(), 1);
  pane->SetZoom(nullptr, 2);
  pane->ActualPixels();
  EXPECT_EQ(pane->GetImageRect(), (CRectL{0, 0, 144, 72}));
  EXPECT_EQ(pane->GetZoom(), 1);
}

TEST(ZoomPane, TheImageSitsInABlackFrameOnThePlainBackground) {
  ImageContext root(120, 120);
  RecordingZoomPane* pane = BuildZoomPane(root, 80, 80, 100, 100, ", view_draw_parts: 1");
  ASSERT_NE(pane, nullptr);
  pane->SetZoom(nullptr, 0.5);  // 50 x 50, centred: x and y 15 to 65 of the window
  root.InvalidateVisible();
  root.DrawPending();
  // The mask drops the top byte, leaving the colour bits that are compared with the pixels.
  const std::uint32_t image = *GetDrawTools(true)->GetColor01() & 0xFFFFFF;
  const std::uint32_t background = GetDrawTools(true)->GetBrush05()->GetColour() & 0xFFFFFF;
  // The frame is expected to be 0, so a background of 0 would make the frame probes prove nothing.
  ASSERT_NE(background, 0u);
  struct Probe {
    std::int32_t x, y;
    std::uint32_t colour;
  };
  // The image covers 15 up to but not including 65, so the one-pixel frame is at 14 and 65, and
  // the background starts again at 13 and 66. Both axes are probed.
  const Probe probes[] = {{5, 40, background}, {13, 40, background}, {14, 40, 0},          {15, 40, image},
                          {64, 40, image},     {65, 40, 0},          {66, 40, background}, {40, 14, 0},
                          {40, 15, image},     {40, 65, 0},          {40, 77, background}};
  for (const Probe& probe : probes) EXPECT_EQ(root.Pixel(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
}

TEST(ZoomPane, TheCursorFollowsTheModifiersAndTheHostsWheelPreference) {
  struct Case {
    unsigned modifiers;
    bool wheelZooms;
    CIconCursor* (*cursor)();
  };
  // Option outranks Command when both are held. Its cursor changes when the wheel zooms by
  // preference, but adding Space brings the usual Option cursor back.
  const Case cases[] = {
      {0, false, IconCursor26004},
      {CKeyboardMod::kOption, false, IconCursor26009},
      {CKeyboardMod::kCommand, false, IconCursor26008},
      {CKeyboardMod::kCommand | CKeyboardMod::kOption, false, IconCursor26009},
      {CKeyboardMod::kSpace, false, IconCursor26005},
      {CKeyboardMod::kOption, true, IconCursor26010},
      {CKeyboardMod::kSpace | CKeyboardMod::kOption, true, IconCursor26009},
  };
  testing::InputRig rig;
  RecordingZoomPane* pane = BuildZoomPane(rig.root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  for (const Case& c : cases) {
    // The plus sign turns the lambda into a function pointer; without it the two branches of the
    // conditional would have no common type.
    SetWheelZoomPreference(c.wheelZooms ? +[] { return true; } : nullptr);
    pane->AdjustCursor(WheelEvent(c.modifiers));
    ASSERT_NE(rig.Screen().CurrentCursor(), nullptr) << c.modifiers;
    EXPECT_EQ(rig.Screen().CurrentCursor(), c.cursor()->GetLastShown()) << c.modifiers << " " << c.wheelZooms;
  }
  SetWheelZoomPreference(nullptr);
  pane->AdjustContextCursor(WheelEvent(0));
  EXPECT_EQ(rig.Screen().CurrentCursor(), IconCursor26046()->GetLastShown());
}

TEST(ZoomPane, ASpaceDragPansOnceTheMouseIsInsideEvenWhileAButtonHasTheFocus) {
  testing::InputRig rig;
  RecordingZoomPane* pane = BuildZoomPane(rig.root, 100, 100, 400, 400);
  ASSERT_NE(pane, nullptr);
  CMessenger button;
  button.SetID(CObjID("Test/Button"));
  button.SetActive(true);
  button.SetEnabled(true);
  SetSystemButtonTest([](const CMessenger* messenger) { return messenger->GetID() == CObjID("Test/Button"); });
  ASSERT_TRUE(button.BecomeTarget(false));
  // This call is what differs from the earlier space click with a focused button: once the mouse
  // has entered, the click starts a pan and no content click is counted.
  pane->MouseEntered();
  pane->Click(ClickAt({50, 50}, CKeyboardMod::kSpace));
  // The mouse goes from (50, 50) to (30, 20), so the content follows it 20 left and 30 up, and the
  // scroll position becomes (20, 30).
  rig.Drag(30, 20);
  rig.Release(30, 20);
  rig.Deliver();
  SetSystemButtonTest(nullptr);
  button.ResignTarget(true);
  EXPECT_EQ(pane->contentClicks, 0);
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{20, 30}));
}

// The ladder, the limits and the wheel, worked out separately and compared over random panes and wheel runs.
namespace model {
// Must stay in ascending order, because Next takes the first step above a value and Previous the
// last one below it.
constexpr double kLadder[] = {0.001, 0.005, 0.01, 0.025, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3,
                              1,     2,     3,    4,     6,        8,       10,      12,      16};
struct Zoom {
  double lower, upper, zoom = 1;
  // May return a step beyond the upper limit, such as 16 from 12 when the limit is 12.5; Set does
  // the clamping. The negated comparison returns z unchanged at or above the limit.
  double Next(double z) const {
    if (!(upper > z)) return z;
    for (double step : kLadder)
      if (step > z) return step;
    return 16;
  }
  double Previous(double z) const {
    if (!(lower < z)) return z;
    // Matters above 16: from 20 the loop below would answer 16, but the expected step is 12.
    if (z > 12) return 12;
    double last = 0.001;
    for (double step : kLadder)
      if (step < z) last = step;
    return last;
  }
  void Set(double z) { zoom = z < lower ? lower : (z > upper ? upper : z); }
  // Negative counts zoom in and positive ones zoom out. The ladder mode moves a whole step, the
  // other a tenth of the interval around the current zoom.
  void Wheel(bool ladder, int count) {
    if (count == 0) return;
    if (ladder) {
      if (count > 0 && zoom > lower) Set(Previous(zoom));
      if (count < 0 && zoom < upper) Set(Next(zoom));
      return;
    }
    if (count < 0) {
      // The lower end is derived from the upper one, not from the zoom. At exactly 1 this gives 1
      // to 2, whereas Previous(1) would give 2/3 and too wide an interval.
      const double hi = Next(zoom), lo = Previous(hi);
      if (!(hi > lo)) return;
      // Rounds to the nearest tenth before adding one, so a zoom off the grid joins it: 1.24
      // counts as 2 tenths and goes to 1.3. The clamp stops at the end of the interval.
      const double t = std::clamp((std::round((zoom - lo) / (hi - lo) * 10) + 1) / 10, 0.0, 1.0);
      Set(lo + t * (hi - lo));
    } else {
      // Mirrors the branch above: the lower end is found first, so a zoom of 1 yields 2/3 to 1,
      // and the tenths are counted down from the upper end.
      const double lo = Previous(zoom), hi = Next(lo);
      if (!(lo < hi)) return;
      const double t = std::clamp((std::round((hi - zoom) / (hi - lo) * 10) + 1) / 10, 0.0, 1.0);
      Set(hi - t * (hi - lo));
    }
  }
};
constexpr double kLadderProbe[] = {12, 16, 20, 0.005};
}  // namespace model

TEST(ZoomPane, StepsLimitsAndWheelAgreeWithAWorkedModel) {
  // A fixed seed repeats the same sequence, so a failing round can be run again.
  std::mt19937 random(20261230);
  // Four-character quoted texts are type codes in a layout, so the numbers are written with other lengths.
  const char* minimums[] = {"0.0625", "0.0001", "0.010"};
  const char* maximums[] = {"16", "64", "4", "12.50"};
  for (int round = 0; round < 300; ++round) {
    const std::int32_t w = 1 + static_cast<std::int32_t>(random() % 20000);
    const std::int32_t h = 1 + static_cast<std::int32_t>(random() % 20000);
    const char* zminText = minimums[random() % 3];
    const char* zmaxText = maximums[random() % 4];
    const double zmin = std::stod(zminText), zmax = std::stod(zmaxText);
    ImageContext root(400, 300);
    std::ostringstream more;
    more << ", zoom_min: '" << zminText << "', zoom_max: '" << zmaxText << "'";
    RecordingZoomPane* pane = BuildZoomPane(root, 200, 150, w, h, more.str());
    ASSERT_NE(pane, nullptr);
    // The shorter side sets the lower limit and the longer side the upper one: 20000 units allow
    // at most 32000 / 20000 = 1.6, whatever zoom_max says.
    model::Zoom m{std::max(std::max(1.0 / w, 1.0 / h), zmin), std::min(std::min(32000.0 / w, 32000.0 / h), zmax)};
    ASSERT_DOUBLE_EQ(pane->GetZoomMinimum(), zmin) << more.str();
    ASSERT_DOUBLE_EQ(pane->GetZoomMaximum(), zmax) << more.str();
    ASSERT_DOUBLE_EQ(pane->GetLowerLimit(), m.lower) << w << "x" << h;
    ASSERT_DOUBLE_EQ(pane->GetUpperLimit(), m.upper) << w << "x" << h << " max " << zmax;
    m.Set(1);
    ASSERT_DOUBLE_EQ(pane->GetZoom(), m.zoom);
    for (int probe = 0; probe < 20; ++probe) {
      // Drawn evenly on a logarithmic scale, so small zooms are probed as often as large ones. It
      // is drawn even when a fixed probe replaces it.
      const double z = std::exp(std::uniform_real_distribution<double>(std::log(0.0005), std::log(40))(random));
      const double at = probe < 4 ? model::kLadderProbe[probe] : z;
      ASSERT_DOUBLE_EQ(pane->NextZoomStep(at), m.Next(at)) << at << " " << w << "x" << h;
      ASSERT_DOUBLE_EQ(pane->PreviousZoomStep(at), m.Previous(at)) << at << " " << w << "x" << h;
    }
    for (int event = 0; event < 30; ++event) {
      const bool ladder = random() % 4 == 0;
      // Gives -3 to 3, with 0 as the event that must change nothing. The cast comes before the
      // subtraction, which would wrap around in unsigned arithmetic.
      const int count = static_cast<int>(random() % 7) - 3;
      pane->ScrollWheel(WheelEvent(CKeyboardMod::kOption | (ladder ? CKeyboardMod::kSpare : 0)), 2, count);
      m.Wheel(ladder, count);
      // The tolerance scales with the zoom, as a fixed one would be too loose for the smallest
      // values.
      ASSERT_NEAR(pane->GetZoom(), m.zoom, 1e-9 * m.zoom) << w << "x" << h << " event " << event;
    }
  }
}

TEST(ZoomPane, TheDisplayRectangleAndZoomToRectAgreeWithAWorkedModel) {
  std::mt19937 random(7133);
  for (int round = 0; round < 1500; ++round) {
    const std::int32_t bw = 1 + static_cast<std::int32_t>(random() % 3000);
    const std::int32_t bh = 1 + static_cast<std::int32_t>(random() % 3000);
    const std::int32_t width = 60 + static_cast<std::int32_t>(random() % 300);
    const std::int32_t height = 60 + static_cast<std::int32_t>(random() % 200);
    // A cushion of at most 19 on both sides leaves at least 22 units of the smallest pane, so the
    // room to fit into stays positive.
    const std::int32_t cushion = static_cast<std::int32_t>(random() % 20);
    ImageContext root(400, 300);
    RecordingZoomPane* pane = BuildZoomPane(root, width, height, bw, bh,
                                            ", zoom_min: '0.0001', fit_in_view_cushion: " + std::to_string(cushion));
    ASSERT_NE(pane, nullptr);
    pane->SetZoom(nullptr, std::exp(std::uniform_real_distribution<double>(std::log(0.001), std::log(16))(random)));
    const CRectL I = pane->GetImageRect();
    const std::int32_t w = I.right - I.left, h = I.bottom - I.top;
    CRectL display{0, 0, w, h};
    // A narrow image at a tiny zoom can round to no width or height; the display is then empty,
    // and the ratio below would not be usable.
    if (w <= 0 || h <= 0) {
      display = {};
    } else if (bw < w || bh < h) {
      const double r = double(w) / h;
      // `a` is the width that goes with the full base height, `b` the height that goes with the
      // full base width. For a 100 x 50 base scaled to 200 x 100 the ratio is 2, `a` is 100 and
      // does not exceed the base, so the result is 100 x 50.
      const std::int32_t a = static_cast<std::int32_t>(std::round(bh * r));
      const std::int32_t b = static_cast<std::int32_t>(std::round(bw / r));
      display = {0, 0, std::min(a, bw), bw < a ? b : bh};
    }
    ASSERT_EQ(pane->GetDisplayRect(), display) << bw << "x" << bh << " zoom " << pane->GetZoom();
    // A rectangle of the view fills the bounds in its tighter direction.
    const std::int32_t rl = static_cast<std::int32_t>(random() % 200), rt = static_cast<std::int32_t>(random() % 200);
    const CRectL rect{rl, rt, rl + 1 + static_cast<std::int32_t>(random() % 300),
                      rt + 1 + static_cast<std::int32_t>(random() % 300)};
    const bool noEnlarge = random() % 2 == 0;
    // Worked out before the call, because w, h and the rectangle all belong to the current zoom.
    // The scales come from the framework's own functions, so what is checked here is how
    // ZoomToRect combines them. The rectangle is at least one unit each way, which keeps the
    // divisions valid.
    const double z = std::min(ScaleForWidth(*pane, width - 2 * cushion) * w / (rect.right - rect.left),
                              ScaleForHeight(*pane, height - 2 * cushion) * h / (rect.bottom - rect.top));
    const double before = pane->GetZoom();
    pane->ZoomToRect(rect, noEnlarge);
    // Not enlarging is judged against 1 and not against the current zoom: a target of 0.5 is still
    // applied to a pane at 0.1, while a target of 3 leaves it as it was.
    const double expected =
        (z <= 1 || !noEnlarge) ? std::clamp(z, pane->GetLowerLimit(), pane->GetUpperLimit()) : before;
    ASSERT_NEAR(pane->GetZoom(), expected, 1e-12 * expected) << bw << "x" << bh;
  }
}

}  // namespace
}  // namespace Tarvo
