// Every control that a dialog binds to a parameter, as the module's layout builds it: its range is the range of the
// engine's scripting key for the parameter, and it starts at the engine's default.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/base/p_dialog.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"
#include "dialogs/crystallize/p_dialog_crystallize.h"
#include "dialogs/deinterlace/p_dialog_deinterlace.h"
#include "dialogs/displace/p_dialog_displace.h"
#include "dialogs/extrude/p_dialog_extrude.h"
#include "dialogs/fibers/p_dialog_fibers.h"
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"
#include "dialogs/layouts/layout_check.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "dialogs/pointillize/p_dialog_pointillize.h"
#include "dialogs/polar/p_dialog_polar.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "dialogs/tiles/p_dialog_tiles.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/wind/p_dialog_wind.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"

namespace Project::layout_check {
namespace {

using ParameterBindingLayouts = LayoutTest;

// A binding reduced to plain values, so that bindings of different parameter structs and field
// types fit in one array. The strings are held as pointers and must outlive the row.
struct BoundControl {
  const char* layout;
  const char* control;
  double minimum;
  double maximum;
  double defaultValue;
};

// Takes the bindings of single controls; the overload further down takes those of radio groups,
// and the binding's type picks between them. The casts are explicit because braces refuse a
// narrowing conversion, such as from an int variable to double.
template <class Params, class Field>
BoundControl Bound(const char* layout, const Bind<Params, Field>& binding) {
  return {layout, binding.control, static_cast<double>(binding.minimum), static_cast<double>(binding.maximum),
          static_cast<double>(binding.defaultValue)};
}

TEST_F(ParameterBindingLayouts, EveryBoundControlOffersItsKeysRangeAndStartsAtTheDefault) {
  // clang-format off
  const BoundControl bound[] = {
      Bound("ColorHalftone.ora", PDialogColorHalftone::kRadiusBinding),
      Bound("Crystallize.ora", PDialogCrystallize::kCellSizeBinding),
      Bound("Displace.ora", PDialogDisplace::kHorizontalBinding),
      Bound("Displace.ora", PDialogDisplace::kVerticalBinding),
      Bound("Extrude.ora", PDialogExtrude::kSizeBinding),
      Bound("Extrude.ora", PDialogExtrude::kDepthBinding),
      Bound("Fibers.ora", PDialogFibers::kVarianceBinding),
      Bound("Fibers.ora", PDialogFibers::kStrengthBinding),
      Bound("LensFlare.ora", PDialogLensFlare::kBrightnessBinding),
      Bound("Pinch.ora", PDialogPinch::kAmountBinding),
      Bound("Pointillize.ora", PDialogPointillize::kCellSizeBinding),
      Bound("RadialBlur.ora", PDialogRadialBlur::kAmountBinding),
      Bound("Ripple.ora", PDialogRipple::kAmountBinding),
      Bound("Spherize.ora", PDialogSpherize::kAmountBinding),
      Bound("Tiles.ora", PDialogTiles::kNumberBinding),
      Bound("Tiles.ora", PDialogTiles::kOffsetBinding),
      Bound("Twirl.ora", PDialogTwirl::kAngleBinding),
      Bound("Zigzag.ora", PDialogZigzag::kAmountBinding),
      Bound("Zigzag.ora", PDialogZigzag::kRidgesBinding),
  };
  // clang-format on
  for (const BoundControl& c : bound) {
    // A new dialog for each row, even where two rows share a layout, so the value read below is
    // the one that the layout itself sets.
    const LoadedLayout layout(c.layout);
    ASSERT_TRUE(layout.IsLoaded()) << c.layout;
    const std::optional<ControlRange> range = FindControlRange(layout.Dialog(), Tarvo::CObjID(c.control));
    // Checked before the range is read through the pointer syntax. A failure here ends the whole
    // test, leaving later rows untried, whereas the comparisons below let the loop go on.
    ASSERT_TRUE(range.has_value()) << c.layout << ": no slider or field " << c.control;
    // Compared exactly, with no tolerance: the layout has to give the very number that the binding
    // holds.
    EXPECT_EQ(range->minimum, c.minimum) << c.layout << " " << c.control;
    EXPECT_EQ(range->maximum, c.maximum) << c.layout << " " << c.control;
    EXPECT_EQ(range->value, c.defaultValue) << c.layout << " " << c.control;
  }
}

// The counterpart of BoundControl for a choice: what is kept is the radios' ids in place of a
// numeric range.
struct BoundGroup {
  const char* layout;
  const char* group;
  std::vector<const char*> radios;
  const char* defaultRadio;  // the radio of the default value
};

// N is deduced from the binding and disappears in the vector, so groups with different numbers of
// radios share one row type.
template <class Params, std::size_t N, class Field>
BoundGroup Bound(const char* layout, const BindChoice<Params, N, Field>& binding) {
  // The default radio starts as null and stays so when no radio carries the default value, which
  // the test reports as a fault of its own.
  BoundGroup bound{layout, binding.group, {}, nullptr};
  for (const auto& radio : binding.radios) {
    bound.radios.push_back(radio.id);
    // Translates the default from a value to an id. With radios of values 0, 1 and 2 and a default
    // of 1, the second radio's id is kept.
    if (radio.value == binding.defaultValue) bound.defaultRadio = radio.id;
  }
  return bound;
}

TEST_F(ParameterBindingLayouts, EveryBoundRadioGroupHoldsItsRadiosAndStartsAtTheDefault) {
  const BoundGroup bound[] = {
      Bound("Deinterlace.ora", PDialogDeinterlace::kEliminateBinding),
      Bound("Deinterlace.ora", PDialogDeinterlace::kCreateBinding),
      Bound("Displace.ora", PDialogDisplace::kMapBinding),
      Bound("Displace.ora", PDialogDisplace::kUndefinedBinding),
      Bound("hsbhsl.ora", PDialogHSBHSL::kInputBinding),
      Bound("hsbhsl.ora", PDialogHSBHSL::kOutputBinding),
      Bound("Polar.ora", PDialogPolar::kModeBinding),
      Bound("Tiles.ora", PDialogTiles::kFillBinding),
      Bound("Wind.ora", PDialogWind::kMethodBinding),
      Bound("Wind.ora", PDialogWind::kDirectionBinding),
  };
  for (const BoundGroup& g : bound) {
    // Loaded anew for each group, so the selection read at the end is the one the layout starts
    // with.
    const LoadedLayout layout(g.layout);
    ASSERT_TRUE(layout.IsLoaded()) << g.layout;
    Tarvo::CView* group = layout.Dialog().FindSubView(Tarvo::CObjID(g.group), true);
    ASSERT_NE(group, nullptr) << g.layout << ": no group " << g.group;
    for (const char* radio : g.radios) {
      // Searched from the group, not from the dialog, so a radio that exists elsewhere in the
      // layout does not count. A radio in the group that the binding does not know is not
      // reported.
      EXPECT_NE(group->FindSubView(Tarvo::CObjID(radio), true), nullptr) << g.layout << ": no radio " << radio;
    }
    // Has to come before the comparison, which builds an id from this pointer and must not be
    // given null.
    ASSERT_NE(g.defaultRadio, nullptr) << g.layout << " " << g.group << ": no radio for the default";
    // Compares ids rather than values, so it checks the selection as the layout leaves it, before
    // any parameters are put into the dialog.
    EXPECT_EQ(SelectedRadio(layout.Dialog(), Tarvo::CObjID(g.group)), Tarvo::CObjID(g.defaultRadio))
        << g.layout << " " << g.group;
  }
}

}  // namespace
}  // namespace Project::layout_check
