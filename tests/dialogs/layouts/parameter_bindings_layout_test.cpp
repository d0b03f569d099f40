// Every control that a dialog binds to a parameter, as the module's layout builds it: its range is the range of the
// engine's scripting key for the parameter, and it starts at the engine's default.
#include <gtest/gtest.h>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/layouts/layout_check.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"

namespace Project::layout_check {
namespace {

using ParameterBindingLayouts = LayoutTest;

struct BoundControl {
  const char* layout;
  const char* control;
  double minimum;
  double maximum;
  double defaultValue;
};

template <class Params, class Field>
BoundControl Bound(const char* layout, const Bind<Params, Field>& binding) {
  return {layout, binding.control, static_cast<double>(binding.minimum), static_cast<double>(binding.maximum),
          static_cast<double>(binding.defaultValue)};
}

TEST_F(ParameterBindingLayouts, EveryBoundControlOffersItsKeysRangeAndStartsAtTheDefault) {
  // clang-format off
  const BoundControl bound[] = {
      Bound("Pinch.ora", PDialogPinch::kAmountBinding),
      Bound("RadialBlur.ora", PDialogRadialBlur::kAmountBinding),
      Bound("Ripple.ora", PDialogRipple::kAmountBinding),
      Bound("Spherize.ora", PDialogSpherize::kAmountBinding),
      Bound("Twirl.ora", PDialogTwirl::kAngleBinding),
      Bound("Zigzag.ora", PDialogZigzag::kAmountBinding),
      Bound("Zigzag.ora", PDialogZigzag::kRidgesBinding),
  };
  // clang-format on
  for (const BoundControl& c : bound) {
    const LoadedLayout layout(c.layout);
    ASSERT_TRUE(layout.IsLoaded()) << c.layout;
    const std::optional<ControlRange> range = FindControlRange(layout.Dialog(), Tarvo::CObjID(c.control));
    ASSERT_TRUE(range.has_value()) << c.layout << ": no slider " << c.control;
    EXPECT_EQ(range->minimum, c.minimum) << c.layout << " " << c.control;
    EXPECT_EQ(range->maximum, c.maximum) << c.layout << " " << c.control;
    EXPECT_EQ(range->value, c.defaultValue) << c.layout << " " << c.control;
  }
}

}  // namespace
}  // namespace Project::layout_check
