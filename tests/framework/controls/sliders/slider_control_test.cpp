/*
 * Checks the value model behind the sliders: how a value, minimum and maximum are brought into
 * order, and when a change is announced. Two small classes supply what CSliderControl leaves to
 * its subclasses, one of them a pane that can send messages to its parent view and one that is not
 * a pane. Their SetValueRange stores the three numbers and lets Constrain correct them.
 */
#include "framework/views/slider_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"

namespace Tarvo {
namespace {

using testing::Sent;

// The least a concrete control does: store, constrain, count redraws.
class PaneSlider : public CPane, public CSliderControl {
 public:
  PaneSlider(CView* supervisor, double value, double minimum, double maximum)
      : CPane(supervisor, CRectL{0, 0, 10, 10}, 0, 0, CObjID(77)), CSliderControl(value, minimum, maximum) {}
  // Detach runs here while the object is still a whole PaneSlider; in a base destructor virtual
  // calls no longer reach these overrides.
  ~PaneSlider() override { Detach(); }
  CObjID GetControlID() const override { return GetID(); }
  void SetControlID(CObjID id) override { SetID(id); }
  void SetValueRange(double value, double minimum, double maximum) override {
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
    // Last, because Constrain works on the stored fields; before the assignments it would correct
    // the old numbers.
    Constrain();
  }
};

// A value model that is no pane, as the slider pop-up window is.
class WindowSlider : public CSliderControl {
 public:
  WindowSlider() : CSliderControl(0, 0, 10) {}
  ~WindowSlider() override = default;
  CObjID GetControlID() const override { return CObjID(5); }
  void SetControlID(CObjID) override {}
  void SetValueRange(double value, double minimum, double maximum) override {
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
    Constrain();
  }
};

// Value 7 in 10...5 first raises the maximum to 10 and is then lifted to 10 itself. A value that
// is not a number fails the comparison with the minimum and ends there, at 2 in the last case.
TEST(SliderControl, ConstrainRaisesTheMaximumAndPutsTheValueInside) {
  testing::Process();
  testing::ImageContext root(50, 50);
  struct Case {
    double value, minimum, maximum;
    double wantValue, wantMinimum, wantMaximum;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{7, 10, 5, 10, 10, 10}, Case{-3, 0, 8, 0, 0, 8}, Case{12, 0, 8, 8, 0, 8},
                        Case{4, 0, 8, 4, 0, 8}, Case{nan, 2, 8, 2, 2, 8}}) {
    PaneSlider slider(&root, 0, 0, 100);
    slider.SetValueRange(c.value, c.minimum, c.maximum);
    EXPECT_EQ(slider.GetValue(), c.wantValue) << c.value << " in " << c.minimum << ".." << c.maximum;
    EXPECT_EQ(slider.GetMinimum(), c.wantMinimum);
    EXPECT_EQ(slider.GetMaximum(), c.wantMaximum);
  }
  PaneSlider slider(&root, 7, 0, 100);
  slider.SetRange(10, 5);
  EXPECT_EQ(slider.GetValue(), 10);
  EXPECT_EQ(slider.GetMaximum(), 10);
}

TEST(SliderControl, ConstrainAgreesWithItsDescriptionOnManyTriples) {
  testing::Process();
  testing::ImageContext root(50, 50);
  PaneSlider slider(&root, 0, 0, 1);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 11);
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  const double specials[] = {0,
                             -0.0,
                             1,
                             -1,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max()};
  // On average a third of the draws are special numbers. The index runs to 11 and wraps at 8, so
  // the first four, the zeros and ones, come up twice as often as the rest.
  auto draw = [&] { return pick(random) < 4 ? specials[pick(random) % 8] : wide(random); };
  for (int i = 0; i < 5000; ++i) {
    const double value = draw(), minimum = draw(), maximum = draw();
    // Written from the rule: the maximum is raised to the minimum, then a value at or above the minimum is held at
    // the maximum and anything else (below it, or no number) becomes the minimum.
    const double wantMaximum = minimum > maximum ? minimum : maximum;
    const double wantValue = value >= minimum ? (wantMaximum < value ? wantMaximum : value) : minimum;
    slider.SetValueRange(value, minimum, maximum);
    // NaN is unequal to itself, so two of them are matched explicitly. A zero and a negative zero
    // compare equal and pass as the same.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    ASSERT_TRUE(same(slider.GetValue(), wantValue) && same(slider.GetMinimum(), minimum) &&
                same(slider.GetMaximum(), wantMaximum))
        << value << " in " << minimum << ".." << maximum;
  }
}

TEST(SliderControl, SetValueAndNotifySendsOnlyAChangeUnlessForced) {
  testing::Process();
  testing::ImageContext root(50, 50);
  testing::ValueRecorder recorder(&root);
  auto* slider = new PaneSlider(&recorder, 3, 0, 10);
  slider->SetValue(4);
  slider->SetMinimum(1);
  EXPECT_TRUE(recorder.sent.empty()) << "the setters send nothing";
  slider->SetValueAndNotify(4, false);
  EXPECT_TRUE(recorder.sent.empty());
  slider->SetValueAndNotify(4, true);
  // 25 is limited to 10 before it is sent, so the message reports 10 with 4 as the old value.
  slider->SetValueAndNotify(25, false);
  ASSERT_EQ(recorder.sent.size(), 2u);
  EXPECT_EQ(recorder.sent[0], (Sent{2, 4, 4, 4}));
  EXPECT_EQ(recorder.sent[1], (Sent{2, 10, 4, 4})) << "the message carries the constrained value";
  EXPECT_EQ(recorder.sent[1].what, 77u);

  WindowSlider window;
  // Even when forced, a control that is no pane changes its value without a message reaching the
  // recorder.
  window.SetValueAndNotify(6, true);
  EXPECT_EQ(window.GetValue(), 6);
  EXPECT_EQ(recorder.sent.size(), 2u);
}

}  // namespace
}  // namespace Tarvo
