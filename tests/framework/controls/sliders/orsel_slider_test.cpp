/*
 * Drives a COrselSlider through value mapping, keys, drags, double-clicks, layout building and
 * drawing, and compares the results with literal numbers or a formula restated in the test. The
 * sliders sit under a recorder inside an image, so their messages gather in its sent list and
 * their pixels can be read back after DrawPending. A drag runs MakeTracker, BeginTracking,
 * TrackPoint for each move, then Finish, with points counted from the slider's own corner.
 */
#include "framework/controls/sliders/orsel_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "input_fixture.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::ImageContext;
using testing::Sent;

CMouseClick ClickAt(double x, double y, unsigned modifiers = 0) {
  return CMouseClick({x, y}, CKeyboardMod(modifiers), CSystemTime(3), CObjID{}, CObjID{});
}

class Sliders : public ::testing::Test {
 protected:
  Sliders() { testing::Process(); }
  // A Darkvault slider over 0...100 at its preferred length: positions 6 to 106, one for each whole value.
  COrselSlider* Darkvault(double value = 50) {
    // The frame is 113 by 12: the thumb takes 13 and leaves 100 steps, and position 6 is the
    // thumb's middle when it stands at the left end.
    return new COrselSlider(&recorder_, CRectL{10, 10, 123, 22}, 0, 0, CObjID(41), kSlider_Darkvault,
                            kControlSize_Small, kControlOrient_Horizontal, kTicks_None, 0, value, 0, 100);
  }
  // The first point is the press and the others are moves, so path must not be empty. A failed
  // ASSERT leaves only this helper; the calling test goes on with its own checks.
  void Drag(COrselSlider& slider, const std::vector<CPointD>& path, bool cancelled = false) {
    auto tracker = slider.MakeTracker(ClickAt(path.front().x, path.front().y));
    ASSERT_NE(tracker, nullptr);
    tracker->BeginTracking();
    for (std::size_t i = 1; i < path.size(); ++i) tracker->TrackPoint(path[i], false, CKeyboardMod(), CSystemTime(4));
    tracker->Finish(cancelled, CKeyboardMod(), CSystemTime(5));
  }

  ImageContext root_{300, 200};
  testing::ValueRecorder recorder_{&root_};
};

TEST_F(Sliders, ValuesAndPositionsMapAcrossTheRange) {
  COrselSlider* slider = Darkvault();
  std::int32_t first = 0, last = 0;
  slider->GetPositionRange(first, last);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(last, 106);
  EXPECT_EQ(slider->ValueToPosition(50), 56);
  EXPECT_EQ(slider->ValueToPosition(0.5), 7) << "halves round away from zero";
  EXPECT_EQ(slider->ValueToPosition(140), 146) << "not limited without a mapping";
  EXPECT_EQ(slider->PositionToValue(56), 50);
  EXPECT_EQ(slider->PositionToValue(0), -6);

  // A standard slider 60 wide: positions 6 to 53, 47 steps over 0...100.
  auto* standard = new COrselSlider(&recorder_, CRectL{0, 0, 60, 12}, 0, 0, 0, kControlSize_Small,
                                    kControlOrient_Horizontal, kTicks_None, 0, 0, 0, 100);
  // Half of 47 steps is 23.5, which rounds to 24 and gives 30. The way back starts from those 24
  // whole steps, so it yields about 51.06 and not the 50 put in.
  EXPECT_EQ(standard->ValueToPosition(50), 30);
  EXPECT_DOUBLE_EQ(standard->PositionToValue(30), 2400.0 / 47);

  standard->SetRange(5, 5);
  EXPECT_EQ(standard->GetThumbPosition(), 6) << "equal bounds put the thumb first";
  EXPECT_EQ(standard->PositionToValue(40), 5);
}

// Each direction is checked against its own formula, not against the other, so errors that cancel
// in a round trip still show. The fixed seed lets a failure be repeated.
TEST_F(Sliders, ValuesAndPositionsAgreeWithTheirRuleOnManyRanges) {
  COrselSlider* slider = Darkvault();
  std::mt19937 random(5);
  std::uniform_real_distribution<double> wide(-500, 500);
  std::uniform_int_distribution<int> pixel(-20, 130);
  for (int i = 0; i < 4000; ++i) {
    const double minimum = i % 10 == 0 ? 0 : std::round(wide(random) * (i % 3 == 0 ? 1 : 0.01) * 100) / 100;
    const double maximum = i % 7 == 0 ? minimum : minimum + std::abs(wide(random));
    slider->SetRange(minimum, maximum);
    // Positions 6 to 106; the offset along them is rounded half away from zero, and positions map back linearly.
    const double v = i % 2 == 0 ? wide(random) : minimum + (maximum - minimum) * pixel(random) / 100.0 + 0.005;
    const double along = maximum == minimum ? 0 : 100 * (v - minimum) / (maximum - minimum);
    // Rounding the magnitude keeps both signs alike: 2.5 becomes 3 and -2.5 becomes -3, where
    // floor(x + 0.5) alone would give -2.
    const double wantPosition = 6 + (along < 0 ? -std::floor(-along + 0.5) : std::floor(along + 0.5));
    ASSERT_EQ(slider->ValueToPosition(v), wantPosition) << v << " in " << minimum << ".." << maximum;
    const std::int32_t p = pixel(random);
    ASSERT_DOUBLE_EQ(slider->PositionToValue(p), (maximum - minimum) * (p - 6) / 100 + minimum)
        << p << " in " << minimum << ".." << maximum;
  }
}

// For the 113 by 12 slider the zone runs from -100 up to 213 in x and from -50 up to 62 in y. The
// lower edges belong to it and the upper ones do not. The upright slider swaps the two reaches.
TEST_F(Sliders, TheTrackingZoneReaches100AlongTheAxisAnd50Across) {
  COrselSlider* across = Darkvault();  // bounds 0, 0, 113, 12
  auto* upright = new COrselSlider(&recorder_, CRectL{0, 0, 12, 113}, 0, 0, 0, kControlSize_Small,
                                   kControlOrient_Vertical, kTicks_None, 0, 0, 0, 100);
  const struct {
    CPointD point;
    bool horizontal, vertical;
  } cases[] = {
      {{-100, 0}, true, false}, {{-100.5, 0}, false, false}, {{212.9, 11}, true, false}, {{213, 11}, false, false},
      {{0, -50}, true, true},   {{0, -50.5}, false, true},   {{5, 61.9}, true, true},    {{5, 62}, false, true},
      {{-50, 0}, true, true},   {{-50.5, 0}, true, false},   {{61.9, 5}, true, true},    {{62, 5}, true, false},
      {{0, -100}, false, true}, {{0, 212.9}, false, true},   {{0, 213}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(across->InTrackingZone(c.point), c.horizontal) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(upright->InTrackingZone(c.point), c.vertical) << c.point.x << ", " << c.point.y << " upright";
  }
}

// One callback serves both directions, and direction tells it whether to fill offset or value.
// Offsets count from the first position, so the slider adds the 6, and it limits the result to its
// range afterwards.
TEST_F(Sliders, AMappingCallbackReshapesAndLimitsThePositions) {
  COrselSlider* slider = Darkvault();
  // Positions follow the square root of the value's share: a quarter of the range is half the length.
  slider->SetMapping(
      [](std::int32_t& offset, double& value, std::int32_t direction, CCustomSlider& s, std::int32_t span, void*) {
        const double range = s.GetMaximum() - s.GetMinimum();
        if (direction == CCustomSlider::kValueToOffset) {
          // Value 100 gives 100 + 20 = 120, past the span of 100, so the limit shows; 25 gives
          // plain 50, position 56.
          offset = static_cast<std::int32_t>(std::sqrt((value - s.GetMinimum()) / range) * span + 20 * (value > 99));
        } else {
          const double share = static_cast<double>(offset) / span;
          // Offset 0 gives -5, which is raised to the minimum, while offset 50 gives 0.25 * 100 -
          // 5 = 20.
          value = s.GetMinimum() + share * share * range - 5;
        }
      },
      nullptr);
  EXPECT_EQ(slider->ValueToPosition(25), 56);
  EXPECT_EQ(slider->ValueToPosition(100), 106) << "a mapped position stays inside the range";
  EXPECT_DOUBLE_EQ(slider->PositionToValue(56), 20);
  EXPECT_EQ(slider->PositionToValue(6), 0) << "a mapped value stays inside the range";
}

// Range 3 steps by 0.03, range 50 by 1 because a hundredth would be only 0.5, and range 1000 by
// 10. Keys 124 and 126 raise the value, 123 and 125 lower it.
TEST_F(Sliders, ArrowKeysStepByAHundredthOfTheRangeAndAtLeastOneOverWideRanges) {
  struct Case {
    double maximum, start, afterRight;
  };
  for (const Case& c : {Case{3, 1, 1.03}, Case{50, 20, 21}, Case{1000, 500, 510}}) {
    recorder_.sent.clear();
    auto* slider = new COrselSlider(&recorder_, CRectL{0, 0, 100, 12}, 0, 0, 0, kControlSize_Small,
                                    kControlOrient_Horizontal, kTicks_None, 0, c.start, 0, c.maximum);
    const auto key = [&](std::uint32_t code) {
      CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod());
      EXPECT_TRUE(slider->DoKeyboard(message));
    };
    key(124);
    EXPECT_DOUBLE_EQ(slider->GetValue(), c.afterRight) << "range 0.." << c.maximum;
    key(125);
    key(123);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 2 * c.start - c.afterRight);
    key(126);
    ASSERT_EQ(recorder_.sent.size(), 4u);
    EXPECT_EQ(recorder_.sent[0].phase, 3);
    EXPECT_EQ(recorder_.sent[0].value, c.afterRight);
    EXPECT_EQ(recorder_.sent[0].oldValue, c.start);
    EXPECT_EQ(recorder_.sent[0].oldValue2, c.start);
  }
  auto* top = new COrselSlider(&recorder_, CRectL{0, 0, 100, 12}, 0, 0, 0, kControlSize_Small,
                               kControlOrient_Horizontal, kTicks_None, 0, 50, 0, 50);
  recorder_.sent.clear();
  CKeyboardMessage up(GetFrameworkNames().keyDown, CKeyInfo{126, 0}, CKeyboardMod());
  EXPECT_TRUE(top->DoKeyboard(up));
  EXPECT_TRUE(recorder_.sent.empty()) << "a step at the limit sends nothing";
}

// The grab offset of 4 comes off the moves: x = 70 means position 66 and value 60, x = 80 means
// value 70. At (70, 200) the mouse is out of the zone, so the start value 50 shows until it
// returns.
TEST_F(Sliders, ADragOnTheThumbKeepsTheGrabOffsetAndReportsEveryPhase) {
  COrselSlider* slider = Darkvault();
  // The thumb stands at 56; the press lands 4 pixels right of it.
  Drag(*slider, {{60, 6}, {70, 6}, {70, 200}, {80, 6}});
  // The numbers are the phase, the new value, the value before it and the value at the start of
  // the drag. Phases 2 and 8 give the start value for both old ones, not the last step.
  EXPECT_EQ(recorder_.sent,
            (std::vector<Sent>{
                {6, 50, 50, 50}, {7, 60, 50, 50}, {7, 50, 60, 50}, {7, 70, 50, 50}, {2, 70, 50, 50}, {8, 70, 50, 50}}));
  EXPECT_EQ(recorder_.sent[0].what, 41u);
  EXPECT_EQ(slider->GetValue(), 70);
  EXPECT_EQ(slider->GetStateFlags(), 0u) << "the flags of before the drag come back";
  EXPECT_EQ(slider->GetThumbPosition(), 76);
}

// A press at 20.7 misses the thumb around 56, so no grab offset applies: the position becomes 20,
// its fraction cut off, and the value 14. Phase 6 still reports 50, the value before the jump.
TEST_F(Sliders, APressBesideTheThumbJumpsItUnderTheMouse) {
  COrselSlider* slider = Darkvault();
  auto tracker = slider->MakeTracker(ClickAt(20.7, 6));
  tracker->BeginTracking();
  EXPECT_EQ(slider->GetThumbPosition(), 20);
  EXPECT_EQ(slider->GetStateFlags(), CCustomSlider::kOnTrack | CCustomSlider::kPressed | CCustomSlider::kTracking);
  tracker->Finish(false, CKeyboardMod(), CSystemTime());
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 50, 50, 50}, {7, 14, 50, 50}, {2, 14, 50, 50}, {8, 14, 50, 50}}));
}

// With bounds 12 high, y = 62 is the first place past the reach of 50. Leaving takes the value
// from 74 back to 50, and Finish there sends phase 8 without the committing phase 2.
TEST_F(Sliders, LeavingTheZoneShowsTheStartAndAReleaseThereCommitsNothing) {
  COrselSlider* slider = Darkvault();
  Drag(*slider, {{56, 6}, {80, 6}, {80, 62}});
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 50, 50, 50}, {7, 74, 50, 50}, {7, 50, 74, 50}, {8, 50, 50, 50}}));
  EXPECT_EQ(slider->GetValue(), 50);

  recorder_.sent.clear();
  auto tracker = slider->MakeTracker(ClickAt(56, 6));
  tracker->BeginTracking();
  tracker->TrackPoint({80, 61}, false, CKeyboardMod(), CSystemTime());
  EXPECT_TRUE(tracker->IsInZone()) << "the zone reaches 50 below the bounds";
  tracker->TrackPoint({-101, 6}, false, CKeyboardMod(), CSystemTime());
  EXPECT_FALSE(tracker->IsInZone()) << "and 100 beside them";
  EXPECT_EQ(slider->GetThumbPosition(), 56);
}

// The mouse is still inside the zone, so here it is the cancelled argument that makes Finish go
// back to 50 and leave out phase 2.
TEST_F(Sliders, ACancelledDragGoesBackWithoutACommittedChange) {
  COrselSlider* slider = Darkvault();
  Drag(*slider, {{56, 6}, {80, 6}}, true);
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 50, 50, 50}, {7, 74, 50, 50}, {7, 50, 74, 50}, {8, 50, 50, 50}}));
  EXPECT_EQ(slider->GetValue(), 50);
}

// A reset wants a default, two clicks and a point on the thumb. Each one moves the thumb, so the
// next click aims at the new place: 36 for 30, 76 for 70, 96 for 90.
TEST_F(Sliders, ADoubleClickOnTheThumbRestoresTheDefault) {
  COrselSlider* slider = Darkvault(30);
  EXPECT_FALSE(slider->MultiClick(ClickAt(36, 6), 2)) << "no default, no reset";
  slider->SetDefault(70);
  slider->SetShiftDefault(90);
  EXPECT_FALSE(slider->MultiClick(ClickAt(80, 6), 2)) << "beside the thumb";
  EXPECT_FALSE(slider->MultiClick(ClickAt(36, 6), 3));
  EXPECT_TRUE(recorder_.sent.empty());
  EXPECT_TRUE(slider->MultiClick(ClickAt(36, 6), 2));
  EXPECT_TRUE(slider->MultiClick(ClickAt(76, 6, CKeyboardMod::kShift), 2));
  slider->ClearShiftDefault();
  EXPECT_TRUE(slider->MultiClick(ClickAt(96, 6, CKeyboardMod::kShift), 2));
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{5, 70, 30, 30}, {5, 90, 70, 70}, {5, 70, 90, 90}}));
}

// The same gestures through the window's routing and the tracking service.
TEST(SliderInput, ADraggedThumbAndADoubleClickArriveAsTheUserMakesThem) {
  testing::Process();
  testing::InputRig rig;
  testing::ValueRecorder recorder(&rig.root);
  auto* slider = new COrselSlider(&recorder, CRectL{10, 10, 123, 22}, 0, 0, CObjID(41), kSlider_Darkvault,
                                  kControlSize_Small, kControlOrient_Horizontal, kTicks_None, 0, 50, 0, 100);
  slider->SetDefault(20);
  // Window point (66, 16) is (56, 6) in the slider, the thumb's middle, so no grab offset applies
  // and 76 and 86 give the values 60 and 70.
  rig.Press(66, 16);
  rig.Drag(76, 16);
  rig.Drag(86, 17);
  rig.Release(86, 17);
  rig.Deliver();
  EXPECT_EQ(recorder.sent,
            (std::vector<Sent>{{6, 50, 50, 50}, {7, 60, 50, 50}, {7, 70, 60, 50}, {2, 70, 50, 50}, {8, 70, 50, 50}}));
  recorder.sent.clear();
  rig.Advance(1);
  // The thumb now stands at 76 in the slider, 86 in the window.
  for (int click = 0; click < 2; ++click) {
    rig.Press(86, 16);
    rig.Release(86, 16);
    rig.Advance(0.05);
  }
  rig.Deliver();
  ASSERT_FALSE(recorder.sent.empty());
  EXPECT_EQ(recorder.sent.back(), (Sent{5, 20, 70, 70}));
  EXPECT_EQ(slider->GetValue(), 20);
}

// No layout text gives a frame, so the builder works one out. A range of 100 takes 13 + 100; in
// the large size 51 positions need 50 steps beside a thumb of 17, hence 67. Orientation 2 puts the
// length into the height.
TEST(SliderBuild, TheBuilderSizesTheSliderFromItsRangeAndLook) {
  testing::Process();
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(400, 400);
  struct Case {
    const char* text;
    CPointL size;
  };
  for (const Case& c : {
           Case{"COrselSlider(slider_style: kSlider_Darkvault, slider_maximum: 100);", {113, 12}},
           Case{"COrselSlider(slider_style: kSlider_Darkvault, number_maximum: 10);", {45, 12}},
           Case{"COrselSlider(slider_style: kSlider_Block, slider_maximum: 1000, control_orient: 2);", {16, 311}},
           Case{"COrselSlider(slider_maximum: 100, slider_positions: 51, control_size: kControlSize_Large);", {67, 16}},
       }) {
    CBuildContext context;
    context.defaultParent = &root;
    context.currentParent = &root;
    auto* slider = dynamic_cast<COrselSlider*>(BuildFromLayoutText(context, c.text));
    ASSERT_NE(slider, nullptr) << c.text;
    EXPECT_EQ(slider->GetFrame().Width(), c.size.x) << c.text;
    EXPECT_EQ(slider->GetFrame().Height(), c.size.y) << c.text;
  }
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* slider = dynamic_cast<COrselSlider*>(BuildFromLayoutText(
      context, "COrselSlider(slider_value: 12, slider_minimum: 4, slider_default: 9, slider_fill: 5, color1_g: 300);"));
  ASSERT_NE(slider, nullptr);
  // The range becomes 4...4 and pulls the value 12 down to 4, while the default 9 is kept although
  // it lies outside. The colour part 300, more than a byte holds, does not stop the build.
  EXPECT_EQ(slider->GetMaximum(), 4) << "the maximum left at 0 is raised to the minimum";
  EXPECT_EQ(slider->GetValue(), 4);
  EXPECT_TRUE(slider->HasDefault());
  EXPECT_EQ(slider->GetDefault(), 9);
  EXPECT_EQ(slider->GetFillKind(), kSliderFill_GradientRGB);
  EXPECT_EQ(FindViewBuilder("CCustomSlider") != nullptr, true);
}

// The minimum allows one pixel a unit beside the thumb, 13 + 10 for a range of 10, up to 13 + 100.
// The preferred length gives that same range 50 pixels, hence 63.
TEST_F(Sliders, MinimumAndPreferredLengthsFollowTheRange) {
  COrselSlider* slider = Darkvault();
  EXPECT_EQ(slider->GetMinimumSize(), (CPointL{113, 12}));
  EXPECT_EQ(slider->GetPreferredSize(), (CPointL{113, 12}));
  slider->SetRange(0, 10);
  EXPECT_EQ(slider->GetMinimumSize(), (CPointL{23, 12}));
  EXPECT_EQ(slider->GetPreferredSize(), (CPointL{63, 12}));
  // A range wider than a 32-bit integer still takes the longest lengths: 13 + 100 and 13 + 200.
  slider->SetRange(-1e10, 1e10);
  EXPECT_EQ(slider->GetMinimumSize(), (CPointL{113, 12}));
  EXPECT_EQ(slider->GetPreferredSize(), (CPointL{213, 12}));
}

TEST_F(Sliders, AGradientFillRunsFromTheFirstColourToTheSecond) {
  COrselSlider* slider = Darkvault();
  slider->SetFill(kSliderFill_GradientRGB, kFillBlack, kFillWhite, nullptr, nullptr);
  root_.DrawPending();
  const CMemoryPixmap* strip = slider->GetFillPicture();
  ASSERT_NE(strip, nullptr);
  // The fill rectangle runs from 6 to 107.
  ASSERT_EQ(strip->GetWidth(), 101);
  ASSERT_EQ(strip->GetHeight(), 1);
  const std::uint8_t* base = strip->GetBaseAddress();
  // The strip keeps three colour planes, GetPlaneBytes apart, with one byte for each of the 101
  // positions. Black to white is alike in all of them, and the middle 127.5 rounds up to 128.
  for (int plane = 0; plane < 3; ++plane) {
    EXPECT_EQ(base[plane * strip->GetPlaneBytes()], 0);
    EXPECT_EQ(base[plane * strip->GetPlaneBytes() + 50], 128);
    EXPECT_EQ(base[plane * strip->GetPlaneBytes() + 100], 255);
  }
  std::uint8_t r = 0, g = 0, b = 0;
  // The bytes 0x20, 0x40 and 0x60 are amounts of cyan, magenta and yellow here. Halfway to 255
  // they are 143.5, 159.5 and 175.5, and 255 less those leaves 111.5, 95.5 and 79.5, which come
  // out as 111, 95 and 79.
  slider->SetFill(kSliderFill_GradientCMY, 0xff204060, kFillWhite, nullptr, nullptr);
  slider->GetFillColor(r, g, b, 0.5);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{111, 95, 79}));
  slider->SetFill(kSliderFill_SolidHSV, 0xff00ffff, 0, nullptr, nullptr);
  slider->GetFillColor(r, g, b, 0.3);
  EXPECT_EQ(r, 255) << "hue 0 at full saturation and brightness is red";
  EXPECT_LE(g, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(Sliders, WithoutAFillTheTrackIsTheSkinLineAndWithOneTheColourBar) {
  COrselSlider* slider = Darkvault();
  root_.DrawPending();
  // The track band lies 3 to 9 above the bottom, the line 1 above and below its middle; the slider is at (10, 10).
  const std::uint32_t trackColour = *GetDrawTools()->GetColor51() & 0xFFFFFF;
  EXPECT_EQ(root_.Pixel(10 + 30, 10 + 6), trackColour);
  EXPECT_NE(root_.Pixel(10 + 30, 10 + 3), trackColour);
  slider->SetFill(kSliderFill_SolidRGB, 0xffff0000, kFillWhite, nullptr, nullptr);
  root_.DrawPending();
  // The bar lies 6 to 8 above the bottom: rows 4 and 5.
  EXPECT_EQ(root_.Pixel(10 + 30, 10 + 4), 0xFF0000u);
  EXPECT_EQ(root_.Pixel(10 + 30, 10 + 5), 0xFF0000u);
  EXPECT_NE(root_.Pixel(10 + 30, 10 + 6), 0xFF0000u);
}

// The marker at the last position covers columns 103 to 105 and rows 2 to 11, so (104, 7) is
// inside it. The slider starts at the image's corner, so both use the same coordinates. The
// Darkvault look has no marker.
TEST_F(Sliders, TheBlockLookShowsTheFillColourUnderTheThumbInItsMarker) {
  auto* slider = new COrselSlider(&recorder_, CRectL{0, 0, 109, 16}, 0, 0, 0, kSlider_Block, kControlSize_Small,
                                  kControlOrient_Horizontal, kTicks_None, 0, 0, 0, 100);
  slider->SetFill(kSliderFill_GradientRGB, 0xff000000, 0xff00ff00, nullptr, nullptr);
  slider->SetValue(100);
  root_.DrawPending();
  CRectL marker;
  ASSERT_TRUE(slider->GetMarkerRect(marker, slider->GetThumbPosition()));
  EXPECT_EQ(marker, (CRectL{103, 2, 106, 12}));
  EXPECT_EQ(root_.Pixel(104, 7), 0x00FF00u) << "the last position shows the second colour";
  EXPECT_FALSE(Darkvault()->GetMarkerRect(marker, 50));
}

}  // namespace
}  // namespace Tarvo
