/*
 * Checks a round dial, CAngleSlider, that turns pointer positions into angles and angles into
 * values. The fixture places dials under a ValueRecorder, which keeps the messages they send, so a
 * test can compare both the value and the exact sequence of reports. The Model functions restate
 * the arithmetic for wrapping a value, clamping an angle to the arc and reading the pointer, and a
 * randomized test holds the slider against them. The last test builds dials from layout text under
 * a process with a changeable interface scale.
 */
#include "framework/controls/sliders/angle_slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::Sent;

// A point at a dial angle, 10 pixels from the centre (18, 18) of a 36-pixel dial.
CPointD AtAngle(double degrees) {
  // Screen rows grow downwards, so the sine is subtracted: 90 degrees gives (18, 8), straight
  // above the centre.
  const double radians = degrees * std::numbers::pi / 180;
  return {18 + 10 * std::cos(radians), 18 - 10 * std::sin(radians)};
}

class AngleSliders : public ::testing::Test {
 protected:
  AngleSliders() { testing::Process(); }
  // The arguments are ordered by how often the tests change them, which differs from the
  // constructor: there the offset and the range come before the value. The minimum is fixed at 0.
  CAngleSlider* Make(double value, double maximum = 360, std::uint32_t options = kAngleSlider_CCW, double range = 360,
                     double offset = 0) {
    // The frame is 36 by 36, so the centre is at (18, 18) in the dial's own coordinates, which is
    // where AtAngle measures from.
    return new CAngleSlider(&recorder_, CRectL{10, 10, 46, 46}, CObjID(52), options, offset, range, value, 0, maximum);
  }

  testing::ImageContext root_{200, 100};
  // Declared after root_ because it is built with its address; being destroyed in reverse order,
  // it also goes first.
  testing::ValueRecorder recorder_{&root_};
};

TEST_F(AngleSliders, ValuesOutsideTheRangeWrapUnlessPinned) {
  struct Case {
    double value;
    std::uint32_t options;
    double want;
  };
  // 370 and 725 lose whole turns and leave 10 and 5, and -10 gains one and becomes 350. 360 is the
  // maximum itself and stays, rather than turning into 0. Pinned values stop at the nearer end
  // instead.
  for (const Case& c : {Case{370, 0, 10}, Case{-10, 0, 350}, Case{360, 0, 360}, Case{725, 0, 5},
                        Case{370, kAngleSlider_PinValue, 360}, Case{-10, kAngleSlider_PinValue, 0}}) {
    CAngleSlider* slider = Make(c.value, 360, c.options);
    EXPECT_DOUBLE_EQ(slider->GetValue(), c.want) << c.value << " with options " << c.options;
  }
  CAngleSlider* slider = Make(100);
  slider->SetValue(-90);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 270) << "the setters wrap as well";
  slider->StepBy(100);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 10);
  // One message, from StepBy: the constructor and SetValue change the value silently.
  ASSERT_EQ(recorder_.sent.size(), 1u);
  EXPECT_EQ(recorder_.sent[0], (Sent{3, 10, 270, 270}));
  slider->StepBack(20);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 350) << "stepping back wraps too";
  slider->MouseEntered();
  EXPECT_EQ(slider->GetStateBits(), CAngleSlider::kMouseOver);
  EXPECT_DOUBLE_EQ(slider->GetValue(), 350) << "hovering leaves the value";
  slider->MouseExited();
  EXPECT_EQ(slider->GetStateBits(), 0u);
  // The two steps account for both messages, so entering and leaving with the pointer sent
  // nothing.
  EXPECT_EQ(recorder_.sent.size(), 2u);
}

// The dial's arithmetic written out from its description, to hold the slider against on many cases.
double ModelWrap(double v, double minimum, double maximum, bool pin) {
  // The ends may come in either order, so they are sorted for the arithmetic, but the fallback is
  // still the given minimum, even where that is the larger number.
  const double lo = std::min(minimum, maximum);
  const double hi = std::max(minimum, maximum);
  // Tested before pinning, so a NaN becomes the minimum in both modes, as does any value in an
  // empty range.
  if (std::isnan(v) || !(lo < hi)) return minimum;
  if (pin) return v < lo ? lo : (v > hi ? hi : v);
  // Both ends belong to the range. Without this line the maximum would wrap round to the minimum.
  if (lo <= v && v <= hi) return v;
  double w = std::fmod(v - lo, hi - lo);
  // fmod keeps the sign of its first operand: -10 in 0 to 360 gives -10, and adding the span makes
  // it 350.
  if (w < 0) w += hi - lo;
  // The fmod of an infinite value is NaN, so an endless value that is not pinned ends up at the
  // minimum.
  return std::isnan(w) ? minimum : lo + w;
}

// Brings the angle into one turn, then moves an angle beyond the arc to the nearer end. The gap is
// split in the middle, and an angle exactly there goes to the end of the arc, because the
// comparison is strict.
double ModelClampAngle(double a, double range) {
  a = std::fmod(a, 360);
  if (a < 0) a += 360;
  if (a <= range) return a;
  return a - range > (360 - range) / 2 ? 0 : range;
}

double ModelPointerAngle(CPointD p, bool clockwise, double offset, double range) {
  const double dx = p.x - 18;
  const double dy = 18 - p.y;
  // The centre has no direction, so it is set to angle 0 before direction and offset are applied.
  double a = dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) * 180 / std::numbers::pi;
  a = std::fmod(a, 360);
  if (a < 0) a += 360;
  // This can give exactly 360, and taking off the offset below can give a negative angle. Neither
  // needs care here, as ModelClampAngle reduces its argument to one turn first.
  if (clockwise) a = 360 - a;
  double o = std::fmod(offset, 360);
  if (o < 0) o += 360;
  return ModelClampAngle(a - o, range);
}

TEST_F(AngleSliders, WrappingAndThePointerAngleAgreeWithTheirDescriptionOnManyCases) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> wide(-2000, 2000);
  std::uniform_int_distribution<int> pick(0, 9);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double specials[] = {0, 360, -360, 720, nan, inf, -inf, 1e300, -0.0, 180};
  // About three draws in ten come from the special values, which a uniform draw would hardly ever
  // hit.
  auto draw = [&] { return pick(random) < 3 ? specials[pick(random)] : wide(random); };
  CAngleSlider* wrapping = Make(0);
  CAngleSlider* pinned = Make(0, 360, kAngleSlider_PinValue);
  for (int i = 0; i < 4000; ++i) {
    double minimum = pick(random) < 2 ? specials[pick(random) % 4] : wide(random);
    // About a fifth of the ranges are empty. The rest may also run backwards, since the maximum is
    // drawn without regard to the minimum.
    double maximum = pick(random) < 2 ? minimum : wide(random);
    if (std::isnan(minimum) || std::isinf(minimum)) minimum = 0;
    if (std::isnan(maximum) || std::isinf(maximum)) maximum = 0;
    const double v = draw();
    for (CAngleSlider* slider : {wrapping, pinned}) {
      // The two sliders are reused for all ranges, so the range is set before each comparison.
      slider->SetRange(minimum, maximum);
      const double want = ModelWrap(v, minimum, maximum, slider == pinned);
      const double got = slider->WrapValue(v);
      // The tolerance is relative for results above 1 and absolute below, as the size of a
      // rounding error grows with the numbers.
      ASSERT_TRUE(got == want || std::abs(got - want) < 1e-9 * std::max(1.0, std::abs(want)))
          << v << " in " << minimum << ", " << maximum << (slider == pinned ? " pinned" : "") << ": " << got;
    }
  }
  std::uniform_real_distribution<double> inView(-5, 41);
  // The list runs from an arc of no length, where each angle ends at 0, to a full turn without a
  // gap.
  for (const double range : {0.0, 90.0, 270.0, 359.0, 360.0}) {
    for (const std::uint32_t options : {kAngleSlider_CCW, kAngleSlider_CW}) {
      const double offset = wide(random);
      CAngleSlider* slider = Make(0, 360, options, range, offset);
      for (int i = 0; i < 400; ++i) {
        const double a = draw();
        // An endless or NaN angle has no place on the dial, so ClampAngle is compared for finite
        // ones.
        if (std::isfinite(a)) {
          ASSERT_NEAR(slider->ClampAngle(a), ModelClampAngle(a, range), 1e-9) << a;
        }
        // Points reach 5 pixels beyond the dial on each side. Rounding to half pixels makes the
        // exact centre and the axes come up, where the angle is most delicate.
        const CPointD p{std::round(inView(random) * 2) / 2, std::round(inView(random) * 2) / 2};
        ASSERT_NEAR(slider->PointerAngle(p), ModelPointerAngle(p, options == kAngleSlider_CW, offset, range), 1e-9)
            << p.x << ", " << p.y << " range " << range << " offset " << offset << " options " << options;
      }
    }
  }
}

TEST_F(AngleSliders, AValueThatIsNotANumberOrEndlessBecomesTheMinimum) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const std::uint32_t options : {kAngleSlider_CCW, kAngleSlider_PinValue}) {
    for (const double v : {nan, inf, -inf}) {
      CAngleSlider* slider = Make(v, 360, options);
      // A pinned slider holds an infinite value at an end of the range, so the expectation below
      // does not apply to it; a NaN still does.
      if (options == kAngleSlider_PinValue && std::isinf(v)) continue;
      EXPECT_EQ(slider->GetValue(), 0) << v << " with options " << options;
      // Moves the value off 0 first, so that the next call has something to change.
      slider->SetValue(90);
      slider->SetValue(v);
      EXPECT_EQ(slider->GetValue(), 0) << v << " with options " << options;
      EXPECT_EQ(slider->GetDotPosition(), (CPointL{28, 18})) << "the dot rests at the start of the arc";
    }
  }
}

TEST_F(AngleSliders, AnEmptyRangeHoldsTheMinimumAndTheDotRestsAtTheOffset) {
  // Offset 90, range 360, value 40, and both minimum and maximum 5.
  auto* slider = new CAngleSlider(&recorder_, CRectL{10, 10, 46, 46}, CObjID(52), 0, 90, 360, 40, 5, 5);
  EXPECT_EQ(slider->GetValue(), 5);
  slider->SetValue(123);
  EXPECT_EQ(slider->GetValue(), 5);
  // R = (36 / 2 - 1) x 0.6 = 10.2, so the dot stands 10 pixels straight up from the centre.
  EXPECT_EQ(slider->GetDotPosition(), (CPointL{18, 8}));
}

TEST_F(AngleSliders, TheDotFollowsTheValueOffsetAndDirection) {
  // The same value of 90 stands above the centre counterclockwise and below it clockwise; an
  // offset of 180 puts the value 0 on the left. Positions are rounded to whole pixels, so 10.2
  // becomes 10.
  EXPECT_EQ(Make(90)->GetDotPosition(), (CPointL{18, 8}));
  EXPECT_EQ(Make(90, 360, kAngleSlider_CW)->GetDotPosition(), (CPointL{18, 28}));
  EXPECT_EQ(Make(0, 360, 0, 360, 180)->GetDotPosition(), (CPointL{8, 18}));
  EXPECT_EQ(Make(45)->GetDotPosition(), (CPointL{25, 11})) << "10.2 x cos 45 is 7.2";
}

TEST_F(AngleSliders, APointerInTheGapSnapsToTheNearerEndOfTheArc) {
  // The arc covers 0 to 270, so the gap is 90 degrees and its middle lies at 315: 300 goes back to
  // 270 and 330 goes on to 0.
  CAngleSlider* slider = Make(0, 270, 0, 270);
  EXPECT_NEAR(slider->PointerAngle(AtAngle(300)), 270, 1e-9) << "30 past the end of a 90-degree gap";
  EXPECT_NEAR(slider->PointerAngle(AtAngle(330)), 0, 1e-9) << "60 past the end";
  EXPECT_NEAR(slider->PointerAngle(AtAngle(200)), 200, 1e-9);
  EXPECT_EQ(slider->PointerAngle({18, 18}), 0) << "the centre itself is angle 0";
  // Clockwise with an offset: the pointer straight down is 90 clockwise from right, 45 past an offset of 45.
  CAngleSlider* turned = Make(0, 360, kAngleSlider_CW, 360, 45);
  EXPECT_NEAR(turned->PointerAngle(AtAngle(270)), 45, 1e-9);
}

TEST_F(AngleSliders, ADragReportsEveryPhaseAndCommitsTheChange) {
  CAngleSlider* slider = Make(45);
  // The press alone sends two messages: the start of the drag, then the change to the pressed
  // angle.
  slider->TrackBegin(AtAngle(90), CKeyboardMod(), CSystemTime(1));
  EXPECT_EQ(slider->GetStateBits(), CAngleSlider::kPressed | CAngleSlider::kDragging | CAngleSlider::kAngleHeld);
  slider->TrackMove(AtAngle(180), false, CKeyboardMod(), CSystemTime(2));
  // The pointer has not moved since the call before, yet the change is reported again, with 180 as
  // both new and old value.
  slider->TrackMove(AtAngle(180), true, CKeyboardMod(), CSystemTime(2));
  slider->TrackEnd(false, CKeyboardMod(), CSystemTime(3));
  ASSERT_EQ(recorder_.sent.size(), 6u);
  // The fields are phase, value and two old values. During the drag the first old value is the one
  // just before; in the last two messages, the commit and the end, it is the value from the start,
  // 45. The second old value is 45 throughout.
  const std::vector<Sent> want{{6, 45, 45, 45},   {7, 90, 45, 45},  {7, 180, 90, 45},
                               {7, 180, 180, 45}, {2, 180, 45, 45}, {8, 180, 45, 45}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Compared field by field because the angles come from atan2 and may miss a round number by a
    // tiny amount.
    EXPECT_EQ(recorder_.sent[i].phase, want[i].phase) << i;
    EXPECT_NEAR(recorder_.sent[i].value, want[i].value, 1e-9) << i;
    EXPECT_NEAR(recorder_.sent[i].oldValue, want[i].oldValue, 1e-9) << i;
    EXPECT_NEAR(recorder_.sent[i].oldValue2, want[i].oldValue2, 1e-9) << i;
    EXPECT_EQ(recorder_.sent[i].what, 52u);
  }
  EXPECT_NEAR(slider->GetValue(), 180, 1e-9);
  EXPECT_EQ(slider->GetStateBits(), 0u);
}

TEST_F(AngleSliders, ADragFromOutsideStartsWhenItEntersAndIsSilentOtherwise) {
  CAngleSlider* slider = Make(45);
  // Both points lie outside the 36-pixel dial, so the drag never takes hold, and its end has
  // nothing to report or to reset.
  slider->TrackBegin({-5, -5}, CKeyboardMod(), CSystemTime());
  slider->TrackMove({-2, 40}, false, CKeyboardMod(), CSystemTime());
  slider->TrackEnd(false, CKeyboardMod(), CSystemTime());
  EXPECT_TRUE(recorder_.sent.empty());
  EXPECT_EQ(slider->GetValue(), 45);
  EXPECT_EQ(slider->GetStateBits(), 0u);

  slider->TrackBegin({-5, -5}, CKeyboardMod(), CSystemTime());
  EXPECT_TRUE(recorder_.sent.empty());
  // (28, 18) is inside the dial. The start message comes now, not at the press, followed by the
  // change to 0.
  slider->TrackMove(AtAngle(0), false, CKeyboardMod(), CSystemTime());
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 45, 45, 45}, {7, 0, 45, 45}}));
}

TEST_F(AngleSliders, ACancelledDragGoesBackWithoutACommittedChange) {
  CAngleSlider* slider = Make(45);
  slider->TrackBegin(AtAngle(0), CKeyboardMod(), CSystemTime());
  slider->TrackEnd(true, CKeyboardMod(), CSystemTime());
  // The return from 0 to 45 is reported as one more change, then the end follows. The commit,
  // phase 2 in the test above, is missing.
  EXPECT_EQ(recorder_.sent, (std::vector<Sent>{{6, 45, 45, 45}, {7, 0, 45, 45}, {7, 45, 0, 45}, {8, 45, 45, 45}}));
  EXPECT_EQ(slider->GetValue(), 45);
}

TEST_F(AngleSliders, TheDialDrawsItsCircleAndDot) {
  Make(90);
  root_.DrawPending();
  // The window's corner lies outside the dial, so it gives the plain background to compare with.
  const std::uint32_t background = root_.Pixel(0, 0);
  // The dot covers (16, 6) to (20, 10) in the dial, the dial lies at (10, 10).
  EXPECT_NE(root_.Pixel(10 + 18, 10 + 8), background);
  EXPECT_EQ(root_.Pixel(10 + 18, 10 + 18), background) << "the centre stays clear";
  EXPECT_NE(root_.Pixel(10 + 1, 10 + 18), background) << "the circle touches the left edge";
}

class ScaledProcess : public testing::PictureProcess {
 public:
  // Reads the field on each call, so a test can change the scale while the process is installed.
  double GetInterfaceScale() const override { return scale; }
  double scale = 1.0;
};

TEST(AngleSliderBuild, UnsetSidesAre36ScaledAndTheLayoutSetsTheDial) {
  ScaledProcess process;
  // The previous process is kept and put back at the end, because this one is a local object.
  CProcess* previous = SetProcess(&process);
  LinkViewTreeBuilders();
  LinkControlBuilders();
  testing::ImageContext root(200, 200);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  // The first case wraps the value 400 to 40 and the offset 450 to 90, and cuts the range 500 to
  // 360; a range of -20 becomes 0. In the third, -4 becomes 6, which shows that slider_maximum
  // wins: with 99 it would be 95. The number_ names count when the slider_ ones are absent.
  const struct {
    double scale;
    const char* text;
    CPointL size;
    double value, offset, range;
    std::uint32_t options;
  } cases[] = {
      {1.0,
       "slider_maximum: 360, slider_value: 400, angle_offset: 450, angle_range: 500, angle_slider_clockwise: true",
       {36, 36},
       40,
       90,
       360,
       kAngleSlider_CW},
      {1.0,
       "number_maximum: 100, number_value: 30, angle_range: -20, angle_slider_pin_value: true",
       {36, 36},
       30,
       0,
       0,
       kAngleSlider_PinValue},
      {1.0,
       "slider_maximum: 10, number_maximum: 99, slider_value: -4, angle_range: 200, width: 50",
       {50, 36},
       6,
       0,
       200,
       0},
      {1.5, "slider_maximum: 10, width: 51", {77, 54}, 0, 0, 360, 0},  // 36 x 1.5 and 51 x 1.5 = 76.5 to 77
      {0.5, "slider_maximum: 10", {36, 36}, 0, 0, 360, 0},             // a scale below 1 counts as 1
      {2.0,
       "slider_maximum: 10, view_options: kView_NoScaleUIForFont, angle_slider_bidirectional: true",
       {36, 36},
       0,
       0,
       360,
       kAngleSlider_BiDirectional},
  };
  for (const auto& c : cases) {
    // Set before the build, since the frame's size is worked out while the text is read.
    process.scale = c.scale;
    const std::string text = std::string("CAngleSlider(") + c.text + ");";
    auto* slider = dynamic_cast<CAngleSlider*>(BuildFromLayoutText(context, text.c_str()));
    ASSERT_NE(slider, nullptr) << text;
    EXPECT_EQ(slider->GetFrame().Width(), c.size.x) << text;
    EXPECT_EQ(slider->GetFrame().Height(), c.size.y) << text;
    EXPECT_EQ(slider->GetValue(), c.value) << text;
    EXPECT_EQ(slider->GetAngleOffset(), c.offset) << text;
    EXPECT_EQ(slider->GetOptions(), c.options) << text;
    // Starting at -1, which no case expects, shows that GetAngleRange really writes both ends.
    double low = -1, high = -1;
    slider->GetAngleRange(low, high);
    EXPECT_EQ(low, 0) << text;
    EXPECT_EQ(high, c.range) << text;
    EXPECT_EQ(slider->GetMinimumSize(), (CPointL{36, 36})) << "unscaled";
  }
  SetProcess(previous);
}

}  // namespace
}  // namespace Tarvo
